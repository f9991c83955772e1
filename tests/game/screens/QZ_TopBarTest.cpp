/*
 * Runs the currency bar on a hand-moved clock and checks that energy, its countdown and the saved
 * time stamps stay in step. Each test launches the bar itself, which leaves room to prepare stored
 * state first. After that, stat setters reach the bar through the bound notifications, while
 * elapsed time shows once the clock has been moved and a frame stepped, in that order. Two stamps,
 * one for the refill and one for infinite energy, carry the state from one launch to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/scenes/StatsNotifications.h"
#include "game/screens/QZ_TopBar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;

// The shipped currency bar on its canvas, with the player-state setters
// bound to it as at every launch; the wall clock moves only when told.
class QZ_TopBarTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        clock = &engine->UseManualClock();
        BindStatsNotifications();
    }
    // The canvas comes first because the bar is instantiated under it. An error logged while the
    // template loads fails the check, and the two frames let the bar start up before it is read.
    void Launch() {
        ke::GameObject* canvas = ke::GameObject::CreateUI("TopBarCanvas");
        canvas->AddComponent<ke::Canvas>();
        ke::LogCapture log;
        ASSERT_NE(ke::Instantiate("UI/TopBar", canvas->transform()), nullptr);
        ASSERT_EQ(log.Count(ke::LogLevel::Error), 0);
        bar = QZ_TopBar::instance.Get();
        ASSERT_NE(bar, nullptr);
        StepFrames(2);
    }
    // Takes fractions: 0.5 moves the clock by 30 seconds.
    void Minutes(double m) {
        clock->AdvanceSeconds(m * 60);
        StepFrames(1);
    }
    QZ_ResourseItem* Energy() { return bar->_energy.Get(); }
    std::string Number() { return Energy()->_text->text; }
    std::string Countdown() { return Energy()->_timer->_timerText->text; }
    bool NumberShown() { return Energy()->_text->gameObject()->activeSelf(); }
    bool InfinityShown() { return Energy()->_infinityIcon->activeSelf(); }
    // Tells only whether a time is saved under the key, not whether its period has run out.
    bool Stamped(std::string_view key) { return QZ_TimeManager::Instance()->GetSavedTime(key).has_value(); }
    // The energy drops first, then the bar is asked for its timer, which starts a refill or leaves
    // a running one alone.
    void Spend() {
        QZ_StatsData::_Energy(QZ_StatsData::_Energy() - 1);
        bar->EnergyRefilTimer();
        StepFrames(1);
    }
    ke::ManualWallClock* clock = nullptr;
    QZ_TopBar* bar = nullptr;
};

TEST_F(QZ_TopBarTest, FullEnergyShowsFiveAndTheDefaultCountdown) {
    Launch();
    EXPECT_EQ(Number(), "5");
    EXPECT_EQ(Countdown(), "Full");
    EXPECT_TRUE(NumberShown());
    EXPECT_FALSE(InfinityShown());
}

TEST_F(QZ_TopBarTest, TheFirstSpendStartsTheRefillAndLaterSpendsKeepItsEnd) {
    Launch();
    Spend();
    EXPECT_EQ(Number(), "4");
    EXPECT_TRUE(Stamped(QZ_Global::EnergyRefil_Key));
    EXPECT_EQ(Countdown(), "15:00");
    // The refill runs 15 minutes from the first spend. After 5 minutes the second spend still
    // leaves 10:00, 9.5 more leave 00:30, and the last half minute takes energy from 3 straight to
    // 5.
    Minutes(5);
    Spend();
    EXPECT_EQ(Number(), "3");
    EXPECT_EQ(Countdown(), "10:00");
    Minutes(9.5);
    EXPECT_EQ(Countdown(), "00:30");
    Minutes(0.5);
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_EQ(Number(), "5");
    EXPECT_EQ(Countdown(), "Full");
    EXPECT_FALSE(Stamped(QZ_Global::EnergyRefil_Key));
    EXPECT_FALSE(Stamped(QZ_Global::EnergyInfinite_Key));
}

TEST_F(QZ_TopBarTest, AGrantReplacesTheRefillWithInfiniteEnergyUntilItsEnd) {
    Launch();
    // Spending from 3 leaves 2 with a refill under way, which the grant then has to clear.
    QZ_StatsData::_Energy(3);
    Spend();
    QZ_StatsData::_InfinityEnergy(30);
    StepFrames(1);
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_FALSE(Stamped(QZ_Global::EnergyRefil_Key));
    EXPECT_TRUE(Stamped(QZ_Global::EnergyInfinite_Key));
    EXPECT_TRUE(Energy()->isInfinite);
    EXPECT_TRUE(InfinityShown());
    EXPECT_FALSE(NumberShown());
    EXPECT_EQ(Countdown(), "30:00");
    // A second grant restarts the period from now with its own minutes.
    Minutes(10);
    QZ_StatsData::_InfinityEnergy(90);
    StepFrames(1);
    // The first grant had 20 minutes left; 1h 30m rather than 1h 50m shows that they are not added
    // on.
    EXPECT_EQ(Countdown(), "1h 30m");
    Minutes(90);
    EXPECT_FALSE(Energy()->isInfinite);
    EXPECT_FALSE(Stamped(QZ_Global::EnergyInfinite_Key));
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_TRUE(NumberShown());
    EXPECT_FALSE(InfinityShown());
    EXPECT_EQ(Countdown(), "Full");
}

TEST_F(QZ_TopBarTest, TheStateIsRebuiltFromTheStampsAtLaunch) {
    struct Case {
        const char* name;
        std::string_view key;
        int minutesAgo;
        bool infiniteAfterLaunch;
        std::string countdown;
        int energyAfterFirstFrames;
    };
    for (const Case& c : {Case{"refill still running", QZ_Global::EnergyRefil_Key, 5, false, "10:00", 2},
                          Case{"refill ended while closed", QZ_Global::EnergyRefil_Key, 20, false, "Full", 5},
                          Case{"infinite still running", QZ_Global::EnergyInfinite_Key, 10, true, "20:00", 5},
                          Case{"infinite ended while closed", QZ_Global::EnergyInfinite_Key, 40, false, "Full", 5}}) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh engine and store, so the fixture's steps are repeated by hand.
        TearDown();
        GameTest::SetUp();
        clock = &engine->UseManualClock();
        BindStatsNotifications();
        QZ_StatsData::_Energy(2);
        // The grant is made for its stored length of 30 minutes. Its stamp is then removed and the
        // energy set again, because a grant also fills the energy.
        QZ_StatsData::_InfinityEnergy(30);
        QZ_TimeManager::Instance()->RemoveTime(QZ_Global::EnergyInfinite_Key);
        QZ_StatsData::_Energy(c.key == QZ_Global::EnergyInfinite_Key ? 5 : 2);
        // SaveTime uses the current clock, so the clock goes back, saves and returns. An infinite
        // stamp 10 minutes old leaves 20:00 of 30, and a refill stamp 5 minutes old leaves 10:00
        // of 15.
        clock->AdvanceSeconds(-c.minutesAgo * 60.0);
        QZ_TimeManager::Instance()->SaveTime(c.key);
        clock->AdvanceSeconds(c.minutesAgo * 60.0);
        Launch();
        EXPECT_EQ(Energy()->isInfinite, c.infiniteAfterLaunch);
        EXPECT_EQ(Countdown(), c.countdown);
        EXPECT_EQ(QZ_StatsData::_Energy(), c.energyAfterFirstFrames);
    }
}

TEST_F(QZ_TopBarTest, CoinsAreAbbreviatedAndGemsChangeNothing) {
    Launch();
    QZ_StatsData::_Coins(12345);
    // 12345 is shortened to one decimal, while 250 is shown whole.
    EXPECT_EQ(bar->_coins->_text->text, "12.3K");
    QZ_StatsData::_Coins(250);
    bar->SetResource(RESOURCE_TYPE::GEMS);
    EXPECT_EQ(bar->_coins->_text->text, "250");
    EXPECT_EQ(Number(), "5");
}

TEST_F(QZ_TopBarTest, TheAddButtonsHideAndShowTogether) {
    Launch();
    bar->Set_AddButtons(false);
    EXPECT_FALSE(bar->_energy->_button->activeSelf());
    EXPECT_FALSE(bar->_coins->_button->activeSelf());
    bar->Set_AddButtons(true);
    EXPECT_TRUE(bar->_energy->_button->activeSelf());
    EXPECT_TRUE(bar->_coins->_button->activeSelf());
}

TEST_F(QZ_TopBarTest, HiddenCountersKeepTheirCountdownRunning) {
    Launch();
    Spend();
    bar->Set_Counters(false);
    // Hiding works through alpha, so the bar's object can go on updating and the 15-minute refill
    // still completes unseen.
    EXPECT_EQ(bar->gameObject()->GetComponent<ke::CanvasGroup>()->alpha, 0.0f);
    Minutes(15);
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    bar->Set_Counters(true);
    EXPECT_EQ(bar->gameObject()->GetComponent<ke::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
}  // namespace kelvorn
