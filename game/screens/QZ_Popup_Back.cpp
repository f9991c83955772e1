/*
 * Wires the yes button and carries out the leave: the hub is told first, then the popup hides and
 * the win streak drops to zero.
 */
#include "game/screens/QZ_Popup_Back.h"

#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Back);

void QZ_Popup_Back::Reflect(ke::TypeBuilder<QZ_Popup_Back>& t) {
    t.Field("animationTime", &QZ_Popup_Back::animationTime)
        .Field("_textInfo", &QZ_Popup_Back::_textInfo)
        .Field("_textInfo2", &QZ_Popup_Back::_textInfo2)
        .Method("Click_Yes", &QZ_Popup_Back::Click_Yes)
        .Method("Click_Close", &QZ_Popup_Back::Click_Close);
}

void QZ_Popup_Back::Awake() { BindParts(this, &QZ_Popup_Back::Click_Yes); }

void QZ_Popup_Back::Click_Yes() {
    // A refused action ends the tap here, before the leave, the streak reset and the tap feedback.
    if (!TakeAction()) return;
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Click_LeaveGame();
    Hide();
    QZ_StatsData::_Win_Streak(0);
    popup::Tap();
}

}  // namespace kelvorn
