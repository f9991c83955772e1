// The four power-ups from the in-game HUD's buttons: stocks, the shop offer
// when a stock is empty, the extra slot, the hammer's smash, the extra
// toolbox and freeze time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_HammerController.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_SlotAd.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_Global.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Timer.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_Commons.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;
using ke::test::StepFrames;
using ke::test::StepSeconds;

// One frame's length, used for stepping and for the wall clock alike, so that both advance
// together in RunWall.
constexpr float kDt = 0.02f;

// One wide glass with a screw at each end and room between them, and a
// second panel apart: three screws of one colour each.
LevelPlan TwoGlasses() {
    LevelPlan plan;
    // The wide glass covers y 0.5 to 2.5 with its screws at y 2.0, which leaves bare glass below
    // them for the hammer to hit. Being higher up, it is Glass(0) and the small panel is Glass(1).
    plan.layers = {{PanelPlan{{0, 1.5f}, {6, 2}, 0.4f, 0, {{-2.4f, 0.5f}, {0, 0.5f}, {2.4f, 0.5f}}},
                    PanelPlan{{0, -2.5f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}}}};
    return plan;
}

// Lives outside the fixture because PowerQuests is handed over as a type, so the tests hold no
// pointer to read it through. It outlives each test and has to be emptied in SetUp.
std::map<QUEST_TYPE, int> g_questCounts;

class PowerQuests : public QZ_QuestManager {
public:
    // Sums the amounts, not the calls: one call with an amount of 2 would read the same as two
    // calls with 1.
    void UpdateProgress(QUEST_TYPE type, int amount, bool, COLOR_TYPE) override { g_questCounts[type] += amount; }
};

class PowerUpsTest : public ke::test::BoardTest {
protected:
    // The replacement is registered before the base set-up runs, so it is in place for whatever
    // that creates. The counts are cleared last, which drops both the previous test's entries and
    // anything reported during set-up.
    void SetUp() override {
        standIns.Use<QZ_QuestManager, PowerQuests>();
        BoardTest::SetUp();
        g_questCounts.clear();
    }
    // Takes the plan by value, so setting the timer fields leaves the caller's plan alone. The
    // feature flag and the unlocked keys are written before LoadLevel so that the level starts
    // with them. Level 9 is rewritten on each call, so a second Load in one test needs UnloadLevel
    // first.
    void Load(LevelPlan plan, bool timed = false) {
        plan.hasTimer = timed;
        plan.timerTime = 60;
        QZ_StatsData::_Feature_TIMED(true);
        // A player past every power-up's gate, who has seen their unlocks.
        for (RESOURCE_TYPE t : {RESOURCE_TYPE::SLOTS, RESOURCE_TYPE::HAMMER, RESOURCE_TYPE::TOOLBOX})
            BoolPrefs::SetBool(QZ_Commons::UnlockedKey(t), true);
        WriteLevel(9, plan);
        LoadLevel(9);
    }
    // Gives null when there is no HUD or the type has no button here. Press checks for that, but
    // tests that use the result directly rely on a loaded level.
    QZ_PowerBtn* Btn(POWER_TYPE type) const {
        QZ_InGame* hud = QZ_InGame::instance.Get();
        if (!hud) return nullptr;
        switch (type) {
            case POWER_TYPE::EXTRA_SLOT: return hud->_PowerBtn_Slots.Get();
            case POWER_TYPE::HAMMER_ON_GLASS: return hud->_PowerBtn_Hammer.Get();
            case POWER_TYPE::EXTRA_TOOLBOX: return hud->_PowerBtn_ToolBox.Get();
            case POWER_TYPE::FREEZE_TIME: return hud->_PowerBtn_FreezeTime.Get();
            default: return nullptr;
        }
    }
    // A tap on the button where it shows on screen.
    void Press(POWER_TYPE type) {
        QZ_PowerBtn* btn = Btn(type);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(btn, nullptr);
        // The button's position is already in screen units and goes to TapAt as it is, while
        // TapWorld has to convert through the camera.
        ke::Vec3 at = btn->_button->transform()->position();
        TapAt({at.x, at.y});
    }
    // A tap on a world point of the board.
    void TapWorld(ke::Vec3 world) {
        ke::Vec3 s = ke::Camera::main()->WorldToScreenPoint(world);
        TapAt({s.x, s.y});
    }
    // Sorts by height, topmost first, so the index does not depend on the order in which objects
    // are found. The search runs anew on each call: once the top glass is gone, index 0 means the
    // next one down. An index past the end gives null.
    QZ_PanelController* Glass(int i) const {
        std::vector<QZ_PanelController*> all = engine->FindObjectsOfType<QZ_PanelController>(false);
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->transform()->position().y > b->transform()->position().y; });
        return i < static_cast<int>(all.size()) ? all[static_cast<size_t>(i)] : nullptr;
    }
    // Counts every play recorded so far, so a test has to compare the number before and after an
    // action.
    int Plays(const char* clip) const {
        const auto& played = ke::Audio::Device().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ke::PlayedSound& p) { return p.clip == clip; }));
    }
    // The cast to a reference throws if the engine runs on any other kind of clock, so a wrong
    // set-up fails at once instead of leaving time standing still.
    ke::ManualWallClock& Clock() { return const_cast<ke::ManualWallClock&>(dynamic_cast<const ke::ManualWallClock&>(engine->Clock())); }
    // Frames with the wall clock moving along.
    void RunWall(float seconds) {
        // The small margin keeps rounding from adding a frame: for 1.0 s, fifty steps of 0.02 may
        // sum to slightly under 1.0, and a plain comparison would then run a fifty-first.
        for (float t = 0; t < seconds - 1e-4f; t += kDt) {
            // The clock moves before the frame, so the frame already sees the new time.
            Clock().AdvanceSeconds(kDt);
            StepFrames(1, kDt);
        }
    }
};

TEST_F(PowerUpsTest, AnEmptyStockOffersTheShopAndSpendsNothing) {
    struct Case {
        POWER_TYPE type;
        const char* title;
        const char* text;
    } cases[] = {
        {POWER_TYPE::EXTRA_SLOT, "Out of Slots", "Get the slots deal from shop right now!"},
        {POWER_TYPE::HAMMER_ON_GLASS, "No Hammer!", "Hammer Deal Available!"},
        {POWER_TYPE::EXTRA_TOOLBOX, "Need more ToolBox", "Stock is running low get many soon!!"},
        {POWER_TYPE::FREEZE_TIME, "Need more Freeze Time", "Buy Now?"},
    };
    // Stocks are set before the load, so the counters show "0" from the level's start.
    QZ_StatsData::_ExtraSlot(0);
    QZ_StatsData::_HammerOnGlass(0);
    QZ_StatsData::_ExtraToolBox(0);
    QZ_StatsData::_FreezeTime(0);
    Load(ke::test::NineScrewLevel(), true);
    Popup_Message* box = Popup_Message::instance.Get();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        // Names the failing case in the output, since all four share the same checks.
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(Btn(c.type)->gameObject()->activeInHierarchy());
        EXPECT_EQ(Btn(c.type)->_textCounter->text, "0");
        // Taken anew for each case, because the earlier cases' taps stay in the record.
        const int taps = Plays("sfx_buttonTap");
        Press(c.type);
        EXPECT_EQ(box->_title->text, c.title);
        EXPECT_EQ(box->_message->text, c.text);
        EXPECT_EQ(box->_action, MESSAGE_ACTIONS::SHOP);
        EXPECT_EQ(QZ_PowerBtn::Stock(c.type), 0);
        EXPECT_EQ(Plays("sfx_buttonTap"), taps + 1);
        // The box is closed and given half a second to go, so the next case starts without it in
        // front of the buttons.
        box->Hide();
        StepSeconds(0.5f, kDt);
    }
    EXPECT_FALSE(QZ_Global::_hammerActive || QZ_Global::_extraToolBoxActive || QZ_Global::_freezeTimeActive);
}

TEST_F(PowerUpsTest, TheExtraSlotOpensThePlacesTheLevelHasThenSpendsNoMore) {
    QZ_StatsData::_ExtraSlot(5);
    Load(ke::test::NineScrewLevel());
    QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get();
    // Read after the load, as the baseline for the places the presses add.
    const size_t places = row->slotsList.size();
    Press(POWER_TYPE::EXTRA_SLOT);
    EXPECT_EQ(row->slotsList.size(), places + 1);
    EXPECT_EQ(QZ_StatsData::_ExtraSlot(), 4);
    EXPECT_EQ(Btn(POWER_TYPE::EXTRA_SLOT)->_textCounter->text, "4");
    Press(POWER_TYPE::EXTRA_SLOT);
    Press(POWER_TYPE::EXTRA_SLOT);  // none left to open
    // The first two presses open a place each and take the stock from 5 to 4 to 3. The third is
    // refused although 3 are left, so the limit comes from the row and a refusal costs nothing.
    EXPECT_EQ(row->slotsList.size(), places + 2);
    EXPECT_EQ(QZ_StatsData::_ExtraSlot(), 3);
    EXPECT_EQ(Btn(POWER_TYPE::EXTRA_SLOT)->_textCounter->text, "3");
}

TEST_F(PowerUpsTest, TheHammerSpendsOneSmashesTheTappedGlassAndDisarmsAfterOnePointSixSeconds) {
    QZ_StatsData::_HammerOnGlass(2);
    Load(TwoGlasses());
    QZ_PanelController* glass = Glass(0);
    ASSERT_NE(glass, nullptr);
    // The reference turns false once the glass is destroyed. The raw pointer would not show that
    // and must not be used after the smash.
    ke::Ref<QZ_PanelController> target = glass;
    QZ_PowerBtn* btn = Btn(POWER_TYPE::HAMMER_ON_GLASS);
    QZ_HammerController* hammer = QZ_HammerController::instance.Get();
    ASSERT_NE(hammer, nullptr);
    Press(POWER_TYPE::HAMMER_ON_GLASS);
    EXPECT_TRUE(QZ_Global::_hammerActive);  // the arming release picked nothing
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 1);
    EXPECT_EQ(btn->_textCounter->text, "1");
    EXPECT_TRUE(hammer->_hammer->activeSelf());
    EXPECT_TRUE(btn->powerUpActive->activeSelf());
    EXPECT_FALSE(btn->_iconImage->gameObject()->activeSelf());
    Press(POWER_TYPE::HAMMER_ON_GLASS);  // armed already
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 1);
    // The button's size changes over time, so it is compared only after 0.3 s.
    StepSeconds(0.3f, kDt);
    EXPECT_EQ(btn->transform()->AsRect()->sizeDelta(), QZ_PowerBtn::kArmedSize);

    // The glass centre is at y 1.5, so the tap lands at y 1.2, well below the screws at y 2.0.
    TapWorld(glass->transform()->position() + ke::Vec3{0, -0.3f, 0});  // glass between the screws
    // The armed flag drops as soon as the glass is hit, and isSmashing takes over until the swing
    // ends. A press has to be refused in both states, which is why each is tried.
    EXPECT_FALSE(QZ_Global::_hammerActive);
    EXPECT_TRUE(hammer->isSmashing);
    Press(POWER_TYPE::HAMMER_ON_GLASS);  // arming again while it swings does nothing
    EXPECT_FALSE(QZ_Global::_hammerActive);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 1);
    StepSeconds(1.0f, kDt);  // about 1.1 s after the release
    EXPECT_TRUE(target);
    StepSeconds(0.2f, kDt);  // past 1.2 s: shattered
    EXPECT_FALSE(target);
    EXPECT_TRUE(hammer->_hammer->activeSelf());
    // Glass(0) searches again and now finds the lower panel, as the wide one is gone.
    EXPECT_TRUE(Glass(0));  // the other glass stays
    StepSeconds(0.3f, kDt);  // about 1.55 s
    EXPECT_TRUE(hammer->isSmashing);
    EXPECT_TRUE(hammer->_hammer->activeSelf());
    StepSeconds(0.1f, kDt);  // past 1.6 s
    EXPECT_FALSE(hammer->isSmashing);
    EXPECT_FALSE(hammer->_hammer->activeSelf());
    EXPECT_FALSE(btn->powerUpActive->activeSelf());
    EXPECT_TRUE(btn->_iconImage->gameObject()->activeSelf());
    // The icon returns with the end of the swing, but the button needs a little longer to shrink
    // back.
    StepSeconds(0.3f, kDt);
    EXPECT_EQ(btn->transform()->AsRect()->sizeDelta(), QZ_PowerBtn::kNormalSize);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 1);
    // Its screws stay on the board, free to be taken.
    int left = 0;
    for (auto* s : Screws()) left += !s->_clicked;
    // Three screws from each panel: the smash takes the glass and none of its screws.
    EXPECT_EQ(left, 6);
}

TEST_F(PowerUpsTest, AnArmedHammerIgnoresAScrewAnEmptyHoleAndBareTableAndStaysArmed) {
    QZ_StatsData::_HammerOnGlass(2);
    Load(TwoGlasses());
    QZ_PanelController* glass = Glass(0);
    ke::Ref<QZ_PanelController> target = glass;
    QZ_ScrewController* screw = glass->screwList[1].Get();
    ASSERT_NE(screw, nullptr);
    // Saved before the tap, because the screw leaves this place and its transform goes with it.
    const ke::Vec3 hole = screw->transform()->position();
    Tap(screw);  // leaves its hole empty
    StepSeconds(2.0f, kDt);
    ASSERT_TRUE(screw->_clicked);
    Press(POWER_TYPE::HAMMER_ON_GLASS);
    ASSERT_TRUE(QZ_Global::_hammerActive);
    // The rim of a screw, past its hole: the screw is in front of the glass there.
    const ke::Vec3 rim = glass->screwList[0]->transform()->position() + ke::Vec3{0.38f, 0, 0};
    const ke::Vec3 rimScreen = ke::Camera::main()->WorldToScreenPoint(rim);
    // Makes sure the rim really tests the order of things: the screw's collider comes first and
    // the glass is also under the same point. Without both, the tap would pass for the wrong
    // reason.
    const auto under = ke::Input::CollidersAt({rimScreen.x, rimScreen.y});
    ASSERT_GE(under.size(), 2u);
    ASSERT_NE(under[0]->gameObject()->GetComponentInParent<QZ_ScrewController>(), nullptr);
    ASSERT_TRUE(std::find(under.begin(), under.end(), glass->polygonCollider.Get()) != under.end());
    TapWorld(rim);
    TapWorld(hole);                   // through the hole: nothing behind it
    TapWorld({0, -6.5f, 0});          // the bare table
    // Longer than the 1.2 s a smash takes to shatter its glass, so one started by mistake would
    // show in the checks below.
    StepSeconds(2.0f, kDt);
    EXPECT_TRUE(QZ_Global::_hammerActive);
    EXPECT_TRUE(target);
    EXPECT_FALSE(glass->screwList[0]->_clicked);  // no screw is taken while armed
    EXPECT_FALSE(QZ_HammerController::instance->isSmashing);
}

TEST_F(PowerUpsTest, ReleasesOnTheHudNeverSmashTheGlassBeneath) {
    QZ_StatsData::_HammerOnGlass(2);
    QZ_StatsData::_ExtraSlot(2);
    // A wide glass low on the board, reaching under the power-up buttons.
    LevelPlan low;
    // Centred at y -6.8 with a height of 2.4, the glass covers y -8.0 to -5.6 and spans x -5 to 5.
    low.layers = {{PanelPlan{{0, -6.8f}, {10, 2.4f}, 0.4f, 0, {{-4.2f, 0.3f}, {0, 0.3f}, {4.2f, 0.3f}}}}};
    Load(low);
    QZ_PanelController* glass = Glass(0);
    ke::Ref<QZ_PanelController> target = glass;
    Press(POWER_TYPE::HAMMER_ON_GLASS);
    // Confirms that the glass does lie beneath the button. If the layout moved it away, the press
    // below would prove nothing.
    ASSERT_EQ(ke::Input::PickCollider({Btn(POWER_TYPE::EXTRA_SLOT)->_button->transform()->position().x,
                                       Btn(POWER_TYPE::EXTRA_SLOT)->_button->transform()->position().y}),
              glass->polygonCollider.Get());
    Press(POWER_TYPE::EXTRA_SLOT);  // over the glass, but the button's
    StepSeconds(1.5f, kDt);
    EXPECT_TRUE(target);
    EXPECT_TRUE(QZ_Global::_hammerActive);
    // The stock fell from 2 to 1, so the press reached the button and was not simply lost.
    EXPECT_EQ(QZ_StatsData::_ExtraSlot(), 1);
}

TEST_F(PowerUpsTest, ASmashWhoseGlassFellMeanwhileStillEnds) {
    QZ_StatsData::_HammerOnGlass(2);
    Load(TwoGlasses());
    QZ_PanelController* glass = Glass(1);
    Press(POWER_TYPE::HAMMER_ON_GLASS);
    // 0.6 to the right of the centre is midway between the screws at 0 and 1.2, so the tap meets
    // glass.
    TapWorld(glass->transform()->position() + ke::Vec3{0.6f, 0, 0});
    ASSERT_TRUE(QZ_HammerController::instance->isSmashing);
    StepSeconds(0.5f, kDt);
    // About 0.5 s into the swing, before the shatter at 1.2 s, so the hammer's target is gone when
    // its moment comes.
    ke::Destroy(glass->gameObject());
    // Brings the total to about 1.8 s, past the 1.6 s at which a swing ends.
    StepSeconds(1.3f, kDt);
    EXPECT_FALSE(QZ_HammerController::instance->isSmashing);
    EXPECT_FALSE(QZ_HammerController::instance->_hammer->activeSelf());
    EXPECT_TRUE(Btn(POWER_TYPE::HAMMER_ON_GLASS)->_iconImage->gameObject()->activeSelf());
}

TEST_F(PowerUpsTest, TheExtraToolboxBringsTheWaitingBoxForwardAndIsRefusedWithoutOne) {
    QZ_StatsData::_ExtraToolBox(2);
    LevelPlan single;
    single.layers = {{PanelPlan{{0, 0}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}}}};
    Load(single);
    Press(POWER_TYPE::EXTRA_TOOLBOX);  // no box waits behind the only one
    EXPECT_FALSE(QZ_Global::_extraToolBoxActive);
    EXPECT_EQ(QZ_StatsData::_ExtraToolBox(), 2);
    EXPECT_FALSE(Btn(POWER_TYPE::EXTRA_TOOLBOX)->powerUpActive->activeSelf());
    // The refused press left the stock at 2, and the second half goes on from that number.
    UnloadLevel();

    Load(ke::test::NineScrewLevel());
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    // Kept from before the press, since its colour is needed later to choose a screw that belongs
    // in this box.
    QZ_ToolBoxController* waiting = tbm->nextActiveToolBox.Get();
    ASSERT_NE(waiting, nullptr);
    Press(POWER_TYPE::EXTRA_TOOLBOX);
    EXPECT_TRUE(QZ_Global::_extraToolBoxActive);
    EXPECT_EQ(QZ_StatsData::_ExtraToolBox(), 1);
    EXPECT_TRUE(Btn(POWER_TYPE::EXTRA_TOOLBOX)->powerUpActive->activeSelf());
    Press(POWER_TYPE::EXTRA_TOOLBOX);  // already running
    EXPECT_EQ(QZ_StatsData::_ExtraToolBox(), 1);
    // A screw of the waiting box's colour now goes straight into it.
    StepSeconds(1.0f, kDt);
    std::vector<QZ_ScrewController*> hers = ScrewsOfColor(waiting->_ColorType);
    ASSERT_FALSE(hers.empty());
    Tap(hers[0]);
    StepSeconds(2.0f, kDt);
    ASSERT_TRUE(hers[0]->slot);
    // The active box has another colour and is not filled, so without the power-up this screw
    // would have had to park in the row.
    EXPECT_EQ(hers[0]->slot->slotType, SLOT_TYPE::TOOLBOX);
}

TEST_F(PowerUpsTest, AToolboxThatFilledRefusesTheExtraToolbox) {
    QZ_StatsData::_ExtraToolBox(2);
    Load(ke::test::NineScrewLevel());
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    QZ_ToolBoxController* active = tbm->activeToolBox.Get();
    // Taps every screw of the active box's colour, then steps single frames and stops at the first
    // one in which the box is filled. Stepping a fixed time could run on until the next box has
    // replaced it.
    for (auto* s : ScrewsOfColor(active->_ColorType)) {
        Tap(s);
        StepSeconds(0.1f, kDt);
    }
    while (!active->isFilled) StepFrames(1, kDt);
    // The filled box must still be the active one here, or the press would be tested against its
    // successor.
    ASSERT_EQ(tbm->activeToolBox.Get(), active);
    Press(POWER_TYPE::EXTRA_TOOLBOX);
    EXPECT_FALSE(QZ_Global::_extraToolBoxActive);
    EXPECT_EQ(QZ_StatsData::_ExtraToolBox(), 2);
}

TEST_F(PowerUpsTest, FreezeTimeHoldsTheLevelCountdownForTwentySecondsThenItRunsOnFromThere) {
    QZ_StatsData::_FreezeTime(2);
    Load(ke::test::NineScrewLevel(), true);
    QZ_InGameTimer* level = QZ_InGameTimer::instance.Get();
    ASSERT_TRUE(level->timerRunning);
    QZ_PowerBtn* btn = Btn(POWER_TYPE::FREEZE_TIME);
    ASSERT_TRUE(btn->gameObject()->activeInHierarchy());
    Press(POWER_TYPE::FREEZE_TIME);
    EXPECT_TRUE(QZ_Global::_freezeTimeActive);
    EXPECT_EQ(QZ_StatsData::_FreezeTime(), 1);
    EXPECT_FALSE(level->timerRunning);
    // Read right after the press, as the value the countdown must keep throughout the freeze.
    const float held = level->timerRemainingTime;
    RunWall(5.0f);
    EXPECT_EQ(btn->_timer->_timerText->text, "00:15");
    Press(POWER_TYPE::FREEZE_TIME);  // running already
    EXPECT_EQ(QZ_StatsData::_FreezeTime(), 1);
    // 5.0 s and 14.8 s make 19.8 s, just short of the twenty, and the 0.4 s below carries the
    // clock to 20.2 s.
    RunWall(14.8f);
    EXPECT_FLOAT_EQ(level->timerRemainingTime, held);
    EXPECT_TRUE(QZ_Global::_freezeTimeActive);
    RunWall(0.4f);  // the twenty seconds are up
    EXPECT_FALSE(QZ_Global::_freezeTimeActive);
    EXPECT_TRUE(level->timerRunning);
    EXPECT_FALSE(btn->powerUpActive->activeSelf());
    const float resumed = level->timerRemainingTime;
    // The freeze ends about 0.2 s before this reading, and the level's countdown has been running
    // since. The margin covers that and a frame or so.
    EXPECT_NEAR(resumed, held, 0.25f);  // on from where it stopped
    RunWall(1.0f);
    // One second of wall clock takes one second off the countdown, give or take about a frame.
    EXPECT_NEAR(resumed - level->timerRemainingTime, 1.0f, 0.03f);
}

TEST_F(PowerUpsTest, EndingAFreezeEarlyStopsItsCountdownWithoutItsEndEvent) {
    QZ_StatsData::_FreezeTime(2);
    Load(ke::test::NineScrewLevel(), true);
    QZ_PowerBtn* btn = Btn(POWER_TYPE::FREEZE_TIME);
    int ends = 0;
    // Counts the end events, so the test can tell a freeze that was stopped from one that ran out.
    btn->_timer->OnTimerComplete.AddListener([&] { ++ends; });
    Press(POWER_TYPE::FREEZE_TIME);
    RunWall(3.0f);
    QZ_InGame::instance->PowerUpOFF();  // the level is left or restarted
    EXPECT_FALSE(QZ_Global::_freezeTimeActive);
    EXPECT_FALSE(btn->_timer->isActive);
    // With the level's own countdown paused by hand, only a late end of the freeze could set it
    // running again.
    QZ_InGameTimer::instance->PauseTimer();
    // 3 s and 25 s make 28 s, well past the point where the freeze would have run out.
    RunWall(25.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(QZ_InGameTimer::instance->timerRunning);
}

TEST_F(PowerUpsTest, AContinueDuringAFreezeResumesTheFreezeNotTheLevelCountdown) {
    QZ_StatsData::_FreezeTime(2);
    Load(ke::test::NineScrewLevel(), true);
    QZ_PowerBtn* btn = Btn(POWER_TYPE::FREEZE_TIME);
    Press(POWER_TYPE::FREEZE_TIME);
    RunWall(2.0f);
    btn->_timer->PauseTimer();  // as the continue popup holds it
    // Both countdowns stand still at this point, and the active freeze decides which of them goes
    // on.
    QZ_GameManager::instance->Continueed_Playing();
    EXPECT_TRUE(btn->_timer->isActive);
    EXPECT_FALSE(QZ_InGameTimer::instance->timerRunning);
    EXPECT_TRUE(QZ_Global::_freezeTimeActive);
}

TEST_F(PowerUpsTest, AWatchedAdForARowPlaceLeavesAFreezesStoppedCountdownStopped) {
    // The network, the ad fill and the consent answer are all set before the level loads, so that
    // an ad can be fetched in the two seconds after it.
    ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
    ke::SdkSettings settings = ke::Ads::Sdk().settings;
    settings.ads = ke::AdFill::Fill;
    settings.consent = ke::ConsentAnswer::Obtained;
    // The settings are changed in a copy and take effect through this call.
    ke::Ads::Sdk().Configure(settings);
    QZ_StatsData::_FreezeTime(2);
    Load(ke::test::NineScrewLevel(), true);
    StepSeconds(2.0f, kDt);  // the first rewarded ad loads
    Press(POWER_TYPE::FREEZE_TIME);
    ASSERT_TRUE(QZ_Global::_freezeTimeActive);
    // Called directly, not through a tap, since the test is about what follows the ad and not
    // about hitting its button.
    QZ_GenericSlotsManager::instance->slotsAd->Click_Ad();
    StepSeconds(7.0f, kDt);  // the ad plays to its end
    ASSERT_EQ(ke::Ads::Sdk().Showing(), nullptr);
    ASSERT_FALSE(QZ_GenericSlotsManager::instance->slotsAd);  // it was watched
    // The ad's end must not restart the level's countdown while the freeze still holds it.
    EXPECT_FALSE(QZ_InGameTimer::instance->timerRunning);
    // More than twenty seconds of wall clock pass here alone, so the freeze ends whatever time the
    // ad took.
    RunWall(20.2f);  // the freeze's end lets it run again
    EXPECT_TRUE(QZ_InGameTimer::instance->timerRunning);
}

TEST_F(PowerUpsTest, EachUseCountsItsQuestOnceAndARefusedUseNone) {
    // No stock is set here, so the test needs each power-up to start with at least one.
    Load(ke::test::NineScrewLevel(), true);
    for (POWER_TYPE type : {POWER_TYPE::EXTRA_SLOT, POWER_TYPE::EXTRA_TOOLBOX, POWER_TYPE::FREEZE_TIME, POWER_TYPE::HAMMER_ON_GLASS}) {
        Press(type);
        // Short enough that the freeze and the extra toolbox are still running, and the hammer
        // still armed, when they are pressed again.
        StepSeconds(0.3f, kDt);
    }
    // Armed, running, running: refused.
    Press(POWER_TYPE::HAMMER_ON_GLASS);
    Press(POWER_TYPE::EXTRA_TOOLBOX);
    Press(POWER_TYPE::FREEZE_TIME);
    // Reading a type that was never reported gives 0, so a missing report fails here just as a
    // double one does.
    EXPECT_EQ(g_questCounts[QUEST_TYPE::USE_EXTRA_SLOT], 1);
    EXPECT_EQ(g_questCounts[QUEST_TYPE::USE_EXTRA_TOOLBOX], 1);
    EXPECT_EQ(g_questCounts[QUEST_TYPE::USE_FREEZE_TIME], 1);
    EXPECT_EQ(g_questCounts[QUEST_TYPE::USE_HAMMER], 1);
}

}  // namespace
}  // namespace kelvorn
