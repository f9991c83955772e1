/*
 * Runs the card shown after a lost level. Show slides it in, makes the buttons live again and sets
 * the win streak to 0; the first button that acts then sets acted_, slides the card out and has
 * the hub restart or leave the level. A restart needs energy above 0: without it the tap becomes a
 * leave, followed by a message that offers the shop.
 */
#include "game/screens/QZ_Popup_Defeat.h"

#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Defeat);

void QZ_Popup_Defeat::Reflect(ke::TypeBuilder<QZ_Popup_Defeat>& t) {
    t.Field("animationTime", &QZ_Popup_Defeat::animationTime)
        .Method("Click_Restart", &QZ_Popup_Defeat::Click_Restart)
        .Method("Click_Close", &QZ_Popup_Defeat::Click_Close);
}

void QZ_Popup_Defeat::Awake() {
    popup::OnTap(this, "Card/Restart", &QZ_Popup_Defeat::Click_Restart);
    popup::OnTap(this, "Card/Close", &QZ_Popup_Defeat::Click_Close);
}

void QZ_Popup_Defeat::Show() {
    ++shownCount;
    acted_ = false;
    slide_ = ke::PopupSlide::Show(transform(), animationTime, {}, [] {
        if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_defeatPopup, nullptr, 0.5f);
    });
    QZ_StatsData::_Win_Streak(0);
}

void QZ_Popup_Defeat::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

void QZ_Popup_Defeat::Click_Restart() {
    if (acted_) return;
    if (QZ_StatsData::_Energy() <= 0) {
        // acted_ is still false here, which lets Click_Close past its own guard. Setting the flag
        // before the energy test would leave the card open with both buttons dead.
        Click_Close();
        if (Popup_Message* box = Popup_Message::instance.Get())
            box->ShowMessage("No Enengy", "Get more from Shop Now!", "Sure", MESSAGE_ACTIONS::SHOP);
        return;
    }
    acted_ = true;
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Restart();
    Hide();
    popup::Tap();
}

void QZ_Popup_Defeat::Click_Close() {
    if (acted_) return;
    acted_ = true;
    Hide();
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Click_LeaveGame();
    popup::Tap();
}

}  // namespace kelvorn
