#pragma once
// The game's one way to the advertising SDK: runs the consent flow and starts
// the SDK once per launch, then loads the formats; drops banner and
// interstitial when ads are removed; passes the effect volume on.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/sdk/AdsSdk.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class Ads_Banner;
class Ads_Interstitial;
class Ads_Rewarded;

class QZ_AdsManager : public Singleton<QZ_AdsManager> {
public:
    bool hasInitialized = false;
    ke::Ref<Ads_Banner> _banner;
    ke::Ref<Ads_Interstitial> _interstitial;
    ke::Ref<Ads_Rewarded> _rewarded;
    // In memory only: every launch starts with both false.
    bool hasShownRewarded = false;
    bool hasShownInterstitial = false;

    void InitializeSdk();
    void OnConsentInfoUpdated(std::optional<ke::AdError> error);
    void LoadAds();
    // After the remove-ads grants have set _AdRemoved.
    void CleanUp();
    // Passes the effect volume to the advertising SDK.
    virtual void SetVolume(float volume);

protected:
    void Start() override;

private:
    void OnInitialized(std::optional<ke::InitializationStatus> status);
};

}  // namespace kelvorn
