/*
 * Trades a rewarded ad for one extra place in the temporary row. A tap first checks that an ad is
 * loaded, then pauses the level timer if there is one and shows the ad; the callback resumes the
 * timer, grants the place and removes this object.
 */
#include "game/board/QZ_SlotAd.h"

#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_ToastManager.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_SlotAd);

void QZ_SlotAd::Reflect(ke::TypeBuilder<QZ_SlotAd>& t) {
    t.Field("genericSlotsManager", &QZ_SlotAd::genericSlotsManager).Method("Click_Ad", &QZ_SlotAd::Click_Ad);
}

void QZ_SlotAd::Show() { gameObject()->SetActive(true); }

void QZ_SlotAd::Hide() { gameObject()->SetActive(false); }

void QZ_SlotAd::Click_Ad() {
    QZ_AdsManager* manager = QZ_AdsManager::instance.Get();
    Ads_Rewarded* ads = manager ? manager->_rewarded.Get() : nullptr;
    if (!ads || !ads->CheckLoaded()) {
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast("Video Ad, Not Ready", TOAST_COLOR::BLACK);
        return;
    }
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    // Remembered for the callback, so the timer is resumed only if this tap went through the
    // pausing branch.
    bool timed = lm && lm->hasTimer;
    if (timed)
        if (QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get()) timer->PauseTimer();
    // The object may be gone when the ad ends, so the callback holds a Ref and tests it. The timer
    // is resumed before that test and so does not depend on this object.
    ke::Ref<QZ_SlotAd> me = this;
    ads->ShowRewarded([me, timed](AD_STATUS status) {
        // A running freeze keeps the countdown stopped; its own end resumes it.
        if (timed && !QZ_Global::_freezeTimeActive)
            if (QZ_InGameTimer* timer = QZ_InGameTimer::instance.Get()) timer->ResumeTimer();
        QZ_SlotAd* ad = me.Get();
        if (!ad) return;
        // Closed before the reward: the countdown goes on and the place
        // stays, to be tapped again.
        if (status == AD_STATUS::CLOSED) return;
        if (status == AD_STATUS::COMPLETED)
            if (QZ_GenericSlotsManager* row = ad->genericSlotsManager.Get()) row->Click_AddSlot();
        // Any status but CLOSED uses up the ad place, while only COMPLETED adds a slot to the row.
        ke::Destroy(ad->gameObject());
    });
}

}  // namespace kelvorn
