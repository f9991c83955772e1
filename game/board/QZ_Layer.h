#pragma once
// One layer of a level: its number, panels and the screws made for them.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_PanelController;
class QZ_ScrewController;

class QZ_Layer : public ke::Component {
public:
    LAYER_ID _ID = LAYER_ID::NONE;
    std::vector<ke::Ref<QZ_PanelController>> panelControllers;
    std::vector<ke::Ref<QZ_ScrewController>> screwControllers;

    void SetUpLayer();
    void SetupComplete();

    static void Reflect(ke::TypeBuilder<QZ_Layer>& t);

protected:
    void Start() override;

private:
    void EnsureReady();
};

}  // namespace kelvorn
