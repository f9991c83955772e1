/*
 * Tests time stamps kept in preferences and the reset of the engine's time scale, on a clock that
 * moves only when a test advances it. QZ_TimeManager saves the current UTC time under a key, and
 * later calls compare that stamp with the clock. The last test uses FrameRateManager instead and
 * steps frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/FrameRateManager.h"
#include "game/core/QZ_TimeManager.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

class QZ_TimeManagerTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        clock = &engine->UseManualClock(ke::DateTime::Utc(2025, 1, 31, 14, 5, 9));
        tm = QZ_TimeManager::Instance();
    }
    ke::ManualWallClock* clock = nullptr;
    QZ_TimeManager* tm = nullptr;
};

TEST_F(QZ_TimeManagerTest, StampIsRoundTripTextAndReadsBackAsUtc) {
    // 123.4567 ms is 1,234,567 ticks of 100 ns, which fills all seven decimals of the stamp.
    clock->Advance(ke::TimeSpan::FromMilliseconds(123.4567));
    tm->SaveTime("k");
    EXPECT_EQ(ke::Prefs::GetString("k"), "2025-01-31T14:05:09.1234567Z");
    ASSERT_TRUE(tm->GetSavedTime("k"));
    EXPECT_EQ(*tm->GetSavedTime("k"), clock->UtcNow());
    ke::Prefs::SetString("bad", "yesterday");
    EXPECT_FALSE(tm->GetSavedTime("bad"));
    EXPECT_EQ(tm->Days_GamePlayed("bad"), -1);
}

TEST_F(QZ_TimeManagerTest, RemainingTimeAndWholeDays) {
    EXPECT_EQ(tm->GetTimeRemaining("none", 0, 15).Ticks(), 0);
    EXPECT_EQ(tm->Days_GamePlayed("none"), -1);
    tm->SaveTime("k");
    clock->Advance(ke::TimeSpan::FromMinutes(10));
    // 15 minutes allowed less 10 passed leaves 5.
    EXPECT_EQ(tm->GetTimeRemaining("k", 0, 15), ke::TimeSpan::FromMinutes(5));
    clock->Advance(ke::TimeSpan::FromMinutes(10));
    // Time overrun is given as a negative span and not cut off at zero, unlike a missing key,
    // which gives zero.
    EXPECT_EQ(tm->GetTimeRemaining("k", 0, 15), ke::TimeSpan::FromMinutes(-5));
    clock->Advance(ke::TimeSpan::FromHours(24) - ke::TimeSpan::FromMinutes(21));  // 23 h 59 min in all
    EXPECT_EQ(tm->Days_GamePlayed("k"), 0);
    clock->Advance(ke::TimeSpan::FromMinutes(1));
    EXPECT_EQ(tm->Days_GamePlayed("k"), 1);
    // The offset of -1 dates the stamp one day back, so a full day has passed at once.
    tm->SaveTime("d", -1);
    EXPECT_EQ(tm->Days_GamePlayed("d"), 1);
    tm->RemoveTime("d");
    EXPECT_FALSE(ke::Prefs::HasKey("d"));
}

TEST_F(QZ_TimeManagerTest, TimeScaleIsResetOnceOnTheNextFrame) {
    auto* f = ke::GameObject::Create("frm")->AddComponent<FrameRateManager>();
    // Lets the new component run once before logging is captured.
    ke::test::StepFrames(1);
    ke::LogCapture cap;
    ke::Time::SetTimeScale(0.5f);
    ke::test::StepFrames(3);
    EXPECT_EQ(ke::Time::timeScale(), f->TIME_SCALE);
    // Three frames but one line: once the scale is restored, later frames have nothing to reset.
    EXPECT_EQ(cap.Count(ke::LogLevel::Info), 1);
    EXPECT_TRUE(cap.Contains(ke::LogLevel::Info, "Time Scale Reset"));
}

}  // namespace
}  // namespace kelvorn
