#include "game/services/Ads_Rewarded.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Ads_Rewarded);

bool Ads_Rewarded::CheckLoaded() { return false; }

void Ads_Rewarded::ShowRewarded(std::function<void(AD_STATUS)>) {}

}  // namespace kelvorn
