#pragma once
// The root of a level: numbers its layers, gives each its sorting layers,
// depth and physics layer, and runs the rest of the set-up in order.
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_Layer;

class QZ_LayersManager : public InstanceOF<QZ_LayersManager> {
public:
    static constexpr float OVERLAP_Z = -1.0f;
    static constexpr int kMaxLayers = 15;

    std::vector<ke::Ref<QZ_Layer>> layersList;
    std::string SL_Name_Panel = "L1";
    std::string SL_Name_Screw = "L2";
    std::string SL_TOPMOST = "OG";
    LAYER_ID lAYER_ID_Next = LAYER_ID::NONE;
    bool isHardLevel = false;
    bool hasTimer = false;
    float timerTime = 85.0f;
    bool isSuperHardLevel = false;
    bool hasHint_toolBox = false;
    bool hasHint_hammer = false;
    bool hasHint_slot = false;
    SCREW_COVER cover1 = SCREW_COVER::NONE;
    SCREW_COVER cover2 = SCREW_COVER::NONE;

    void SetUpLayers();
    // Moves an object in depth by z, in its parent's space.
    static void AddToLayerZ(ke::Transform* transform, float z);

    static void Reflect(ke::TypeBuilder<QZ_LayersManager>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
