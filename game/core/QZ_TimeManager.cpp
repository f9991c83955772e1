/*
 * Keeps UTC stamps as ISO text in the preference store and works out ages and remaining time from
 * them on each read. Both savers write a stamp and flush at once; the two arithmetic methods go
 * through GetSavedTime, so a missing key and unreadable text count alike as no stamp.
 */
#include "game/core/QZ_TimeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/prefs/Prefs.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_TimeManager);

void QZ_TimeManager::SaveTime(std::string_view key) {
    ke::Prefs::SetString(key, ke::Engine::Current().UtcNow().ToIsoString());
    ke::Prefs::Flush();
}

void QZ_TimeManager::SaveTime(std::string_view key, int day) {
    ke::DateTime t = ke::Engine::Current().UtcNow() + ke::TimeSpan::FromDays(day);
    ke::Prefs::SetString(key, t.ToIsoString());
    ke::Prefs::Flush();
}

std::optional<ke::DateTime> QZ_TimeManager::GetSavedTime(std::string_view key) const {
    if (!ke::Prefs::HasKey(key)) return std::nullopt;
    ke::DateTime t;
    if (!ke::DateTime::TryParse(ke::Prefs::GetString(key), t)) return std::nullopt;
    return t;
}

ke::TimeSpan QZ_TimeManager::GetTimeRemaining(std::string_view key, int hours, int minutes) const {
    auto saved = GetSavedTime(key);
    // Without a stamp the result is zero, as if the period ended just now. Otherwise it may go
    // negative: a 10:00 stamp with 2 h 30 min, asked at 13:00, gives -30 min.
    if (!saved) return ke::TimeSpan();
    ke::TimeSpan period(hours, minutes, 0);
    return period - (ke::Engine::Current().UtcNow() - *saved);
}

int QZ_TimeManager::Days_GamePlayed(std::string_view key) const {
    auto saved = GetSavedTime(key);
    // -1 keeps "no stamp" apart from 0, which is a stamp less than a day old.
    if (!saved) return -1;
    return static_cast<int>((ke::Engine::Current().UtcNow() - *saved).Days());
}

void QZ_TimeManager::RemoveTime(std::string_view key) {
    if (ke::Prefs::HasKey(key)) ke::Prefs::DeleteKey(key);
}

}  // namespace kelvorn
