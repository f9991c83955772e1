/*
 * Turns event and parameter enumerators into text and hands the event to the analytics SDK, with
 * no parameter, one text parameter or a whole list, depending on the overload.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::LogEvent(EVENT_NAME name) { ke::Analytics::Sdk().LogEvent(ToString(name)); }

void AnalyticsManager::LogEvent(EVENT_NAME name, EVENT_PAREMETER parameter, const std::string& value) {
    ke::Analytics::Sdk().LogEvent(ToString(name), ToString(parameter), value);
}

void AnalyticsManager::LogEvent(EVENT_NAME name, std::vector<ke::AnalyticsParameter> parameters) {
    ke::Analytics::Sdk().LogEvent(ToString(name), std::move(parameters));
}

}  // namespace kelvorn
