#include "game/screens/QZ_Commons.h"

#include "game/board/QZ_GameManager.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Victory.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Commons);

void QZ_Commons::Reflect(ke::TypeBuilder<QZ_Commons>& t) {
    t.Field("popupVictory", &QZ_Commons::popupVictory)
        .Field("popupContinue", &QZ_Commons::popupContinue)
        .Field("popupDefeat", &QZ_Commons::popupDefeat)
        .Field("_hardLevel", &QZ_Commons::_hardLevel)
        .Field("_timerLevel", &QZ_Commons::_timerLevel);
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

}  // namespace kelvorn
