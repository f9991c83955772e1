/*
 * Offers to go on after a lost level and applies the player's choice. Show stores the reason and
 * clears acted_; paying coins or completing an ad leads to KeptPlaying, which gives the help that
 * fits the reason and resumes the game, while giving up opens the defeat popup. The first choice
 * to take effect sets acted_, and the other paths check it before doing anything.
 */
#include "game/screens/QZ_Popup_Continue.h"

#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_Timer.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Continue);

void QZ_Popup_Continue::Reflect(ke::TypeBuilder<QZ_Popup_Continue>& t) {
    t.Field("animationTime", &QZ_Popup_Continue::animationTime)
        .Field("_textReason", &QZ_Popup_Continue::_textReason)
        .Method("Click_Coins", &QZ_Popup_Continue::Click_Coins)
        .Method("Click_Ad", &QZ_Popup_Continue::Click_Ad)
        .Method("Click_GiveUp", &QZ_Popup_Continue::Click_GiveUp);
}

void QZ_Popup_Continue::Awake() {
    _textReason = popup::Part<ke::Text>(this, "Card/Reason");
    popup::OnTap(this, "Card/Coins", &QZ_Popup_Continue::Click_Coins);
    popup::OnTap(this, "Card/Ad", &QZ_Popup_Continue::Click_Ad);
    popup::OnTap(this, "Card/Close", &QZ_Popup_Continue::Click_GiveUp);
}

namespace {
void Toast(const char* text) {
    if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast(text, TOAST_COLOR::RED);
}
}  // namespace

void QZ_Popup_Continue::Show(GAMEOVER_REASON reason) {
    ++shownCount;
    // The same popup can be shown again, so the guard of the previous showing has to be cleared or
    // the buttons would stay dead.
    acted_ = false;
    _reason = reason;
    gameObject()->SetActive(true);
    ke::Text* text = _textReason.Get();
    // Any other reason leaves the text as it was, and KeptPlaying then resumes the game without
    // extra time or slots.
    if (reason == GAMEOVER_REASON::TimesUp) {
        if (text) text->text = "Continue with extra time";
    } else if (reason == GAMEOVER_REASON::NoSlotsLeft) {
        if (text) text->text = "Continue with extra slots";
        if (QZ_Global::_freezeTimeActive)
            if (QZ_InGame* hud = QZ_InGame::instance.Get())
                if (QZ_PowerBtn* freeze = hud->_PowerBtn_FreezeTime.Get())
                    if (QZ_Timer* timer = freeze->_timer.Get()) timer->PauseTimer();
    }
    slide_ = ke::PopupSlide::Show(transform(), animationTime, {}, [] {
        if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_continue, hm->hfx_failure, 0.5f);
    });
}

void QZ_Popup_Continue::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

void QZ_Popup_Continue::Click_Coins() {
    if (acted_) return;
    // Exactly 250 coins is enough and leaves 0; with 249 the toast appears, and the popup stays
    // open with its buttons working.
    if (QZ_StatsData::_Coins() < COINS_REQUIRED) {
        Toast("Not Enough Coins...");
    } else {
        // The setter takes the new total, not the difference: 600 coins become 350.
        QZ_StatsData::_Coins(QZ_StatsData::_Coins() - COINS_REQUIRED);
        KeptPlaying();
    }
    popup::Tap();
}

void QZ_Popup_Continue::Click_Ad() {
    if (acted_) return;
    QZ_AdsManager* manager = QZ_AdsManager::instance.Get();
    if (Ads_Rewarded* ads = manager ? manager->_rewarded.Get() : nullptr) {
        // The outcome arrives through a callback, so the popup is looked up again and acted_
        // checked a second time. If the player starts an ad but pays with coins before its outcome
        // comes in, the completed ad gives no second helping.
        ke::Ref<QZ_Popup_Continue> self(this);
        ads->ShowRewarded([self](AD_STATUS status) {
            QZ_Popup_Continue* p = self.Get();
            if (!p || p->acted_) return;
            if (status == AD_STATUS::COMPLETED) {
                p->KeptPlaying();
            } else if (status != AD_STATUS::CLOSED) {
                // Closed early is the player's choice, not a failure: no toast.
                Toast("Video Ad Failure...");
            }
        });
    }
    popup::Tap();
}

void QZ_Popup_Continue::KeptPlaying() {
    // Set before the help is given, so a further tap or ad outcome cannot give it twice.
    acted_ = true;
    if (_reason == GAMEOVER_REASON::TimesUp) {
        if (QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get()) timer->StartTimer(15);
    } else if (_reason == GAMEOVER_REASON::NoSlotsLeft) {
        if (QZ_GenericSlotsManager* slots = QZ_GenericSlotsManager::instance.Get()) {
            // One call for each of the two extra slots.
            slots->Click_PreSlots();
            slots->Click_PreSlots();
        }
    }
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->Continueed_Playing();
    Hide();
}

void QZ_Popup_Continue::Click_GiveUp() {
    if (acted_) return;
    acted_ = true;
    // The popup closes even when there is no hub or defeat popup to open next.
    Hide();
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (QZ_Popup_Defeat* defeat = hub->popupDefeat.Get()) defeat->Show();
    popup::Tap();
}

}  // namespace kelvorn
