/*
 * Shows or hides the hard-level banner together with the HUD mark. SetHard drives both, while a
 * tap closes the banner alone.
 */
#include "game/board/View_HardLevel.h"

#include "game/board/QZ_InGame.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(View_HardLevel);

void View_HardLevel::Reflect(ke::TypeBuilder<View_HardLevel>& t) {
    t.Field("_view", &View_HardLevel::_view).Method("Click_View", &View_HardLevel::Click_View);
}

void View_HardLevel::SetHard(bool isHard) {
    if (isHard) {
        ShowView();
    } else {
        HideView();
    }
    // The mark follows isHard only, so it stays visible after the banner is tapped away.
    if (QZ_InGame* hud = QZ_InGame::instance.Get())
        if (ke::GameObject* mark = hud->_hardIndicator.Get()) mark->SetActive(isHard);
}

void View_HardLevel::ShowView() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_hardLevel, hm->hfx_hardLevel, 0.5f);
    if (ke::GameObject* v = _view.Get()) v->SetActive(true);
}

// Silent by itself, so SetHard(false) makes no effect play; the closing effect belongs to
// Click_View.
void View_HardLevel::HideView() {
    if (ke::GameObject* v = _view.Get()) v->SetActive(false);
}

void View_HardLevel::Click_View() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_viewShown, nullptr, 0.5f);
    HideView();
}

}  // namespace kelvorn
