#pragma once
// The source of "now" for everything that measures real time (saved stamps,
// countdowns, reminders). The engine holds one; tests give it a manual clock.
#include "engine/core/DateTime.h"

namespace ke {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    DateTime LocalNow() const { return LocalTime::FromUtc(UtcNow()); }
};

class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
};

// Stands still until told otherwise.
class ManualWallClock final : public WallClock {
public:
    ManualWallClock() : now_(DateTime::Utc(2025, 1, 1)) {}
    explicit ManualWallClock(DateTime utc) : now_(utc) {}
    DateTime UtcNow() const override { return now_; }
    void SetUtc(DateTime utc) { now_ = utc; }
    void Advance(TimeSpan span) { now_ += span; }
    void AdvanceSeconds(double seconds) { now_ += TimeSpan::FromSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace ke
