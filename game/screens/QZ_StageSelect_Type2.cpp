/*
 * Numbers the road's buttons upwards from the player's current level and scrolls the first one
 * into view. SetList fills the buttons and hands the first to FixScroll, which works out the lift
 * and leaves the movement to ScrollContentTo.
 */
#include "game/screens/QZ_StageSelect_Type2.h"

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_StageSelect_Type2);

void QZ_StageSelect_Type2::Reflect(ke::TypeBuilder<QZ_StageSelect_Type2>& t) {
    t.Field("img_Locked", &QZ_StageSelect_Type2::img_Locked)
        .Field("img_Active", &QZ_StageSelect_Type2::img_Active)
        .Field("img_Passed", &QZ_StageSelect_Type2::img_Passed)
        .Field("img_Hard", &QZ_StageSelect_Type2::img_Hard)
        .Field("items", &QZ_StageSelect_Type2::items)
        .Field("_scrollView", &QZ_StageSelect_Type2::_scrollView)
        .Field("_contentRect", &QZ_StageSelect_Type2::_contentRect);
}

void ScrollContentTo(ke::ScrollRect* scrollView, ke::RectTransform* content, ke::Transform* target, float lift) {
    if (!target || !content || !scrollView) return;
    // The present x is kept as the tween's end value, so the content moves only vertically.
    float x = content->anchoredPosition().x;
    ke::Transform* view = scrollView->transform();
    float yC = view->TransformPoint(content->position()).y;
    float yT = view->TransformPoint(target->position()).y;
    // With the content at 300, the target at -200 and a lift of 480, the content glides to y = 300
    // + 200 + 480 = 980.
    ke::DOAnchorPos(ke::Ref<ke::RectTransform>(content), {x, yC - yT + lift}, 0.6f).SetEase(ke::Ease::OutCubic);
}

void QZ_StageSelect_Type2::SetList() {
    int level = QZ_StatsData::_LevelOn();
    // The index sets the level, so at level 12 the buttons get 12, 13, 14 and so on; an unset
    // entry is skipped but still uses up its number.
    for (size_t i = 0; i < items.size(); ++i)
        if (QZ_LvlBtn* b = items[i].Get()) b->SetItem(level + static_cast<int>(i));
    if (!items.empty())
        if (QZ_LvlBtn* first = items[0].Get()) FixScroll(first->transform());
}

void QZ_StageSelect_Type2::FixScroll(ke::Transform* target) {
    // Whole-number division: a screen 1920 high gives a lift of 480.
    int quarter = static_cast<int>(ke::Application::ScreenSize().y) / 4;
    ScrollContentTo(_scrollView.Get(), _contentRect.Get(), target, static_cast<float>(quarter));
}

}  // namespace kelvorn
