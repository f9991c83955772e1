/*
 * Drives the spin wheel popup and the gift card through whole spins on stepped frames, checking
 * the opening, the draw, the stopping angle, the payout and the cool-down. A typical test fills
 * all segments with one reward, opens the wheel, starts a spin and steps past its end, about five
 * seconds later. Tests that change the reward list do so before opening. A finished spin leaves a
 * saved time that blocks the next one, so loops remove it, while the cool-down test moves a manual
 * wall clock instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/QZ_Toast.h"
#include "game/screens/KQ_GiftCard.h"
#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/KQ_SpinWheelItem.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_QuestManager.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// Counts the quest reports it gets.
class RecordingQuests : public QZ_QuestManager {
public:
    int spins = 0;
    void UpdateProgress(QUEST_TYPE type, int amount, bool, COLOR_TYPE) override {
        // Sums amounts and ignores other quest types, so a total of 1 after a paid spin rules out
        // a second lucky-spin report.
        if (type == QUEST_TYPE::COLLECT_LUCKY_SPIN) spins += amount;
    }
};

// The hub's wheel with the shipped segments and a wall clock the test moves.
class SpinWheelTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        standIns.Use<QZ_QuestManager, RecordingQuests>();
        BoardTest::SetUp();
        // Ten minutes before midnight, so a nine-hour step lands at 08:50 on the next date.
        clock = &engine->UseManualClock(ke::DateTime::Utc(2025, 3, 1, 23, 50, 0));
    }
    KQ_SpinWheel* Wheel() const { return QZ_Commons::instance->popupSpinWheel.Get(); }
    KQ_GiftCard* Gift() const { return QZ_Commons::instance->popupGiftCard.Get(); }
    bool Ready() const { return Wheel()->spinButton->interactable; }
    // Show alone leaves the spin button disabled until a later frame, so tests that need a usable
    // wheel go through here.
    void Open() {
        Wheel()->Show();
        StepFrames(2);
    }
    // Maps an angle to 0 up to 360. fmod keeps the sign of its input: -630 gives -270, and adding
    // 360 gives 90.
    static float Norm(float deg) {
        float d = std::fmod(deg, 360.0f);
        return d < 0 ? d + 360.0f : d;
    }
    // Every segment pays `item`, so whichever is drawn the outcome is known.
    void AllSegments(SpinWheel_Item item) {
        for (auto& i : Wheel()->_data.rewardItems) i = item;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>())
            if (t->_text) out.push_back(t->_text->text);
        return out;
    }
    ke::ManualWallClock* clock = nullptr;
};

TEST_F(SpinWheelTest, TheShippedSegmentsBindEveryView) {
    Open();
    // ASSERT ends the test here on a wrong size, before the loop can index past either list. Eight
    // views at 360 / 8 = 45 degrees put the last one at 315.
    ASSERT_EQ(Wheel()->items.size(), 8u);
    ASSERT_EQ(Wheel()->_data.rewardItems.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(Wheel()->items[i]->_data.has_value()) << i;
        EXPECT_FLOAT_EQ(Wheel()->items[i]->angle, 45.0f * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(Wheel()->items[2]->_text->text, "Gift");
    EXPECT_EQ(Wheel()->items[4]->_text->text, "");
    EXPECT_EQ(Wheel()->items[0]->_text->text, "50");
}

TEST_F(SpinWheelTest, TheFirstOpeningEnablesTheSpinOnTheNextFrame) {
    Wheel()->Show();
    EXPECT_FALSE(Ready());
    StepFrames(2);
    EXPECT_TRUE(Ready());
}

TEST_F(SpinWheelTest, TheDrawnSegmentStopsUnderThePointerAfterFiveToSevenTurns) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Without this the time saved by the previous seed's spin would keep the button disabled
        // and the ASSERT on Ready would fail.
        QZ_TimeManager::Instance()->RemoveTime(KQ_SpinWheel::kLastSpinKey);
        AllSegments({0, nullptr, 1, RESOURCE_TYPE::MISS});
        engine->SharedRandom().Seed(seed);
        Open();
        ASSERT_TRUE(Ready());
        Wheel()->StartSpin();
        ASSERT_TRUE(Wheel()->Spinning());
        EXPECT_FALSE(Ready());
        const float a = Wheel()->spinReward->angle;
        EXPECT_LT(a, 315.0f);  // the last view is never drawn
        const int t = Wheel()->turns;
        EXPECT_GE(t, 5);
        EXPECT_LE(t, 7);
        // With an angle of 90 and five turns the full travel is 90 + 1800 = 1890 degrees. A third
        // of that, turned negative, is -630, which Norm maps to 90.
        StepSeconds(1.0f);
        // The first stage ends a third of the way round.
        EXPECT_NEAR(Norm(Wheel()->wheel->localEulerAngles().z), Norm(-(a + 360.0f * t) / 3), 0.5f);
        StepSeconds(4.1f);
        EXPECT_FALSE(Wheel()->Spinning());
        // The wheel rests at minus the drawn angle, so the sum is close to a multiple of 360.
        // Adding 0.5 moves the wrap-around out of the way: 359.8 becomes 0.3 and 0.2 becomes 0.7,
        // both within the tolerance.
        EXPECT_NEAR(std::fmod(Norm(Wheel()->wheel->localEulerAngles().z + a) + 0.5f, 360.0f), 0.5f, 0.5f);
        EXPECT_TRUE(QZ_TimeManager::Instance()->GetSavedTime(KQ_SpinWheel::kLastSpinKey).has_value());
    }
}

TEST_F(SpinWheelTest, ASpinStartsATwentyFourHourCooldownNotACalendarDay) {
    AllSegments({0, nullptr, 1, RESOURCE_TYPE::MISS});
    Open();
    Wheel()->StartSpin();
    StepSeconds(5.2f);
    // Past midnight and into the next morning the cool-down still runs.
    clock->Advance(ke::TimeSpan::FromSeconds(9 * 3600));
    Open();
    EXPECT_FALSE(Ready());
    // A direct call bypasses the disabled button, so StartSpin has to refuse by itself.
    Wheel()->StartSpin();
    EXPECT_FALSE(Wheel()->Spinning());
    // Nine and fifteen hours make the full 24. The wheel is still open, so it has to notice the
    // expiry without another Show.
    clock->Advance(ke::TimeSpan::FromSeconds(15 * 3600));
    StepFrames(2);
    EXPECT_TRUE(Ready());
}

TEST_F(SpinWheelTest, EachSegmentKindPaysItsReward) {
    struct Case {
        RESOURCE_TYPE type;
        // Null for the segment that pays nothing, so it is tested before each call.
        int (*stat)();
        const char* toast;
    };
    for (const Case& c : {Case{RESOURCE_TYPE::SLOTS, &QZ_StatsData::_ExtraSlot, "Extra Slots +3"},
                          Case{RESOURCE_TYPE::HAMMER, &QZ_StatsData::_HammerOnGlass, "Hammer +3"},
                          Case{RESOURCE_TYPE::TOOLBOX, &QZ_StatsData::_ExtraToolBox, "Extra Toolbox +3"},
                          Case{RESOURCE_TYPE::MISS, nullptr, "Better luck next time!"}}) {
        SCOPED_TRACE(c.toast);
        QZ_TimeManager::Instance()->RemoveTime(KQ_SpinWheel::kLastSpinKey);
        AllSegments({0, nullptr, 3, c.type});
        Open();
        const int before = c.stat ? c.stat() : 0;
        Wheel()->StartSpin();
        StepSeconds(5.2f);
        if (c.stat) {
            EXPECT_EQ(c.stat(), before + 3);
        }
        const auto toasts = Toasts();
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), c.toast), toasts.end());
        StepSeconds(5.0f);
    }
}

TEST_F(SpinWheelTest, CoinsFlyIntoTheTopBarAndCountOnArrival) {
    AllSegments({0, nullptr, 40, RESOURCE_TYPE::COIN});
    Open();
    const int before = QZ_StatsData::_Coins();
    Wheel()->StartSpin();
    StepSeconds(5.2f);
    // The balance is still the old one just after the wheel stops and grows within the next six
    // seconds, so the end of the spin is too early to read the new total.
    EXPECT_EQ(QZ_StatsData::_Coins(), before);
    StepSeconds(6.0f);
    EXPECT_EQ(QZ_StatsData::_Coins(), before + 40);
}

TEST_F(SpinWheelTest, AGiftClosesTheWheelAndTheCardUnwrapsThenCloses) {
    AllSegments({0, nullptr, 0, RESOURCE_TYPE::GIFT});
    Open();
    Wheel()->StartSpin();
    StepSeconds(5.2f);
    EXPECT_FALSE(Wheel()->gameObject()->activeSelf());
    ASSERT_TRUE(Gift()->gameObject()->activeSelf());
    EXPECT_TRUE(Gift()->_giftCard->activeSelf());
    // The first click hides the wrapped card but leaves the popup open, and only the second click
    // closes it.
    Gift()->Click_GiftCard();
    EXPECT_TRUE(Gift()->giftOpen);
    EXPECT_FALSE(Gift()->_giftCard->activeSelf());
    EXPECT_TRUE(Gift()->gameObject()->activeSelf());
    Gift()->Click_GiftCard();
    EXPECT_FALSE(Gift()->gameObject()->activeSelf());
    // Reopened, the wheel shows the running cool-down.
    Open();
    EXPECT_FALSE(Ready());
}

TEST_F(SpinWheelTest, TheWheelCannotBeClosedOrResetMidSpinAndPaysOnce) {
    AllSegments({0, nullptr, 1, RESOURCE_TYPE::HAMMER});
    Open();
    const int hammers = QZ_StatsData::_HammerOnGlass();
    Wheel()->StartSpin();
    StepSeconds(1.0f);
    const float z = Wheel()->wheel->localEulerAngles().z;
    // No frame passes between these three calls and the checks, so a changed angle or a hidden
    // wheel could only come from the calls themselves.
    Wheel()->Click_Close();
    Wheel()->Show();
    Wheel()->StartSpin();
    EXPECT_TRUE(Wheel()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Wheel()->wheel->localEulerAngles().z, z);
    StepSeconds(4.2f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + 1);
    // The extra six seconds would expose a late second payout.
    StepSeconds(6.0f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + 1);
    EXPECT_EQ(static_cast<RecordingQuests*>(QZ_QuestManager::instance.Get())->spins, 1);
    Wheel()->Click_Close();
    EXPECT_FALSE(Wheel()->gameObject()->activeSelf());
}

TEST_F(SpinWheelTest, UnboundViewsKeepTheSpinUnusable) {
    // Leaves seven rewards for eight views, so one view stays unbound.
    Wheel()->_data.rewardItems.pop_back();
    Open();
    EXPECT_FALSE(Ready());
    Wheel()->TestSpin();
    EXPECT_FALSE(Wheel()->Spinning());
    // Even a button left usable by mistake cannot spin an unbound wheel.
    Wheel()->spinButton->interactable = true;
    Wheel()->TestSpin();
    EXPECT_FALSE(Wheel()->Spinning());
}

// Calls the draw directly, with no spin or cool-down between draws. An even draw over seven views
// gives about 57 hits each in 400 tries, so a zero count by chance is very unlikely.
TEST_F(SpinWheelTest, TheDrawNeverReachesTheLastView) {
    Open();
    std::vector<int> hits(8, 0);
    for (int draw = 0; draw < 400; ++draw) {
        Wheel()->DecideSpinReward();
        for (size_t i = 0; i < 8; ++i)
            if (Wheel()->spinReward.Get() == Wheel()->items[i].Get()) ++hits[i];
    }
    for (size_t i = 0; i < 7; ++i) EXPECT_GT(hits[i], 0) << i;
    EXPECT_EQ(hits[7], 0);
}

}  // namespace
}  // namespace kelvorn
