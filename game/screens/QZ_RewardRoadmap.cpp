/*
 * Builds one row for each step of the roadmap's data, opens and closes the screen, and reports a
 * reward when a level meets a step's end. BindScreen supplies the references that Show, Hide and
 * FixScroll work through, and these skip whatever is still empty. Show goes through SetData, which
 * creates the rows on the first call, has them redraw themselves and scrolls to the last step
 * reached. Paying is left to the rows: one redrawn on its end level schedules its own grant.
 */
#include "game/screens/QZ_RewardRoadmap.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_RoadMapItem.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RewardRoadmap);

void QZ_RewardRoadmap::Reflect(ke::TypeBuilder<QZ_RewardRoadmap>& t) {
    // The screen, content and scroll references are not registered here; BindScreen fills them at
    // run time.
    t.Field("roadMapItem", &QZ_RewardRoadmap::roadMapItem)
        .Field("bg_dim", &QZ_RewardRoadmap::bg_dim)
        .Field("bg_blue", &QZ_RewardRoadmap::bg_blue)
        .Field("bg_yellow", &QZ_RewardRoadmap::bg_yellow)
        .Field("bg_white", &QZ_RewardRoadmap::bg_white)
        .Field("hexaBlue", &QZ_RewardRoadmap::hexaBlue)
        .Field("hexaGreen", &QZ_RewardRoadmap::hexaGreen)
        .Field("hexaYellow", &QZ_RewardRoadmap::hexaYellow)
        .Field("slider_grey", &QZ_RewardRoadmap::slider_grey)
        .Field("slider_yellow", &QZ_RewardRoadmap::slider_yellow)
        .Field("slider_blue", &QZ_RewardRoadmap::slider_blue)
        .Field("text_blue", &QZ_RewardRoadmap::text_blue)
        .Field("text_dark", &QZ_RewardRoadmap::text_dark)
        .Method("Show", &QZ_RewardRoadmap::Show)
        .Method("Hide", &QZ_RewardRoadmap::Hide)
        .Method("Click_Info", &QZ_RewardRoadmap::Click_Info)
        .Method("FixScroll", &QZ_RewardRoadmap::FixScroll);
}

// Parts are looked up by path, and a path that is not found leaves its reference as it was. A
// second call for the same screen would add the button listeners again.
void QZ_RewardRoadmap::BindScreen(ke::GameObject* screen) {
    if (!screen) return;
    _parent = screen;
    ke::Transform* root = screen->transform();
    if (ke::Transform* content = root->Find("Card/Scroll/Viewport/Content")) {
        _contentView = content;
        scrollViewRect = content->AsRect();
    }
    if (ke::Transform* scroll = root->Find("Card/Scroll")) scrollView = scroll->gameObject()->GetComponent<ke::ScrollRect>();
    auto tap = [this, root](std::string_view path, void (QZ_RewardRoadmap::*handler)()) {
        ke::Transform* t = root->Find(path);
        ke::Button* b = t ? t->gameObject()->GetComponent<ke::Button>() : nullptr;
        if (!b) return;
        // The listener holds a Ref and checks it on each tap, so a tap after this component is
        // gone does nothing.
        ke::Ref<QZ_RewardRoadmap> self(this);
        b->onClick.AddListener([self, handler] {
            if (QZ_RewardRoadmap* r = self.Get()) (r->*handler)();
        });
    };
    tap("Card/Close", &QZ_RewardRoadmap::Hide);
    tap("Card/Info", &QZ_RewardRoadmap::Click_Info);
}

// A match needs startLevel below the level and endLevel equal to it: a step from 10 to 20 is found
// at 20, not at 10 or 19, and a step whose two levels are equal is never found. The indicator
// follows the result both ways, so a call without a match also hides it.
std::optional<RoadMap_Item> QZ_RewardRoadmap::GetCurrentReward(int currentLevel) {
    std::optional<RoadMap_Item> found;
    for (const RoadMap_Item& step : _dataSet.rewardItems)
        if (step.startLevel < currentLevel && step.endLevel == currentLevel) {
            found = step;
            break;
        }
    if (ke::GameObject* dot = _indicator.Get()) dot->SetActive(found.has_value());
    if (found)
        if (Popup_Message* box = Popup_Message::instance.Get())
            box->ShowMessage("Reward Available", fmt::format("Progress Reward Available {0} : {1}", found->type, found->value),
                             "Claim", MESSAGE_ACTIONS::ROADMAP);
    return found;
}

// Picks the highest endLevel not above the level, whatever the order of the steps. With ends 5, 10
// and 20, level 12 gives the step ending at 10 and level 4 gives nothing. Of two equal ends the
// earlier entry wins.
std::optional<RoadMap_Item> QZ_RewardRoadmap::GetPreviousReward(int currentLevel) const {
    const RoadMap_Item* best = nullptr;
    for (const RoadMap_Item& step : _dataSet.rewardItems)
        if (step.endLevel <= currentLevel && (!best || step.endLevel > best->endLevel)) best = &step;
    if (!best) return std::nullopt;
    return *best;
}

void QZ_RewardRoadmap::Show() {
    SetData();
    if (ke::GameObject* p = _parent.Get()) p->SetActive(true);
    if (ke::GameObject* dot = _indicator.Get()) dot->SetActive(false);
}

void QZ_RewardRoadmap::Hide() {
    if (ke::GameObject* p = _parent.Get()) p->SetActive(false);
    popup::Tap();
}

void QZ_RewardRoadmap::Click_Info() {
    if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast("Win levels, Claim Rewards!", TOAST_COLOR::GREEN);
    popup::Tap();
}

// Rows are created once; later calls reuse them, so steps added to the data afterwards get no row.
void QZ_RewardRoadmap::SetData() {
    if (!isCreated) {
        isCreated = true;
        std::vector<RoadMap_Item>& steps = _dataSet.rewardItems;
        for (size_t i = 0; i < steps.size(); ++i) {
            // The index must be set before the copy into the row, and FixScroll uses it to find
            // the row of a step.
            steps[i].index = static_cast<int>(i);
            ke::GameObject* go = roadMapItem.empty() ? nullptr : ke::Instantiate(roadMapItem, _contentView.Get());
            QZ_RoadMapItem* row = go ? go->GetComponent<QZ_RoadMapItem>() : nullptr;
            if (row) {
                row->_data = steps[i];
                // The road climbs: the first step sits at the bottom of the list.
                go->transform()->SetAsFirstSibling();
            }
            // A row that could not be created still takes a slot, empty, so that slot i keeps
            // belonging to step i.
            _roadMapList.emplace_back(row);
        }
        KE_INVOKE(FixScroll, 0.1f);
    } else {
        FixScroll();
    }
    for (auto& ref : _roadMapList)
        if (QZ_RoadMapItem* row = ref.Get()) row->SetUI();
}

void QZ_RewardRoadmap::FixScroll() {
    std::optional<RoadMap_Item> step = GetPreviousReward(QZ_StatsData::_LevelOn());
    // Before the first step is completed there is nothing to scroll to, and the view stays where
    // it is.
    if (!step || step->index < 0 || step->index >= static_cast<int>(_roadMapList.size())) return;
    QZ_RoadMapItem* row = _roadMapList[static_cast<size_t>(step->index)].Get();
    ke::RectTransform* content = scrollViewRect.Get();
    ke::ScrollRect* view = scrollView.Get();
    if (!row || !content || !view) return;
    ke::Transform* space = view->transform();
    // Both points go through the same transform, so its offset cancels out in y1 - y2.
    const float y1 = space->TransformPoint(content->position()).y;
    const float y2 = space->TransformPoint(row->transform()->position()).y;
    const int quarter = static_cast<int>(ke::Application::ScreenSize().y) / 4;
    // The earlier tween and the view's own movement are stopped first, or they would pull the
    // content against the new tween.
    scroll_.Kill();
    view->StopMovement();
    // A quarter of the screen height is added to the distance: with y1 200, y2 -1000 and a height
    // of 1920 the target is 1200 + 480 = 1680. The x position is kept.
    scroll_ = ke::DOAnchorPos(content, {content->anchoredPosition().x, y1 - y2 + static_cast<float>(quarter)}, 0.6f)
                  .SetEase(ke::Ease::OutCubic);
}

}  // namespace kelvorn
