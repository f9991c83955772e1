#pragma once
// Saved UTC time stamps under text keys, with remaining-time and whole-days
// arithmetic. A stamp save is the one write that flushes the store to disk.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_TimeManager : public Singleton<QZ_TimeManager> {
public:
    void SaveTime(std::string_view key);
    void SaveTime(std::string_view key, int day);
    std::optional<ke::DateTime> GetSavedTime(std::string_view key) const;
    ke::TimeSpan GetTimeRemaining(std::string_view key, int hours, int minutes) const;
    int Days_GamePlayed(std::string_view key) const;
    void RemoveTime(std::string_view key);
};

}  // namespace kelvorn
