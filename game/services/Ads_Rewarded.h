#pragma once
// The rewarded-ad format. Every reward for watching an ad goes through
// ShowRewarded and is granted only on COMPLETED.
#include <functional>

#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class Ads_Rewarded : public InstanceOF<Ads_Rewarded> {
public:
    // Whether an ad is ready (asking also starts a new load).
    virtual bool CheckLoaded();
    virtual void ShowRewarded(std::function<void(AD_STATUS)> handler);
};

}  // namespace kelvorn
