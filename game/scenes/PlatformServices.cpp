#include "game/scenes/PlatformServices.h"

#include "engine/core/Engine.h"
#include "engine/resources/Config.h"
#include "game/services/Ads_Banner.h"
#include "game/services/Ads_Data.h"
#include "game/services/Ads_Interstitial.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/AnalyticsInitializer.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/InitializeCloudServices.h"
#include "game/services/NotificationManager.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

QZ_AdsManager* BuildPlatformServices(const StandIns& standIns) {
    ke::GameObject* go = ke::GameObject::Create("PlatformServices");
    ke::Engine& engine = ke::Engine::Current();
    engine.SuspendWake();
    // Starts run in creation order: identifiers, then the channel, then the
    // services that may load ads or schedule reminders.
    auto* data = standIns.Add<Ads_Data>(go);
    ke::ApplyConfig(data, "Ads_Data");
    standIns.Add<NotificationManager>(go);
    standIns.Add<AnalyticsManager>(go);
    standIns.Add<AnalyticsInitializer>(go);
    // Configured between being added and being woken, as with the identifiers above.
    ke::ApplyConfig(standIns.Add<InitializeCloudServices>(go), "InitializeCloudServices");
    auto* ads = standIns.Add<QZ_AdsManager>(go);
    ads->_banner = standIns.Add<Ads_Banner>(go);
    ads->_interstitial = standIns.Add<Ads_Interstitial>(go);
    ads->_rewarded = standIns.Add<Ads_Rewarded>(go);
    standIns.Add<ConnectionChecker>(go);
    // Resumed only now, so the ads manager already holds its three formats when it wakes.
    engine.ResumeWake(go);
    ke::DontDestroyOnLoad(go);
    return ads;
}

}  // namespace kelvorn
