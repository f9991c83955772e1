#pragma once
// Analytics events.
#include <string>
#include <vector>

#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    struct Logged {
        EVENT_NAME name;
        EVENT_PAREMETER parameter;
        std::string value;
    };
    void LogEvent(EVENT_NAME name);
    void LogEvent(EVENT_NAME name, EVENT_PAREMETER parameter, const std::string& value);
    std::vector<Logged> logged;
};

}  // namespace kelvorn
