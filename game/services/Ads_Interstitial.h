#pragma once
// The interstitial-ad format.
#include "game/core/InstanceOF.h"

namespace kelvorn {

class Ads_Interstitial : public InstanceOF<Ads_Interstitial> {
public:
    // Shows an interstitial under the level-based pacing rules.
    virtual void ShowInterstitial();
    int offered = 0;
};

}  // namespace kelvorn
