/*
 * Loads a rewarded ad, shows it on request and passes the result to the caller's handler. The
 * expected order is CheckLoaded, then ShowRewarded once the answer is true. The reward callback,
 * the close event and the failure event all end in Report, which lets only the first outcome of a
 * showing through. Closing also loads the next ad.
 */
#include "game/services/Ads_Rewarded.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/services/Ads_Data.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Ads_Rewarded);

// A false answer does not wait for the load it starts, so the caller has to ask again later.
bool Ads_Rewarded::CheckLoaded() {
    if (_rewardedAd && _rewardedAd->CanShowAd()) return true;
    LoadRewardedAd();
    return false;
}

void Ads_Rewarded::ShowRewarded(std::function<void(AD_STATUS)> handler) {
    // In this case the handler is neither stored nor called, so the caller gets no outcome at all.
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        ke::Log::Error("Rewarded ad is not ready yet.");
        return;
    }
    status = std::move(handler);
    // Reopens Report for this showing; it has to come before Show, whose callbacks report.
    reported_ = false;
    // The interstitial pacing reads this flag and gives up one showing in return.
    if (QZ_AdsManager* ads = QZ_AdsManager::instance.Get()) ads->hasShownRewarded = true;
    ke::Ref<Ads_Rewarded> me = this;
    _rewardedAd->Show([me](ke::AdReward reward) {
        ke::Log::Info("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type);
        if (Ads_Rewarded* self = me.Get()) self->Report(AD_STATUS::COMPLETED);
    });
}

void Ads_Rewarded::Report(AD_STATUS outcome) {
    if (reported_) return;
    // Set before the handler runs, so a second outcome arriving meanwhile is dropped. An earned
    // reward followed by a close gives COMPLETED, and the later CLOSED stops at the test above.
    reported_ = true;
    if (status) status(outcome);
}

void Ads_Rewarded::LoadRewardedAd() {
    if (_rewardedAd) DestroyAd();
    ke::Log::Info("Loading rewarded ad.");
    ke::Ref<Ads_Rewarded> me = this;
    ke::Ads::Sdk().LoadRewarded(
        Ads_Data::_active.ID_Rewarded, ke::AdRequest{},
        [me](std::shared_ptr<ke::FullScreenAd> ad, std::optional<ke::AdError> error) {
            if (error) {
                ke::Log::Error("Rewarded ad failed to load an ad with error : {}", error->message);
                return;
            }
            if (!ad) {
                ke::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
                return;
            }
            Ads_Rewarded* self = me.Get();
            if (!self) {
                // This ad was never stored, so DestroyAd could not reach it.
                ad->Destroy();
                return;
            }
            ke::Log::Info("Rewarded ad loaded with response : {}", ad->GetResponseInfo());
            // Of two loads in flight the later completion is kept; the older
            // ad goes with its handlers, so none of its events reach us.
            if (self->_rewardedAd) self->DestroyAd();
            self->_rewardedAd = std::move(ad);
            self->RegisterEventHandlers(*self->_rewardedAd);
        });
}

void Ads_Rewarded::DestroyAd() {
    if (!_rewardedAd) return;
    ke::Log::Info("Destroying rewarded ad.");
    // A showing ad stays on screen until the player is done with it.
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void Ads_Rewarded::LogResponseInfo() {
    if (_rewardedAd) ke::Log::Info("Rewarded ad response info: {}", _rewardedAd->GetResponseInfo());
}

void Ads_Rewarded::RegisterEventHandlers(ke::FullScreenAd& ad) {
    ke::Ref<Ads_Rewarded> me = this;
    ad.OnAdPaid.AddListener([](ke::AdValue v) { ke::Log::Info("Rewarded ad paid {0} {1}.", v.value, v.currencyCode); });
    ad.OnAdImpressionRecorded.AddListener([] { ke::Log::Info("Rewarded ad recorded an impression."); });
    ad.OnAdClicked.AddListener([] { ke::Log::Info("Rewarded ad was clicked."); });
    ad.OnAdFullScreenContentOpened.AddListener([] { ke::Log::Info("Rewarded ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.AddListener([me] {
        ke::Log::Info("Rewarded ad full screen content closed.");
        Ads_Rewarded* self = me.Get();
        if (!self) return;
        // The reward, when earned, came first; a close before it is CLOSED.
        self->Report(AD_STATUS::CLOSED);
        // The handler called by Report may have destroyed this component, so the reference is
        // tested again before self is used.
        if (me) self->LoadRewardedAd();
    });
    ad.OnAdFullScreenContentFailed.AddListener([me](ke::AdError e) {
        ke::Log::Error("Rewarded ad failed to open full screen content with error : {}", e.message);
        if (Ads_Rewarded* self = me.Get()) self->Report(AD_STATUS::FALIED);
    });
}

}  // namespace kelvorn
