/*
 * Translates between layer numbers and names and builds masks from lists of names. Lookups go
 * through Names(), which picks the running engine's own table or, with no engine, the project's
 * built-in names. Renaming writes only to the current engine's table, so later lookups under that
 * engine see the change. EngineLayerName reads a separate fixed table that renaming leaves alone.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace ke {
namespace {

// The position is the layer number: "Water" is 4 and "UI" is 5.
constexpr std::array<std::string_view, 6> kEngineNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                          "",        "Water",         "UI"};

// One engine's layer names, owned by the engine: a new engine is a fresh start.
class LayerNameSystem final : public EngineSystem {
public:
    LayerNameSystem() : names(PhysicsProjectSettings::BuiltIn().layerNames) {}
    std::array<std::string, kLayerCount> names;
};

// The current engine's names; the project's built-in ones with no engine.
const std::array<std::string, kLayerCount>& Names() {
    if (Engine* e = Engine::CurrentOrNull()) return e->GetSystem<LayerNameSystem>().names;
    // Static because a reference to it is returned; refilled on every call, so edited project
    // settings show up.
    static std::array<std::string, kLayerCount> builtIn;
    builtIn = PhysicsProjectSettings::BuiltIn().layerNames;
    return builtIn;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty query would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    // With duplicate names the lowest layer wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return IsValidLayer(layer) ? Names()[layer] : std::string(); }

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m = kNoLayers;
    for (std::string_view n : names) m |= LayerBit(NameToLayer(n));
    return m;
}

LayerMask Layers::GetMask(const std::vector<std::string>& names) {
    LayerMask m = kNoLayers;
    for (const std::string& n : names) m |= LayerBit(NameToLayer(n));
    return m;
}

// Duplicates are not checked; a layer given an empty name can no longer be found by name.
void Layers::SetLayerName(int layer, std::string name) {
    if (!IsValidLayer(layer)) {
        Log::Error("Physics layer {} is outside 0..31; its name '{}' is not kept", layer, name);
        return;
    }
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        Log::Error("Physics layer {} cannot be named '{}' with no engine running", layer, name);
        return;
    }
    e->GetSystem<LayerNameSystem>().names[static_cast<size_t>(layer)] = std::move(name);
}

std::string_view Layers::EngineLayerName(int layer) {
    return layer >= 0 && layer < static_cast<int>(kEngineNames.size()) ? kEngineNames[static_cast<size_t>(layer)]
                                                                       : std::string_view();
}

}  // namespace ke
