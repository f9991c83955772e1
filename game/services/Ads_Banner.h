#pragma once
// The banner format: one view at the bottom of the screen, kept until ads
// are removed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/sdk/AdsSdk.h"

namespace kelvorn {

class Ads_Banner : public ke::Component {
public:
    std::shared_ptr<ke::BannerView> _bannerView;

    void CreateBannerView();
    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();
    void LogResponseInfo();

protected:
    void OnDestroy() override { DestroyAd(); }

private:
    void ListenToAdEvents();
};

}  // namespace kelvorn
