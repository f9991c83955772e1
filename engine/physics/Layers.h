#pragma once
// Names of the physics layers (project settings, assets/config/Physics.json)
// and masks made from names. The board uses "Layer1".."Layer15" at 6..20 and
// leaves 5 and 26 alone. The built-in names equal the shipped file, so names
// read the same before and after the physics system loads it.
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
    static void SetLayerName(int layer, std::string name);
    // Restores the built-in names (also done when an engine is made).
    static void ResetNames();
    // The built-in name of a layer.
    static std::string_view BuiltInName(int layer);
};

}  // namespace ke
