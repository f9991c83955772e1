#pragma once
// Names of the physics layers and masks made from names. Each engine keeps
// its own names, starting from the project's built-in settings
// (PhysicsProjectSettings::BuiltIn) and renamed by the project settings file
// when the physics system reads it; a new engine starts afresh.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsLayers.h"

namespace ke {

class Layers {
public:
    // Index of a named layer, or -1 ("Nothing", "" and unknown names).
    static int NameToLayer(std::string_view name);
    // The layer's name; "" for an unnamed or invalid index.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);
    // Renames a layer of the current engine (logged and ignored without one).
    static void SetLayerName(int layer, std::string name);
    // The engine's own names ("Default", "TransparentFX", "Ignore Raycast",
    // "Water", "UI" on layers 0 to 5); "" for every other layer.
    static std::string_view EngineLayerName(int layer);
};

}  // namespace ke
