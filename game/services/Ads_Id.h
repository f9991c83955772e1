#pragma once
// One platform's advertising identifiers. They are configuration (the data
// file assets/config/Ads_Data.json), never code, and never written to the log.
#include <string>

#include "engine/core/Registry.h"

namespace kelvorn {

struct Ads_Id {
    std::string ID_APP;
    std::string ID_Banner;
    std::string ID_Interstitial;
    std::string ID_Rewarded;

    static void Reflect(ke::TypeBuilder<Ads_Id>& t) {
        t.Field("ID_APP", &Ads_Id::ID_APP)
            .Field("ID_Banner", &Ads_Id::ID_Banner)
            .Field("ID_Interstitial", &Ads_Id::ID_Interstitial)
            .Field("ID_Rewarded", &Ads_Id::ID_Rewarded);
    }
};

}  // namespace kelvorn
