/*
 * Reads the system's real-time clock; nanoseconds are divided by 100 to give ticks.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace ke {

DateTime SystemWallClock::UtcNow() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return DateTime::FromTicks(static_cast<int64_t>(ts.tv_sec) * TimeSpan::kTicksPerSecond + ts.tv_nsec / 100);
}

}  // namespace ke
