#include "game/screens/QZ_Commons.h"

#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_TopBar.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Commons);

void QZ_Commons::Reflect(ke::TypeBuilder<QZ_Commons>& t) {
    t.Field("popupVictory", &QZ_Commons::popupVictory)
        .Field("popupContinue", &QZ_Commons::popupContinue)
        .Field("popupDefeat", &QZ_Commons::popupDefeat)
        .Field("popupRestart", &QZ_Commons::popupRestart)
        .Field("popupBack", &QZ_Commons::popupBack)
        .Field("_hardLevel", &QZ_Commons::_hardLevel)
        .Field("_timerLevel", &QZ_Commons::_timerLevel)
        .Method("Restart", &QZ_Commons::Restart)
        .Method("Click_Back", &QZ_Commons::Click_Back);
}

bool QZ_Commons::ShowFeaturePopup() {
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->SetTutorialText();
    return false;
}

void QZ_Commons::ShowVictory() {
    if (QZ_Popup_Victory* p = popupVictory.Get()) p->Show();
}

void QZ_Commons::ShowDefeat() {
    if (QZ_Popup_Defeat* p = popupDefeat.Get()) p->Show();
}

void QZ_Commons::ShowContinue(GAMEOVER_REASON reason) {
    if (QZ_Popup_Continue* p = popupContinue.Get()) p->Show(reason);
}

void QZ_Commons::Restart() {
    // A level already won waits for its popup: it is not restarted under it.
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm && gm->IsLevelEnding()) return;
    QZ_TopBar* bar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* energy = bar ? bar->_energy.Get() : nullptr;
    if (!(energy && energy->isInfinite)) QZ_StatsData::_Energy(QZ_StatsData::_Energy() - 1);
    if (QZ_InGame* hud = QZ_InGame::instance.Get()) hud->PowerUpOFF();
    if (gm) gm->KillTutorial_Timer();
    if (QZ_SceneManager* sm = QZ_SceneManager::instance.Get()) sm->LoadCurrentScene();
}

void QZ_Commons::Click_Back() {
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm && gm->IsLevelEnding()) return;
    if (QZ_Popup_Back* p = popupBack.Get()) p->Show();
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_buttonTap, nullptr, 0.2f);
}

}  // namespace kelvorn
