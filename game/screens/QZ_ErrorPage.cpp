/*
 * Asks the in-game HUD, when there is one, to hide its power controls shortly after starting.
 */
#include "game/screens/QZ_ErrorPage.h"

#include "game/board/QZ_InGame.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ErrorPage);

void QZ_ErrorPage::Start() { KE_INVOKE(HideUI, 0.1f); }

void QZ_ErrorPage::HideUI() {
    if (QZ_InGame* hud = QZ_InGame::instance.Get()) hud->SetPowerVisibility(false);
}

}  // namespace kelvorn
