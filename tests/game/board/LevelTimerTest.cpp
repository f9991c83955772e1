// The level's stopwatch and countdown, the low-time warning, the loss by
// time, and the timed-level banner, on levels loaded through the scene builders.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/View_TimerLevel.h"
#include "game/core/FrameRateManager.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Timer.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

// Checks the level timer by loading a level, stepping the engine in frames of 0.02 s and reading
// the timer's own fields. The timer holds two clocks, a countdown that can end the level and a
// stopwatch that only measures; both stand still while the game manager reports the level as over.
// The tests therefore follow one path: the limit goes in with the level, the countdown reaches
// zero, its completion event makes the game manager raise a loss, and a popup answers. Time
// tolerances leave room for a frame or two of drift.
constexpr float kDt = 0.02f;

// Keeps no state of its own. Timer() asks the singleton afresh at each call, and PanelY and
// RunDownTo go through it, so no helper holds a pointer from one load to the next.
class LevelTimerTest : public ke::test::BoardTest {
protected:
    // A timed level of the given limit; timed levels already introduced
    // unless the test says otherwise, so the countdown starts with the level.
    void LoadTimed(float limit, bool introduced = true) {
        // The nine-screw board is just a carrier; hasTimer and timerTime are what make it timed.
        // The level and the introduced flag must both be written before LoadLevel, since the flag
        // decides whether the countdown starts with the level or waits behind the banner. The
        // short 0.02 s after the load leaves the limit almost whole.
        LevelPlan plan = ke::test::NineScrewLevel();
        plan.hasTimer = true;
        plan.timerTime = limit;
        WriteLevel(2, plan);
        QZ_StatsData::_Feature_TIMED(introduced);
        LoadLevel(2, 0.02f);
    }
    QZ_InGameTimer* Timer() const { return QZ_InGameTimer::instance.Get(); }
    // The panel's place is its anchored y: anchorOpen when it is in, anchorClose when it is out.
    float PanelY() const { return dynamic_cast<ke::RectTransform*>(Timer()->transform())->anchoredPosition().y; }
    int Plays(const char* clip) const {
        // Counts every playback of the clip on record, so a sound started twice gives 2 and cannot
        // pass for a single one.
        const auto& played = ke::Audio::Device().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ke::PlayedSound& p) { return p.clip == clip; }));
    }
    // Steps until the countdown shows at most `left` seconds.
    void RunDownTo(float left) {
        while (Timer()->timerRunning && Timer()->timerRemainingTime > left) ke::test::StepFrames(1, kDt);
    }
};

// The time is first rounded to the millisecond and then cut to whole seconds. So 59.9996 becomes
// 60.000 and reads 01:00, while 14.7 stays below 15 and reads 00:14. 3725 s is 1 h 2 min 5 s, of
// which 02:05 remains once the hour is dropped.
TEST(LevelTimerText, MinutesAndSecondsOfTheNearestMillisecondHoursLeftOut) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{135, "02:15"}, {14.7f, "00:14"}, {0, "00:00"}, {3725, "02:05"}, {59.9996f, "01:00"}, {85, "01:25"}};
    for (const Case& c : cases) EXPECT_EQ(QZ_InGameTimer::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(LevelTimerTest, ATimedLevelCountsDownFromItsLimitWithThePanelIn) {
    LoadTimed(40);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(Timer()->timerRunning);
    ke::test::StepSeconds(1.0f, kDt);
    EXPECT_NEAR(Timer()->timerRemainingTime, 39.0f, 0.05f);
    EXPECT_FLOAT_EQ(PanelY(), QZ_InGameTimer::anchorOpen);
    // A little time has passed during the load as well, so just under 39 s are left, and the cut
    // to whole seconds shows 38 rather than 39.
    EXPECT_EQ(Timer()->_textTimer->text, "00:38");
    EXPECT_FALSE(Timer()->isUserWarned);
}

TEST_F(LevelTimerTest, BothClocksIgnoreTheGameTimeScale) {
    LoadTimed(40);
    // Both clocks are read before the scale changes, so the differences below cover the slowed
    // stretch alone.
    float left = Timer()->timerRemainingTime;
    float watch = Timer()->stopwatchElapsedTime;
    FrameRateManager::instance->TIME_SCALE = 0.25f;
    ke::test::StepSeconds(2.0f, kDt);
    ASSERT_FLOAT_EQ(ke::Time::timeScale(), 0.25f);
    // A clock that followed the scale would have moved 2.0 * 0.25 = 0.5 s here, far outside the
    // tolerance.
    EXPECT_NEAR(left - Timer()->timerRemainingTime, 2.0f, 0.03f);
    EXPECT_NEAR(Timer()->stopwatchElapsedTime - watch, 2.0f, 0.03f);
}

TEST_F(LevelTimerTest, TheWarningComesOnceAt15SecondsLeftRedWithItsSound) {
    // The odd limit keeps the count off the threshold. In 0.02 s frames it passes 15.01 and then
    // 14.99, so RunDownTo stops at 15.01 and one more frame crosses 15, with 0.01 s to spare on
    // either side for float error.
    LoadTimed(17.01f);
    RunDownTo(15.02f);
    ASSERT_GT(Timer()->timerRemainingTime, 15.0f);
    EXPECT_FALSE(Timer()->isUserWarned);
    EXPECT_EQ(Plays("sfx_timer"), 0);
    ke::test::StepFrames(1, kDt);
    EXPECT_TRUE(Timer()->isUserWarned);
    EXPECT_EQ(Timer()->_bg->sprite, Timer()->red_bg);
    EXPECT_EQ(Timer()->_bg->color, Timer()->red_tint);
    EXPECT_EQ(Plays("sfx_timer"), 1);
    // About 12 s are still left after this, so the countdown runs below the threshold all the
    // while; the sound is tied to the crossing and not to being low.
    ke::test::StepSeconds(3.0f, kDt);
    EXPECT_EQ(Plays("sfx_timer"), 1);
}

TEST_F(LevelTimerTest, RunningOutLosesTheLevelByTimeOnce) {
    LoadTimed(2);
    int raised = 0;
    // Added beside the level's own listeners, which stay in place, so the same event both counts
    // here and loses the level.
    Timer()->OnTimerComplete.AddListener([&] { ++raised; });
    ke::test::StepSeconds(3.0f, kDt);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Timer()->timerRunning);
    EXPECT_FLOAT_EQ(Timer()->timerRemainingTime, 0);
    EXPECT_EQ(Timer()->_textTimer->text, "00:00");
    EXPECT_TRUE(QZ_GameManager::instance->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->shownCount, 1);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->_reason, GAMEOVER_REASON::TimesUp);
    // The panel stays in at zero.
    EXPECT_FLOAT_EQ(PanelY(), QZ_InGameTimer::anchorOpen);
}

TEST_F(LevelTimerTest, TheEndIsRaisedOncePerStartEvenWhenNobodyEndsTheLevel) {
    LoadTimed(1);
    int raised = 0;
    // Takes the game's own handling off the event. Zero is then reached with no loss, and
    // isGameOver cannot be what keeps the event from being raised again in each later frame.
    Timer()->OnTimerComplete.RemoveAllListeners();
    Timer()->OnTimerComplete.AddListener([&] { ++raised; });
    ke::test::StepSeconds(2.0f, kDt);
    EXPECT_EQ(raised, 1);
    // A new start arms the event again: the count goes from 1 to 2, not more, although 1.5 s pass
    // after the half second is used up.
    Timer()->StartTimer(0.5f);
    ke::test::StepSeconds(2.0f, kDt);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(QZ_GameManager::instance->isGameOver);
}

// Follows the whole chain of two losses by time. The first offers a continue; the second, after
// the extra seconds have run out, goes to the defeat popup and leaves the continue popup's count
// at 1.
TEST_F(LevelTimerTest, TheContinueGivesFifteenSecondsWarnedInItsFirstFrameThenADefeat) {
    LoadTimed(2);
    ke::test::StepSeconds(3.0f, kDt);
    ASSERT_TRUE(QZ_GameManager::instance->isGameOver);
    float watch = Timer()->stopwatchElapsedTime;
    ke::test::StepSeconds(1.0f, kDt);
    EXPECT_FLOAT_EQ(Timer()->stopwatchElapsedTime, watch);  // stands still while the level is over
    // Neither clock moves while the level is over, whatever sets them going.
    Timer()->StartTimer(15);
    Timer()->StartStopwatch();
    ke::test::StepSeconds(1.0f, kDt);
    // StartTimer sets the remaining time at once even while the level is over; it is the counting
    // that waits for the level to go on.
    EXPECT_FLOAT_EQ(Timer()->timerRemainingTime, 15);
    EXPECT_FLOAT_EQ(Timer()->stopwatchElapsedTime, watch);
    // The continue popup's reward for a loss by time, then the resumed level.
    Timer()->StartTimer(15);
    QZ_GameManager::instance->Continueed_Playing();
    EXPECT_FALSE(Timer()->isUserWarned);
    ke::test::StepFrames(1, kDt);
    // The warning is judged as the countdown moves, not in StartTimer. One frame takes 15 to
    // 14.98, below the threshold, and the flag turns on.
    EXPECT_TRUE(Timer()->isUserWarned);
    EXPECT_GT(Timer()->stopwatchElapsedTime, watch);
    ke::test::StepSeconds(15.1f, kDt);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 1);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->shownCount, 1);
}

TEST_F(LevelTimerTest, AContinueDuringAFreezeResumesTheFreezeCountdownNotTheLevels) {
    LoadTimed(40);
    QZ_Timer* freeze = QZ_InGame::instance->_PowerBtn_FreezeTime->_timer.Get();
    ASSERT_NE(freeze, nullptr);
    // The freeze holds the level countdown; then a full row ends the level.
    QZ_Global::_freezeTimeActive = true;
    // Sets by hand the state of a running freeze: flag on, level countdown held, freeze timer
    // counting.
    Timer()->timerRunning = false;
    freeze->StartTimer(10.0f);
    QZ_GameManager::instance->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    // With the freeze timer stopped, its isActive below can have been turned on again only by
    // Continueed_Playing.
    freeze->PauseTimer();
    QZ_GameManager::instance->Continueed_Playing();
    EXPECT_TRUE(freeze->isActive);
    EXPECT_FALSE(Timer()->timerRunning);
    // Without a freeze the level countdown resumes.
    QZ_Global::_freezeTimeActive = false;
    // Both timers are stopped at this point, as the level countdown was just seen not running, so
    // the one that runs at the end was started by the continue.
    freeze->PauseTimer();
    QZ_GameManager::instance->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    QZ_GameManager::instance->Continueed_Playing();
    EXPECT_TRUE(Timer()->timerRunning);
    EXPECT_FALSE(freeze->isActive);
}

TEST_F(LevelTimerTest, APausedCountdownKeepsItsTimeAndResumes) {
    LoadTimed(40);
    Timer()->PauseTimer();
    float left = Timer()->timerRemainingTime;
    ke::test::StepSeconds(2.0f, kDt);
    EXPECT_FLOAT_EQ(Timer()->timerRemainingTime, left);
    EXPECT_FLOAT_EQ(PanelY(), QZ_InGameTimer::anchorOpen);
    Timer()->ResumeTimer();
    ke::test::StepSeconds(1.0f, kDt);
    EXPECT_NEAR(Timer()->timerRemainingTime, left - 1.0f, 0.05f);
}

TEST_F(LevelTimerTest, AnUntimedLevelKeepsThePanelOutAndRunsTheStopwatch) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2, 2.0f);
    EXPECT_FALSE(Timer()->timerRunning);
    EXPECT_FLOAT_EQ(PanelY(), QZ_InGameTimer::anchorClose);
    // Neither a start nor a resume gets a countdown going on a level without a limit, so callers
    // may reach the timer on such a level without giving it one.
    Timer()->StartTimer(30);
    Timer()->ResumeTimer();
    EXPECT_FALSE(Timer()->timerRunning);
    EXPECT_NEAR(Timer()->stopwatchElapsedTime, 2.0f, 0.05f);
}

TEST_F(LevelTimerTest, BeforeTimedLevelsAreIntroducedTheBannerShowsTheLimitAndItsTapStarts) {
    LoadTimed(85, false);
    ke::test::StepSeconds(1.0f, kDt);
    View_TimerLevel* banner = QZ_Commons::instance->_timerLevel.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->_view->activeSelf());
    EXPECT_EQ(banner->_text->text, "01:25");
    EXPECT_FALSE(Timer()->timerRunning);
    EXPECT_FALSE(Timer()->stopwatchRunning);
    banner->Click_View();
    EXPECT_FALSE(banner->_view->activeSelf());
    EXPECT_TRUE(Timer()->timerRunning);
    // Read before another frame is stepped. The full 85 s shows that the second spent behind the
    // banner cost the player nothing.
    EXPECT_FLOAT_EQ(Timer()->timerRemainingTime, 85);
}

}  // namespace
}  // namespace kelvorn
