// The game's sorting layers and physics layers. The board stacks its panels
// on sorting layers "L1".."L16" with overlays on "OG" in front; each panel
// layer has a physics layer of its own ("Layer1".."Layer15" on 6..20) that
// meets only itself and Default, where the kill zone is, so no panel layer
// meets "Overlay" (26). These equal assets/config/Physics.json, so a broken
// file keeps the board playable.
#include "game/art/GameArt.h"

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SortingLayers.h"

#include <string>
#include <vector>

namespace kelvorn {

namespace {

constexpr int kFirstPanelLayer = 6, kPanelLayers = 15, kOverlayLayer = 26, kSortingLayers = 16;

}  // namespace

void RegisterGameLayers() {
    std::vector<std::string> sorting{"Default"};
    for (int i = 1; i <= kSortingLayers; ++i) sorting.push_back(std::string("L").append(std::to_string(i)));
    sorting.push_back("OG");
    ke::SortingLayers::Set(std::move(sorting));

    ke::PhysicsProjectSettings physics;
    for (int i = 0; i < ke::kLayerCount; ++i)
        physics.layerNames[static_cast<size_t>(i)] = std::string(ke::Layers::EngineLayerName(i));
    for (int i = 0; i < kPanelLayers; ++i) {
        const int layer = kFirstPanelLayer + i;
        physics.layerNames[static_cast<size_t>(layer)] = std::string("Layer").append(std::to_string(i + 1));
        for (int other = 0; other < ke::kLayerCount; ++other) physics.matrix.Set(layer, other, other == layer || other == 0);
    }
    physics.layerNames[kOverlayLayer] = "Overlay";
    ke::PhysicsProjectSettings::SetBuiltIn(std::move(physics));
}

}  // namespace kelvorn
