#pragma once
// The rewarded format. Every reward for watching an ad goes through
// ShowRewarded and is granted only on COMPLETED. An ad closed before its
// reward reports CLOSED, so no caller waits for ever; each showing reports
// one outcome at most.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/sdk/AdsSdk.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class Ads_Rewarded : public ke::Component {
public:
    std::shared_ptr<ke::FullScreenAd> _rewardedAd;
    // The outcome handler of the last showing; replaced at each, never cleared.
    std::function<void(AD_STATUS)> status;

    // Whether an ad is ready (a negative answer also starts a new load).
    virtual bool CheckLoaded();
    virtual void ShowRewarded(std::function<void(AD_STATUS)> handler);
    void LoadRewardedAd();
    void DestroyAd();
    void LogResponseInfo();

protected:
    void OnDestroy() override { DestroyAd(); }

private:
    void RegisterEventHandlers(ke::FullScreenAd& ad);
    void Report(AD_STATUS outcome);
    bool reported_ = true;
};

}  // namespace kelvorn
