/*
 * Gets the player's consent, starts the advertising SDK and loads the ads, as a chain of
 * callbacks. Start goes straight to InitializeSdk when ads may already be requested; otherwise a
 * consent update leads to the consent form, and then to the SDK start. OnInitialized sets
 * hasInitialized, which LoadAds and CleanUp test first, and then loads the formats. A failed step
 * logs and ends the chain, but a later LoadAds can resume it at InitializeSdk once requests are
 * allowed.
 */
#include "game/services/QZ_AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/QZ_StatsData.h"
#include "game/services/Ads_Banner.h"
#include "game/services/Ads_Interstitial.h"
#include "game/services/Ads_Rewarded.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_AdsManager);

void QZ_AdsManager::Start() {
    ke::AdsSystem& sdk = ke::Ads::Sdk();
    sdk.SetiOSAppPauseOnBackground(true);
    sdk.SetRaiseAdEventsOnMainThread(true);
    if (sdk.CanRequestAds()) {
        InitializeSdk();
        return;
    }
    // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    ke::Ref<QZ_AdsManager> me = this;
    sdk.RequestConsentInfoUpdate([me](std::optional<ke::AdError> error) {
        if (QZ_AdsManager* m = me.Get()) m->OnConsentInfoUpdated(std::move(error));
    });
}

void QZ_AdsManager::OnConsentInfoUpdated(std::optional<ke::AdError> error) {
    if (error) {
        ke::Log::Error("Consent information update failed: {}", error->message);
        return;
    }
    ke::Ref<QZ_AdsManager> me = this;
    ke::Ads::Sdk().LoadAndShowConsentFormIfRequired([me](std::optional<ke::AdError> formError) {
        if (formError) {
            ke::Log::Error("Consent form failed: {}", formError->message);
            return;
        }
        ke::AdsSystem& sdk = ke::Ads::Sdk();
        if (!sdk.CanRequestAds()) return;
        // The start here and the one InitializeSdk makes when it completes
        // are both harmless: each completion loads the formats afresh.
        sdk.Initialize([me](std::optional<ke::InitializationStatus>) {
            if (QZ_AdsManager* m = me.Get()) m->InitializeSdk();
        });
    });
}

void QZ_AdsManager::InitializeSdk() {
    // Only a successful completion sets the flag, so after a failed start the next call tries
    // again.
    if (hasInitialized) return;
    ke::Log::Info("Initializing the advertising SDK.");
    ke::Ref<QZ_AdsManager> me = this;
    ke::Ads::Sdk().Initialize([me](std::optional<ke::InitializationStatus> status) {
        if (QZ_AdsManager* m = me.Get()) m->OnInitialized(std::move(status));
    });
}

void QZ_AdsManager::OnInitialized(std::optional<ke::InitializationStatus> status) {
    if (!status) {
        ke::Log::Error("The advertising SDK failed to initialize.");
        return;
    }
    for (const auto& [name, adapter] : status->adapters) ke::Log::Info("Adapter {0} is {1}", name, adapter.StateName());
    ke::Log::Info("The advertising SDK initialization is complete.");
    // Must come before LoadAds, which would otherwise turn back to InitializeSdk and load nothing.
    hasInitialized = true;
    LoadAds();
}

void QZ_AdsManager::LoadAds() {
    if (!hasInitialized) {
        if (ke::Ads::Sdk().CanRequestAds()) InitializeSdk();
        return;
    }
    // Removing ads holds back the banner and the interstitial only; the rewarded ad loads either
    // way, and CleanUp leaves it alone too.
    if (!QZ_StatsData::_AdRemoved()) {
        if (Ads_Banner* b = _banner.Get()) b->LoadAd();
        if (Ads_Interstitial* i = _interstitial.Get()) i->LoadInterstitial();
    }
    if (Ads_Rewarded* r = _rewarded.Get()) r->LoadRewardedAd();
}

void QZ_AdsManager::CleanUp() {
    if (!hasInitialized) return;
    if (Ads_Banner* b = _banner.Get()) b->DestroyAd();
    if (Ads_Interstitial* i = _interstitial.Get()) i->DestroyAd();
}

void QZ_AdsManager::SetVolume(float volume) { ke::Ads::Sdk().SetApplicationVolume(volume); }

}  // namespace kelvorn
