#pragma once
// Analytics events: names and parameter names are the enumerations' member
// names. Events go straight to the analytics service, which keeps nothing
// of them in the game.
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void LogEvent(EVENT_NAME name);
    void LogEvent(EVENT_NAME name, EVENT_PAREMETER parameter, const std::string& value);
    void LogEvent(EVENT_NAME name, std::vector<ke::AnalyticsParameter> parameters);
};

}  // namespace kelvorn
