#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ke {
namespace {

constexpr std::array<std::string_view, kLayerCount> kBuiltInNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
    "Layer1", "Layer2", "Layer3", "Layer4", "Layer5", "Layer6", "Layer7", "Layer8",
    "Layer9", "Layer10", "Layer11", "Layer12", "Layer13", "Layer14", "Layer15",
    "", "", "", "", "", "Overlay", "", "", "", "", ""};

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        for (int i = 0; i < kLayerCount; ++i) n[i] = std::string(kBuiltInNames[i]);
        return n;
    }();
    return names;
}

// Every engine starts with the project's names, like a fresh launch.
[[maybe_unused]] const bool g_resetOnCreate = [] {
    Engine::AddCreateHook([](Engine&) { Layers::ResetNames(); });
    return true;
}();

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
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

void Layers::SetLayerName(int layer, std::string name) {
    if (!IsValidLayer(layer)) {
        Log::Error("Physics layer {} is outside 0..31; its name '{}' is not kept", layer, name);
        return;
    }
    Names()[layer] = std::move(name);
}

void Layers::ResetNames() {
    for (int i = 0; i < kLayerCount; ++i) Names()[i] = std::string(kBuiltInNames[i]);
}

std::string_view Layers::BuiltInName(int layer) { return IsValidLayer(layer) ? kBuiltInNames[layer] : std::string_view(); }

}  // namespace ke
