/*
 * Builds the level's toolboxes as an inactive list and feeds them to the board in list order.
 * SetUpToolBox fills the list, Reverse and Shuffle reorder it, and SetActiveToolBox then brings
 * one box in and lets the following one wait. Boxes report back through activeToolBox,
 * nextActiveToolBox and UpdateCounter, which declares the victory. The extra-toolbox power
 * temporarily swaps the two target points, so that two boxes stand ready together.
 */
#include "game/board/QZ_ToolBoxManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/core/QZ_Global.h"
#include "game/screens/QZ_QuestManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ToolBoxManager);

void QZ_ToolBoxManager::Reflect(ke::TypeBuilder<QZ_ToolBoxManager>& t) {
    t.Field("template_TB1", &QZ_ToolBoxManager::template_TB1)
        .Field("template_TB2", &QZ_ToolBoxManager::template_TB2)
        .Field("template_TB3", &QZ_ToolBoxManager::template_TB3)
        .Field("template_TB4", &QZ_ToolBoxManager::template_TB4)
        .Field("spawnPoint", &QZ_ToolBoxManager::spawnPoint)
        .Field("preactivePoint", &QZ_ToolBoxManager::preactivePoint)
        .Field("activePoint", &QZ_ToolBoxManager::activePoint)
        .Field("endPoint", &QZ_ToolBoxManager::endPoint)
        .Field("poweredPoint1", &QZ_ToolBoxManager::poweredPoint1)
        .Field("poweredPoint2", &QZ_ToolBoxManager::poweredPoint2);
}

void QZ_ToolBoxManager::SetUpToolBox(int counter, COLOR_TYPE _colorType, int starCount) {
    // Any counter other than 2, 3 or 4 falls back to template_TB1.
    const ke::TemplateRef& tpl = counter == 2   ? template_TB2
                                 : counter == 3 ? template_TB3
                                 : counter == 4 ? template_TB4
                                                : template_TB1;
    QZ_ToolBoxController* box = SpawnToolBox(tpl, _colorType);
    if (!box) return;
    for (const auto& s : box->slotsList) {
        QZ_Slot* slot = s.Get();
        if (!slot) continue;
        // Stars go to the first places in list order. With three places and a starCount of 1, the
        // first becomes STAR and the other two NORMAL; stars beyond the number of places are
        // dropped.
        if (starCount > 0) {
            slot->screwType_Assigned = SCREW_TYPE::STAR;
            if (ke::GameObject* star = slot->starType.Get()) star->SetActive(true);
            --starCount;
        } else {
            slot->screwType_Assigned = SCREW_TYPE::NORMAL;
        }
    }
}

QZ_ToolBoxController* QZ_ToolBoxManager::SpawnToolBox(const ke::TemplateRef& tpl, COLOR_TYPE colorType) {
    if (tpl.empty()) return nullptr;
    ke::Transform* spawn = spawnPoint.Get();
    ke::Vec3 at = spawn ? spawn->position() : transform()->position();
    ke::GameObject* go = ke::Instantiate(tpl, nullptr, at);
    if (!go) return nullptr;
    auto* box = go->GetComponent<QZ_ToolBoxController>();
    if (!box) {
        // An object without the controller is destroyed at once, so it neither stays in the scene
        // nor enters the list.
        ke::Destroy(go);
        return nullptr;
    }
    // The number is taken before the increment, so names start at ToolBox_0 and keep the spawn
    // order even after Shuffle or Reverse.
    go->SetName(fmt::format("ToolBox_{}", toolBoxCounter));
    go->transform()->SetParent(transform(), true);
    box->SetColor(colorType);
    toolBoxList.push_back(box);
    // The box stays inactive until MoveToPoint switches it on.
    go->SetActive(false);
    ++toolBoxCounter;
    return box;
}

// Reorder before the first SetActiveToolBox: toolBoxIndex is a position in this list, so a later
// change would alter which boxes count as already called.
void QZ_ToolBoxManager::Reverse() { std::reverse(toolBoxList.begin(), toolBoxList.end()); }

// toolBoxIndex names the next box to call in. With three boxes, the first call brings in box 0 and
// lets box 1 wait, the second brings in box 1 with box 2 waiting, the third brings in box 2 alone,
// and further calls do nothing.
void QZ_ToolBoxManager::SetActiveToolBox() {
    if (toolBoxIndex >= static_cast<int>(toolBoxList.size())) return;
    if (QZ_ToolBoxController* box = toolBoxList[static_cast<size_t>(toolBoxIndex)].Get()) box->ToolBox_In();
    ++toolBoxIndex;
    if (toolBoxIndex < static_cast<int>(toolBoxList.size()))
        if (QZ_ToolBoxController* next = toolBoxList[static_cast<size_t>(toolBoxIndex)].Get()) next->ToolBox_InBetween();
}

void QZ_ToolBoxManager::UpdateCounter() {
    // Counting afresh each time means a repeated call cannot count a box twice.
    toolBoxFilledCounter = 0;
    for (const auto& b : toolBoxList)
        if (QZ_ToolBoxController* box = b.Get(); box && box->isFilled) ++toolBoxFilledCounter;
    // An empty list would match 0 of 0, so it is excluded from winning.
    if (toolBoxFilledCounter != static_cast<int>(toolBoxList.size()) || toolBoxList.empty()) return;
    // Two boxes leaving together both count all boxes full; the level is won once.
    if (victoryDeclared_) return;
    victoryDeclared_ = true;
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->GameOver_Victory();
}

bool QZ_ToolBoxManager::CheckBothFilled() const {
    QZ_ToolBoxController* a = activeToolBox.Get();
    QZ_ToolBoxController* n = nextActiveToolBox.Get();
    return a && n && a->isFilled && n->isFilled;
}

// Needs two boxes that have arrived and are not full; otherwise it returns false with nothing
// changed.
bool QZ_ToolBoxManager::SetPowered() {
    QZ_ToolBoxController* a = activeToolBox.Get();
    QZ_ToolBoxController* n = nextActiveToolBox.Get();
    if (!a || !n || a->isFilled || n->isFilled) return false;
    tempActive = activePoint;
    tempPreactive = preactivePoint;
    // The points must be swapped before the two calls below, because MoveToPoint reads them when
    // it is called. The active box goes to poweredPoint2 and the waiting one to poweredPoint1.
    preactivePoint = poweredPoint1;
    activePoint = poweredPoint2;
    a->ToolBox_In();
    n->ToolBox_InBetween();
    return true;
}

void QZ_ToolBoxManager::SetNormalFlow() {
    // Acts only while the powered points are in place, so a second call after the restore does not
    // send boxes out again.
    if (!(preactivePoint.SameTarget(poweredPoint1) && activePoint.SameTarget(poweredPoint2))) return;
    // Restored before the boxes leave, since ToolBox_Out calls in the next boxes, which must head
    // for the normal points.
    preactivePoint = tempPreactive;
    activePoint = tempActive;
    QZ_ToolBoxController* a = activeToolBox.Get();
    QZ_ToolBoxController* n = nextActiveToolBox.Get();
    if (a) a->ToolBox_Out(true);
    // Once the last box has moved up from waiting to active, both references can name it; the test
    // keeps it from being sent out twice.
    if (n && n != a) n->ToolBox_Out(true);
}

void QZ_ToolBoxManager::EndPower() {
    if (QZ_InGame* hud = QZ_InGame::instance.Get())
        if (QZ_PowerBtn* btn = hud->_PowerBtn_ToolBox.Get()) {
            btn->SetPower_OFF();
            return;
        }
    // Cleared first, because ToolBox_Out does not move a box while the flag is set.
    QZ_Global::_extraToolBoxActive = false;
    SetNormalFlow();
}

void QZ_ToolBoxManager::CountLeaving(QZ_ToolBoxController* box) {
    if (!box || !box->isFilled) return;
    if (QZ_QuestManager* q = QZ_QuestManager::instance.Get())
        q->UpdateProgress(QUEST_TYPE::TOOLBOX_FILLED, 1, false, COLOR_TYPE::Aqua);
}

void QZ_ToolBoxManager::Shuffle() {
    // A Fisher-Yates shuffle: each position k, from the end, is swapped with one from 0 to k,
    // itself included. The bound k + 1 relies on Range excluding its upper end. Lists of zero or
    // one box skip the loop.
    for (int k = static_cast<int>(toolBoxList.size()) - 1; k >= 1; --k) {
        int j = ke::Random::Shared().Range(0, k + 1);
        std::swap(toolBoxList[static_cast<size_t>(k)], toolBoxList[static_cast<size_t>(j)]);
    }
}

// The index follows the current list order, not the number in the box's name.
QZ_ToolBoxController* QZ_ToolBoxManager::GetToolBox(int index) const {
    if (index < 0 || index >= static_cast<int>(toolBoxList.size())) return nullptr;
    return toolBoxList[static_cast<size_t>(index)].Get();
}

}  // namespace kelvorn
