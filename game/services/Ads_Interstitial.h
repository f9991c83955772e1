#pragma once
// The interstitial format: keeps one loaded interstitial and decides at every
// level load after the first whether to show it (the game's ad pacing).
#include <memory>

#include "engine/core/Component.h"
#include "engine/sdk/AdsSdk.h"

namespace kelvorn {

class Ads_Interstitial : public ke::Component {
public:
    std::shared_ptr<ke::FullScreenAd> _interstitialAd;

    void LoadInterstitial();
    void DestroyAd();
    // The pacing decision, one call per level-scene load after the first.
    virtual void ShowInterstitial();
    // Run by name 0.5 s after a decision to show.
    void ShowAd();
    void LogResponseInfo();

protected:
    void OnDestroy() override { DestroyAd(); }

private:
    void RegisterEventHandlers(ke::FullScreenAd& ad);
};

}  // namespace kelvorn
