/*
 * Drives a QZ_Timer with a manual wall clock and checks its label, its tick and completion events
 * and whether it stays enabled. The clock and the frames move separately: advancing the clock
 * changes the time left, but the label and events follow when a frame is stepped. StopTimer and
 * KillTimer are the exceptions, as they take effect at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_Timer.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::TimeSpan;
using ke::test::StepFrames;

class QZ_TimerTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        clock = &engine->UseManualClock(ke::DateTime::Utc(2025, 3, 1, 12));
        ke::GameObject* go = ke::GameObject::CreateUI("Timer");
        label = go->AddComponent<ke::Text>();
        timer = go->AddComponent<QZ_Timer>();
        timer->_timerText = label;
        timer->defaultText = "Claim";
        timer->OnTimerComplete.AddListener([this] { ++completed; });
        // The counters let the tests tell one event from several, which a flag could not.
        timer->OnTimerTick.AddListener([this] { ++ticks; });
    }
    const std::string& Shown() const { return label->text; }

    ke::ManualWallClock* clock = nullptr;
    ke::Text* label = nullptr;
    QZ_Timer* timer = nullptr;
    int completed = 0, ticks = 0;
};

TEST_F(QZ_TimerTest, ShowsMinutesAndSecondsBelowAnHourElseWholeHours) {
    // The seconds column is the seconds part of the span, not its total: 7 min 5 s gives 5.
    struct Case {
        TimeSpan left;
        const char* shown;
        float seconds;
    };
    const Case cases[] = {
        {TimeSpan(0, 59, 59), "59:59", 59},
        {TimeSpan(1, 0, 0), "1h 0m", 0},
        {TimeSpan(25, 0, 0), "25h 0m", 0},  // days count as hours, never dropped
        {TimeSpan(1, 2, 5, 0), "26h 5m", 0},
        {TimeSpan(0, 7, 5), "07:05", 5},
        {TimeSpan(3, 7, 30), "3h 7m", 30},
        {TimeSpan::FromSeconds(59.9), "00:59", 59},  // parts are truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Restarts the running timer with a new span. The clock stands still, so the frame shows
        // the span in full.
        timer->StartTimer(c.left);
        StepFrames(1);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FLOAT_EQ(timer->secondsPassed, c.seconds);
    }
    // One stepped frame for each of the seven cases, and one tick for each.
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(completed, 0);
}

TEST_F(QZ_TimerTest, CountsWallClockTimeThroughPausesAndTimeScale) {
    timer->StartTimer(600.0f);
    StepFrames(1);
    EXPECT_EQ(Shown(), "10:00");
    timer->PauseTimer();
    // The pause stops the display but not the deadline: 600 s less these 120 s leaves 480 s, shown
    // as 08:00 after resuming.
    clock->AdvanceSeconds(120);
    StepFrames(3);
    EXPECT_EQ(Shown(), "10:00");  // a paused display stands still
    EXPECT_EQ(ticks, 1);
    timer->ResumeTimer();
    StepFrames(1);
    EXPECT_EQ(Shown(), "08:00");  // and jumps to the true time left

    // Game time does not matter: a stopped game still reaches zero.
    engine->SetTimeScale(0);
    // Uses up exactly the 480 s left, so completion comes at zero and not only once the time is
    // past it.
    clock->AdvanceSeconds(480);
    StepFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(), "Claim");
    EXPECT_FALSE(timer->isActive);
    EXPECT_FALSE(timer->enabled());
    // A finished timer is disabled, so further time and frames must not complete it again.
    clock->AdvanceSeconds(60);
    StepFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(QZ_TimerTest, StopRaisesCompletionOnceAndKillRaisesNothing) {
    timer->StartTimer(300.0f);
    StepFrames(1);
    timer->StopTimer();
    // No frame was stepped after StopTimer, so the event was raised inside the call.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(), "Claim");
    EXPECT_FALSE(timer->enabled());
    StepFrames(5);
    EXPECT_EQ(completed, 1);

    timer->StartTimer(300.0f);
    EXPECT_TRUE(timer->enabled());
    StepFrames(1);
    EXPECT_EQ(Shown(), "05:00");
    timer->KillTimer();
    EXPECT_EQ(Shown(), "Claim");
    EXPECT_FALSE(timer->isActive);
    EXPECT_FALSE(timer->enabled());
    // Well past the 300 s span, so a timer that was still running would raise completion here.
    clock->AdvanceSeconds(600);
    StepFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(QZ_TimerTest, SpanOfZeroOrLessCompletesOnItsFirstFrame) {
    for (float seconds : {0.0f, -5.0f}) {
        SCOPED_TRACE(seconds);
        completed = 0;
        // Makes sure that the default text seen later was written by this run.
        label->text = "stale";
        timer->StartTimer(seconds);
        // Even with no time left, StartTimer raises nothing itself; completion waits for the
        // frame.
        EXPECT_EQ(completed, 0);
        StepFrames(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Shown(), "Claim");
    }
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace kelvorn
