/*
 * Loads an interstitial, keeps it, and shows it when the pacing rules allow. ShowInterstitial
 * tests the level and ad removal, then readiness, then flags shared with QZ_AdsManager and
 * ConnectionChecker; ShowAd follows half a second after a decision to show. Closing the ad starts
 * the next load, so that one can be waiting for the next decision. Callbacks reach the component
 * through a Ref, since it may be destroyed before they run.
 */
#include "game/services/Ads_Interstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/View_JustLoading.h"
#include "game/services/Ads_Data.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Ads_Interstitial);

void Ads_Interstitial::LoadInterstitial() {
    // The held ad goes before its successor arrives, so nothing can be shown until the new load
    // completes.
    if (_interstitialAd) DestroyAd();
    ke::Log::Info("Loading interstitial ad.");
    ke::Ref<Ads_Interstitial> me = this;
    ke::Ads::Sdk().LoadInterstitial(
        Ads_Data::_active.ID_Interstitial, ke::AdRequest{},
        [me](std::shared_ptr<ke::FullScreenAd> ad, std::optional<ke::AdError> error) {
            if (error) {
                ke::Log::Error("Interstitial ad failed to load an ad with error : {}", error->message);
                // No retry is made here; the next ShowInterstitial that gets past the level test
                // and finds no ad asks again.
                return;
            }
            if (!ad) {
                ke::Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
                return;
            }
            Ads_Interstitial* self = me.Get();
            if (!self) {
                // The component's OnDestroy cannot reach this late ad, which was never stored, so
                // it is destroyed here.
                ad->Destroy();
                return;
            }
            ke::Log::Info("Interstitial ad loaded with response : {}", ad->GetResponseInfo());
            // Of two loads in flight the later completion is kept; the older
            // ad goes with its handlers, so none of its events reach us.
            if (self->_interstitialAd) self->DestroyAd();
            self->_interstitialAd = std::move(ad);
            self->RegisterEventHandlers(*self->_interstitialAd);
        });
}

void Ads_Interstitial::DestroyAd() {
    if (!_interstitialAd) return;
    ke::Log::Info("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void Ads_Interstitial::ShowInterstitial() {
    if (QZ_StatsData::_LevelOn() < QZ_Global::FULL_AD_LEVEL || QZ_StatsData::_AdRemoved()) return;
    // Readiness is tested before the flags, so a call that finds no ad uses up neither a reconnect
    // nor a skip.
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
        LoadInterstitial();
        return;
    }
    QZ_AdsManager* ads = QZ_AdsManager::instance.Get();
    if (!ads) return;
    // Without a watcher there is no reconnect to force a showing.
    ConnectionChecker* watcher = ConnectionChecker::instance.Get();
    // A reconnect overrides the skips once. It leaves hasShownRewarded as it was, so a set flag
    // still suppresses the next paced call.
    if (watcher && watcher->callVideoAd) {
        watcher->callVideoAd = false;
    } else if (ads->hasShownRewarded) {
        ads->hasShownRewarded = false;
        return;
    } else if (ads->hasShownInterstitial) {
        // Below FULL_AD_LEVEL2 this rule alternates: shown, skipped, shown. From that level on the
        // flag is cleared here and set again below, so nothing is skipped.
        ads->hasShownInterstitial = false;
        if (QZ_StatsData::_LevelOn() < QZ_Global::FULL_AD_LEVEL2) {
            ke::Log::Info("Ad SKIPPED ");
            return;
        }
    }
    ads->hasShownInterstitial = true;
    if (View_JustLoading* loading = View_JustLoading::instance.Get()) loading->ShowCollapsing("Ad Break");
    KE_INVOKE(ShowAd, 0.5f);
}

void Ads_Interstitial::ShowAd() {
    CancelInvoke("ShowAd");
    // The ad may have been destroyed during the delay, hence another test.
    if (_interstitialAd) _interstitialAd->Show();
}

void Ads_Interstitial::LogResponseInfo() {
    if (_interstitialAd) ke::Log::Info("Interstitial ad response info: {}", _interstitialAd->GetResponseInfo());
}

void Ads_Interstitial::RegisterEventHandlers(ke::FullScreenAd& ad) {
    ke::Ref<Ads_Interstitial> me = this;
    ad.OnAdPaid.AddListener([](ke::AdValue v) { ke::Log::Info("Interstitial ad paid {0} {1}.", v.value, v.currencyCode); });
    ad.OnAdImpressionRecorded.AddListener([] { ke::Log::Info("Interstitial ad recorded an impression."); });
    ad.OnAdClicked.AddListener([] { ke::Log::Info("Interstitial ad was clicked."); });
    ad.OnAdFullScreenContentOpened.AddListener([] { ke::Log::Info("Interstitial ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.AddListener([me] {
        ke::Log::Info("Interstitial ad full screen content closed.");
        if (Ads_Interstitial* self = me.Get()) self->LoadInterstitial();
    });
    ad.OnAdFullScreenContentFailed.AddListener([](ke::AdError e) {
        ke::Log::Error("Interstitial ad failed to open full screen content with error : {}", e.message);
    });
}

}  // namespace kelvorn
