/*
 * Presents the time limit and starts the level through QZ_GameManager when the banner is tapped.
 * SetView prepares the text and visibility, and Click_Indicator can bring the banner back.
 */
#include "game/board/View_TimerLevel.h"

#include "engine/ui/Text.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(View_TimerLevel);

void View_TimerLevel::Reflect(ke::TypeBuilder<View_TimerLevel>& t) {
    t.Field("_view", &View_TimerLevel::_view)
        .Field("_text", &View_TimerLevel::_text)
        .Method("Click_View", &View_TimerLevel::Click_View)
        .Method("Click_Indicator", &View_TimerLevel::Click_Indicator);
}

void View_TimerLevel::SetView(bool isView, float timerVal) {
    // Written even when the banner is to stay hidden, so a later Click_Indicator shows this
    // level's limit.
    if (ke::Text* text = _text.Get()) text->text = QZ_InGameTimer::FormatTime(timerVal);
    if (isView) {
        ShowView();
    } else {
        HideView();
    }
}

void View_TimerLevel::ShowView() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_hardLevel, hm->hfx_hardLevel, 0.5f);
    if (ke::GameObject* v = _view.Get()) v->SetActive(true);
}

void View_TimerLevel::HideView() {
    if (ke::GameObject* v = _view.Get()) v->SetActive(false);
}

void View_TimerLevel::Click_View() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_viewShown, nullptr, 0.5f);
    HideView();
    // Only a tap reaches GameStarted; hiding the banner through SetView does not start the level.
    // A banner reopened by Click_Indicator takes the same path.
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->GameStarted();
}

void View_TimerLevel::Click_Indicator() { ShowView(); }

}  // namespace kelvorn
