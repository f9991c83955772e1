/*
 * Asks before a running level is restarted. ConfirmPopup brings the shared parts and the closing,
 * so only the confirm action is defined here: restart through the hub, close, and set the win
 * streak to 0.
 */
#include "game/screens/QZ_Popup_Restart.h"

#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Restart);

void QZ_Popup_Restart::Reflect(ke::TypeBuilder<QZ_Popup_Restart>& t) {
    t.Field("animationTime", &QZ_Popup_Restart::animationTime)
        .Field("_textInfo", &QZ_Popup_Restart::_textInfo)
        .Field("_textInfo2", &QZ_Popup_Restart::_textInfo2)
        .Method("Click_Restart", &QZ_Popup_Restart::Click_Restart)
        .Method("Click_Close", &QZ_Popup_Restart::Click_Close);
}

void QZ_Popup_Restart::Awake() { BindParts(this, &QZ_Popup_Restart::Click_Restart); }

void QZ_Popup_Restart::Click_Restart() {
    // A refused action leaves the level and the win streak as they were.
    if (!TakeAction()) return;
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Restart();
    Hide();
    QZ_StatsData::_Win_Streak(0);
    popup::Tap();
}

}  // namespace kelvorn
