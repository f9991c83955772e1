#pragma once
// The toolbox queue: boxes come in one at a time to the active point, the
// next waits behind it, full boxes leave; all full is a win.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_ToolBoxController;

class QZ_ToolBoxManager : public InstanceOF<QZ_ToolBoxManager> {
public:
    ke::TemplateRef template_TB1, template_TB2, template_TB3, template_TB4;
    ke::Ref<ke::Transform> spawnPoint, preactivePoint, activePoint, endPoint, poweredPoint1, poweredPoint2;
    std::vector<ke::Ref<QZ_ToolBoxController>> toolBoxList;
    int toolBoxCounter = 0;
    int toolBoxIndex = 0;
    ke::Ref<QZ_ToolBoxController> activeToolBox;
    ke::Ref<QZ_ToolBoxController> nextActiveToolBox;
    int toolBoxFilledCounter = 0;

    void SetUpToolBox(int counter, COLOR_TYPE _colorType, int starCount);
    QZ_ToolBoxController* SpawnToolBox(const ke::TemplateRef& tpl, COLOR_TYPE colorType);
    void Reverse();
    void SetActiveToolBox();
    void UpdateCounter();
    bool CheckBothFilled() const;
    bool SetPowered();
    void SetNormalFlow();
    void Shuffle();
    QZ_ToolBoxController* GetToolBox(int index) const;

    // Ends the extra-toolbox power through its button, or directly when the
    // level has no button.
    void EndPower();
    // A box leaving: counts quest progress for a box that was filled.
    void CountLeaving(QZ_ToolBoxController* box);
    bool VictoryDeclared() const { return victoryDeclared_; }

    static void Reflect(ke::TypeBuilder<QZ_ToolBoxManager>& t);

private:
    ke::Ref<ke::Transform> tempActive, tempPreactive;
    bool victoryDeclared_ = false;
};

}  // namespace kelvorn
