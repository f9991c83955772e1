/*
 * Owns a single banner view and drives it through creation, loading, showing and destruction.
 * LoadAd builds the view when there is none, so it can be the first call, while ShowAd, HideAd and
 * DestroyAd do nothing without one. The banner identifier is read from Ads_Data::_active at
 * creation, so that slot has to be filled first. The view's events are only logged.
 */
#include "game/services/Ads_Banner.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/services/Ads_Data.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Ads_Banner);

void Ads_Banner::CreateBannerView() {
    ke::Log::Info("Creating banner view.");
    // Otherwise the assignment below would drop the old view without a Destroy call.
    if (_bannerView) DestroyAd();
    _bannerView = ke::Ads::Sdk().CreateBannerView(Ads_Data::_active.ID_Banner, ke::AdSize::AnchoredAdaptiveFullWidth(),
                                                  ke::AdPosition::Bottom);
    // Attached before LoadAd sends its request, so the outcome of the first load is logged as
    // well.
    ListenToAdEvents();
    ke::Log::Info("Banner view created.");
}

void Ads_Banner::LoadAd() {
    if (!_bannerView) CreateBannerView();
    ke::Log::Info("Loading banner ad.");
    _bannerView->LoadAd(ke::AdRequest{});
}

void Ads_Banner::ShowAd() {
    if (!_bannerView) return;
    ke::Log::Info("Showing banner view.");
    _bannerView->Show();
}

void Ads_Banner::HideAd() {
    if (!_bannerView) return;
    ke::Log::Info("Hiding banner view.");
    _bannerView->Hide();
}

void Ads_Banner::DestroyAd() {
    if (!_bannerView) return;
    ke::Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    // The other methods test for an empty pointer, so the next LoadAd builds a new view.
    _bannerView.reset();
}

void Ads_Banner::LogResponseInfo() {
    if (_bannerView) ke::Log::Info("Banner view response info: {}", _bannerView->GetResponseInfo());
}

void Ads_Banner::ListenToAdEvents() {
    // The view's events die with it, so the handlers only need the view itself.
    std::weak_ptr<ke::BannerView> view = _bannerView;
    ke::BannerView& v = *_bannerView;
    // A shared pointer captured here would let the view keep itself alive through its own handler.
    v.OnBannerAdLoaded.AddListener([view] {
        auto b = view.lock();
        ke::Log::Info("Banner view loaded an ad with response : {}", b ? b->GetResponseInfo() : std::string());
    });
    v.OnBannerAdLoadFailed.AddListener(
        [](ke::AdError e) { ke::Log::Error("Banner view failed to load an ad with error : {}", e.message); });
    v.OnAdPaid.AddListener([](ke::AdValue a) { ke::Log::Info("Banner view paid {0} {1}.", a.value, a.currencyCode); });
    v.OnAdImpressionRecorded.AddListener([] { ke::Log::Info("Banner view recorded an impression."); });
    v.OnAdClicked.AddListener([] { ke::Log::Info("Banner view was clicked."); });
    v.OnAdFullScreenContentOpened.AddListener([] { ke::Log::Info("Banner view full screen content opened."); });
    v.OnAdFullScreenContentClosed.AddListener([] { ke::Log::Info("Banner view full screen content closed."); });
}

}  // namespace kelvorn
