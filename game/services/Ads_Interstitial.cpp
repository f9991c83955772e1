#include "game/services/Ads_Interstitial.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Ads_Interstitial);

void Ads_Interstitial::ShowInterstitial() { ++offered; }

}  // namespace kelvorn
