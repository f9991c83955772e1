#include "game/services/AnalyticsManager.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::LogEvent(EVENT_NAME name) { logged.push_back({name, EVENT_PAREMETER::LEVEL_NAME, {}}); }

void AnalyticsManager::LogEvent(EVENT_NAME name, EVENT_PAREMETER parameter, const std::string& value) {
    logged.push_back({name, parameter, value});
}

}  // namespace kelvorn
