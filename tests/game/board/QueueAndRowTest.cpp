// The toolbox queue's timing and the extra-toolbox power; the temporary
// row's loss rule, ad place, extra places and sweep.
#include <gtest/gtest.h>

#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_SlotAd.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/QZ_Global.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;
using ke::test::StepFrames;
using ke::test::StepSeconds;

// Fifty steps a second. The waits below are whole numbers of steps, and the timing checks sit a
// step or two on either side of the moment they test.
constexpr float kDt = 0.02f;

// Kept outside the class because the tests hold no pointer to the quest manager that does the
// counting.
int g_toolboxesCounted = 0;

// Takes the quest manager's place and does not call the base method, so no real quest progress is
// made. Other quest types are ignored.
class CountingQuests : public QZ_QuestManager {
public:
    void UpdateProgress(QUEST_TYPE type, int, bool, COLOR_TYPE) override {
        if (type == QUEST_TYPE::TOOLBOX_FILLED) ++g_toolboxesCounted;
    }
};


class QueueAndRowTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp and LoadLevel, so that whatever they build already
        // reports to the counting manager.
        standIns.Use<QZ_QuestManager, CountingQuests>();
        BoardTest::SetUp();
        // The counter outlives a single test, so a count left by the previous one would spoil the
        // totals.
        g_toolboxesCounted = 0;
        WriteLevel(2, ke::test::NineScrewLevel());
        LoadLevel(2);
    }
    QZ_ToolBoxManager* Queue() const { return QZ_ToolBoxManager::instance.Get(); }
    QZ_GenericSlotsManager* Row() const { return QZ_GenericSlotsManager::instance.Get(); }
    // Taps every screw of a colour and waits for the last one to arrive.
    void TakeAll(COLOR_TYPE c) {
        for (auto* s : ScrewsOfColor(c)) Tap(s);
        // 1.46 s is 73 steps. It may end just short of the fill, so a test that needs the exact
        // moment goes on frame by frame until isFilled is set.
        StepSeconds(1.46f, kDt);
    }
};

TEST_F(QueueAndRowTest, AFullBoxLeavesAfter0p6sTheNextTakesScrews1p1sAfterTheFill) {
    QZ_ToolBoxController* green = Queue()->activeToolBox.Get();
    ASSERT_EQ(green->_ColorType, COLOR_TYPE::PaleGreen);
    TakeAll(COLOR_TYPE::PaleGreen);
    // Step until the fill is seen, then time from there.
    int guard = 0;
    while (!green->isFilled && guard++ < 20) StepFrames(1, kDt);
    // The loop gives up after 20 frames (0.4 s), so a box that never fills fails here instead of
    // hanging the run.
    ASSERT_TRUE(green->isFilled);
    // 29 steps, one short of the 0.6 s at which the box starts to leave.
    StepSeconds(0.58f, kDt);
    EXPECT_TRUE(Queue()->activeToolBox.Get() == green);
    ke::Vec3 before = green->transform()->position();
    StepSeconds(0.04f, kDt);
    EXPECT_LT(green->transform()->position().x, before.x);  // leaving towards the end point
    // 0.58 + 0.04 + 0.44 = 1.06 s. The old box is already moving but must stay the active one
    // until 1.1 s.
    StepSeconds(0.44f, kDt);  // 1.06 s after the fill
    EXPECT_EQ(Queue()->activeToolBox->_ColorType, COLOR_TYPE::PaleGreen);
    StepSeconds(0.06f, kDt);  // 1.12 s
    EXPECT_EQ(Queue()->activeToolBox->_ColorType, COLOR_TYPE::Lavender);
    // The box that left is switched off, not destroyed, which is why the pointer can still be read
    // here.
    EXPECT_FALSE(green->gameObject()->activeSelf());
    EXPECT_EQ(g_toolboxesCounted, 1);
}

TEST_F(QueueAndRowTest, TheLastBoxWinsOnce0p85sAfterItsFill) {
    TakeAll(COLOR_TYPE::PaleGreen);
    // Longer than the 1.1 s changeover, so the next box is already taking screws when its colour
    // is tapped. Tapped sooner, they would be parked in the row.
    StepSeconds(1.2f, kDt);
    TakeAll(COLOR_TYPE::Lavender);
    StepSeconds(1.2f, kDt);
    TakeAll(COLOR_TYPE::Aqua);
    QZ_ToolBoxController* aqua = Queue()->activeToolBox.Get();
    int guard = 0;
    while (!aqua->isFilled && guard++ < 20) StepFrames(1, kDt);
    ASSERT_TRUE(aqua->isFilled);
    // 0.80 s is still before the 0.85 s mark, and the next 0.08 s brings it to 0.88 s, just past
    // it.
    StepSeconds(0.8f, kDt);
    EXPECT_FALSE(Queue()->VictoryDeclared());
    StepSeconds(0.08f, kDt);
    EXPECT_TRUE(Queue()->VictoryDeclared());
    // Leaves time for a second declaration to happen, which would show up as a shownCount of 2.
    StepSeconds(2.0f, kDt);
    EXPECT_EQ(QZ_Commons::instance->popupVictory->shownCount, 1);
    EXPECT_EQ(g_toolboxesCounted, 3);
}

TEST_F(QueueAndRowTest, PowerIsRefusedWithAFullBoxAndMovesTwoBoxesSideBySide) {
    QZ_ToolBoxManager* q = Queue();
    QZ_ToolBoxController* green = q->activeToolBox.Get();
    QZ_ToolBoxController* lavender = q->nextActiveToolBox.Get();
    // Sets the flag by hand, without any screws, to test the refusal by itself. It is taken back
    // before the call that must succeed.
    green->isFilled = true;
    EXPECT_FALSE(q->SetPowered());
    green->isFilled = false;
    ASSERT_TRUE(q->SetPowered());
    // The test raises this flag itself once SetPowered has accepted. The queue clears it when the
    // pair has left, as checked further down.
    QZ_Global::_extraToolBoxActive = true;
    StepSeconds(0.6f, kDt);
    // The active box goes to poweredPoint2 and the next one to poweredPoint1, not the other way
    // round.
    EXPECT_NEAR(green->transform()->position().x, q->poweredPoint2->position().x, 1e-3);
    EXPECT_NEAR(lavender->transform()->position().x, q->poweredPoint1->position().x, 1e-3);
    // The first box filled waits for its partner; then both leave and the queue moves on by two.
    TakeAll(COLOR_TYPE::PaleGreen);
    // Well past the 0.6 s after which a single full box would leave, so an unchanged position
    // shows that it is waiting for its partner.
    StepSeconds(1.0f, kDt);
    EXPECT_TRUE(green->isFilled);
    EXPECT_TRUE(green->gameObject()->activeSelf());
    EXPECT_NEAR(green->transform()->position().x, q->poweredPoint2->position().x, 1e-3);
    TakeAll(COLOR_TYPE::Lavender);
    StepSeconds(1.5f, kDt);
    EXPECT_FALSE(QZ_Global::_extraToolBoxActive);
    EXPECT_FALSE(green->gameObject()->activeSelf());
    EXPECT_FALSE(lavender->gameObject()->activeSelf());
    // Both boxes of the pair are used up, so the third colour becomes active and the count rises
    // by two.
    EXPECT_EQ(q->activeToolBox->_ColorType, COLOR_TYPE::Aqua);
    EXPECT_EQ(g_toolboxesCounted, 2);
}

TEST_F(QueueAndRowTest, BookedPlacesCountAsFreeAndTheAdPlaceShowsWithOneFreePlace) {
    QZ_GenericSlotsManager* row = Row();
    QZ_SlotAd* ad = row->slotsAd.Get();
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->gameObject()->activeSelf());
    // Occupies places by flag alone, without screws. UpdateCounter works from the flags, so it has
    // to be called after each change.
    for (int i = 0; i < 3; ++i) row->slotsList[static_cast<size_t>(i)]->isOccupied = true;
    row->UpdateCounter();
    EXPECT_FALSE(ad->gameObject()->activeSelf());
    // Four of the five places are taken. Two free places kept the ad place hidden, and one brings
    // it up.
    row->slotsList[3]->isOccupied = true;
    row->UpdateCounter();
    EXPECT_TRUE(ad->gameObject()->activeSelf());
    row->slotsList[4]->isBooked = true;  // a screw on its way: still free
    row->UpdateCounter();
    EXPECT_FALSE(QZ_GameManager::instance->isGameOver);
    // The place is now both booked and occupied. Occupied decides: no place is free, and the level
    // is lost.
    row->slotsList[4]->isOccupied = true;
    row->UpdateCounter();
    EXPECT_TRUE(QZ_GameManager::instance->isGameOver);
}

TEST_F(QueueAndRowTest, ExtraPlacesJoinTheRowAndTheAdPlaceWalksThenGoes) {
    QZ_GenericSlotsManager* row = Row();
    // A Ref and not a plain pointer, because the ad place is destroyed further down and the Ref
    // then tests as empty.
    ke::Ref<QZ_SlotAd> ad = row->slotsAd;
    // Read before the first click. The ad place must move to where the second extra place stands
    // once the first one is in use.
    ke::Vec3 second = row->tempSlotList[1]->transform()->position();
    EXPECT_TRUE(row->Click_AddSlot());
    EXPECT_EQ(row->slotsList.size(), 6u);
    EXPECT_TRUE(row->slotsList[5]->gameObject()->activeSelf());
    EXPECT_NEAR(ad->transform()->position().x, second.x, 1e-4);
    EXPECT_TRUE(row->Click_AddSlot());
    EXPECT_EQ(row->slotsList.size(), 7u);
    EXPECT_FALSE(ad);
    // Both extra places are in the row by now (5 + 2 = 7), so a third click is refused.
    EXPECT_FALSE(row->Click_AddSlot());
    // Three calls add two places between them, taking the row from 7 to 9. The surplus call
    // changes nothing.
    row->Click_PreSlots();
    row->Click_PreSlots();
    row->Click_PreSlots();
    EXPECT_EQ(row->slotsList.size(), 9u);
}

TEST_F(QueueAndRowTest, TheSweepSendsParkedScrewsOfTheActiveColourOnlyWhileTheLevelRuns) {
    auto lavender = ScrewsOfColor(COLOR_TYPE::Lavender);
    Tap(lavender[0]);  // PaleGreen is active: parked in the row
    StepSeconds(2.0f, kDt);
    QZ_Slot* parked = Row()->slotsList[0].Get();
    ASSERT_TRUE(parked->isOccupied);
    TakeAll(COLOR_TYPE::PaleGreen);
    // The Lavender box arrives and sweeps the parked screw into itself.
    StepSeconds(1.5f, kDt);
    EXPECT_EQ(Queue()->activeToolBox->_ColorType, COLOR_TYPE::Lavender);
    EXPECT_FALSE(parked->isOccupied);
    // The swept screw must land in the first place of the box, and its slot pointer must follow
    // it.
    EXPECT_EQ(lavender[0]->slot.Get(), Queue()->activeToolBox->slotsList[0].Get());
    // While the level is over, nothing is swept, not even into the box of its colour.
    Tap(ScrewsOfColor(COLOR_TYPE::Aqua)[0]);
    StepSeconds(2.0f, kDt);
    // Asks the screw for its place instead of assuming an index in the row.
    QZ_Slot* aquaPlace = ScrewsOfColor(COLOR_TYPE::Aqua)[0]->slot.Get();
    ASSERT_TRUE(aquaPlace->isOccupied);
    QZ_ToolBoxController* lavenderBox = Queue()->activeToolBox.Get();
    Tap(lavender[1]);
    Tap(lavender[2]);
    // The sweep has already brought one Lavender screw, so these two taps complete the box. The
    // guard allows 100 frames, or 2 s.
    for (int guard = 0; !lavenderBox->isFilled && guard < 100; ++guard) StepFrames(1, kDt);
    ASSERT_TRUE(lavenderBox->isFilled);
    // Raised only after the fill. The changeover still runs while the level is over, and just the
    // sweep is held back.
    QZ_GameManager::instance->isGameOver = true;
    StepSeconds(1.5f, kDt);  // the Aqua box comes in
    ASSERT_EQ(Queue()->activeToolBox->_ColorType, COLOR_TYPE::Aqua);
    // The active box now matches the parked screw's colour, so isGameOver is the one thing that
    // can stop this call.
    QZ_GameManager::instance->SendScrewsFromTempSlots();
    EXPECT_TRUE(aquaPlace->isOccupied);
    QZ_GameManager::instance->isGameOver = false;
    // The same call with the flag down frees the place at once, with no frame stepped in between.
    QZ_GameManager::instance->SendScrewsFromTempSlots();
    EXPECT_FALSE(aquaPlace->isOccupied);
}

}  // namespace
}  // namespace kelvorn
