// The move of a tapped screw: validity, destination, the timed flight,
// arrival and re-routing, and the end of the move.
#include <gtest/gtest.h>

#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;
using ke::test::StepFrames;
using ke::test::StepSeconds;

constexpr float kDt = 0.02f;


class MoveTest : public ke::test::BoardTest {
protected:
    std::vector<QZ_Slot*> Row() const {
        std::vector<QZ_Slot*> out;
        for (auto& s : QZ_GenericSlotsManager::instance->slotsList) out.push_back(s.Get());
        return out;
    }
    QZ_ToolBoxController* Active() const { return QZ_ToolBoxManager::instance->activeToolBox.Get(); }
    QZ_ToolBoxController* Waiting() const { return QZ_ToolBoxManager::instance->nextActiveToolBox.Get(); }
};

TEST_F(MoveTest, CoveredScrewsAndAnArmedHammerRefuseTheTap) {
    LevelPlan plan;
    // The upper bar lies over the lower bar's left screw only.
    plan.layers = {{PanelPlan{{0, 0}, {4, 1}, 0.4f, 0, {{-1.5f, 0}, {1.5f, 0}}}},
                   {PanelPlan{{-1.5f, 1.5f}, {1.2f, 3.4f}, 0.4f, 0, {{0, 1.3f}, {0, 0.6f}}}}};
    WriteLevel(2, plan);
    LoadLevel(2);
    QZ_ScrewController* under = ScrewNamed("Screw_0");
    QZ_ScrewController* open = ScrewNamed("Screw_1");
    ASSERT_TRUE(under && open);
    ASSERT_NEAR(under->transform()->position().x, -1.5f, 0.05f);
    Tap(under);
    EXPECT_TRUE(under->_overlap);
    EXPECT_FALSE(under->_clicked);
    QZ_Global::_hammerActive = true;
    Tap(open);
    EXPECT_FALSE(open->_clicked);
    QZ_Global::_hammerActive = false;
    Tap(open);
    EXPECT_TRUE(open->_clicked);
    // Once the bar above is gone, the press finds the screw free.
    QZ_ScrewController* top = ScrewNamed("Screw_2");
    ke::Destroy(top->_panelController->gameObject());
    StepFrames(1, kDt);
    Tap(under);
    EXPECT_FALSE(under->_overlap);
    EXPECT_TRUE(under->_clicked);
}

TEST_F(MoveTest, ASecondTapOnAFlyingScrewDoesNothing) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2);
    QZ_ScrewController* s = ScrewsOfColor(COLOR_TYPE::Aqua).front();
    Tap(s);
    ke::Ref<QZ_Slot> first = s->slot;
    Tap(s);
    EXPECT_TRUE(s->slot == first);
    int booked = 0;
    for (QZ_Slot* p : Row()) booked += p->isBooked;
    EXPECT_EQ(booked, 1);
}

TEST_F(MoveTest, DestinationChoiceTable) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2);
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    ASSERT_EQ(Active()->_ColorType, COLOR_TYPE::PaleGreen);
    ASSERT_EQ(Waiting()->_ColorType, COLOR_TYPE::Lavender);
    QZ_Slot* firstRow = Row().front();
    // A matching normal screw takes the active box's first free normal place.
    EXPECT_EQ(gm->SendValidSlot(COLOR_TYPE::PaleGreen, SCREW_TYPE::NORMAL), Active()->slotsList[0].Get());
    // A star screw with no star place in its box, and any other colour, go to the row.
    EXPECT_EQ(gm->SendValidSlot(COLOR_TYPE::PaleGreen, SCREW_TYPE::STAR), firstRow);
    EXPECT_EQ(gm->SendValidSlot(COLOR_TYPE::Lavender, SCREW_TYPE::NORMAL), firstRow);
    // Under the extra-toolbox power the waiting box takes its colour too.
    QZ_Global::_extraToolBoxActive = true;
    EXPECT_EQ(gm->SendValidSlot(COLOR_TYPE::Lavender, SCREW_TYPE::NORMAL), Waiting()->slotsList[0].Get());
    QZ_Global::_extraToolBoxActive = false;
    // Booked places are skipped; a full row gives none.
    for (QZ_Slot* p : Row()) p->isBooked = true;
    EXPECT_EQ(gm->SendValidSlot(COLOR_TYPE::Aqua, SCREW_TYPE::NORMAL), nullptr);
}

TEST_F(MoveTest, TheRowIsJudgedAtTheEndOfTheMoveNotAtArrival) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2);
    auto others = ScrewsOfColor(COLOR_TYPE::Aqua);
    for (auto* s : ScrewsOfColor(COLOR_TYPE::Lavender)) others.push_back(s);
    for (int i = 0; i < 4; ++i) Tap(others[static_cast<size_t>(i)]);
    StepSeconds(2.0f, kDt);
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    ASSERT_FALSE(gm->isGameOver);
    Tap(others[4]);  // the fifth takes the last place: arrival at 1.5 s, judged at 1.9 s
    StepSeconds(1.6f, kDt);
    int occupied = 0;
    for (QZ_Slot* p : Row()) occupied += p->isOccupied;
    EXPECT_EQ(occupied, 5);
    EXPECT_FALSE(gm->isGameOver);
    StepSeconds(0.4f, kDt);
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->_reason, GAMEOVER_REASON::NoSlotsLeft);
}

TEST_F(MoveTest, APlaceTakenMeanwhileSendsTheScrewOnAndAStrandedScrewWaitsForTheNextPlace) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2);
    auto aqua = ScrewsOfColor(COLOR_TYPE::Aqua);
    Tap(aqua[0]);
    QZ_Slot* booked = aqua[0]->slot.Get();
    ASSERT_EQ(booked, Row()[0]);
    booked->isOccupied = true;  // taken while the screw is in the air
    StepSeconds(1.6f, kDt);  // arrival: a fresh flight starts from where it is
    EXPECT_EQ(aqua[0]->slot.Get(), Row()[1]);
    StepSeconds(1.6f, kDt);
    EXPECT_EQ(aqua[0]->slot.Get(), Row()[1]);
    EXPECT_TRUE(Row()[1]->isOccupied);
    EXPECT_EQ(aqua[0]->transform()->parent(), Row()[1]->transform());

    // Now with nowhere else to go: the screw waits, and takes the first place to come free.
    Tap(aqua[1]);
    QZ_Slot* target = aqua[1]->slot.Get();
    for (QZ_Slot* p : Row())
        if (p != target) p->isBooked = true;
    target->isOccupied = true;
    StepSeconds(1.6f, kDt);
    EXPECT_FALSE(aqua[1]->slot);
    QZ_Slot* freed = Row()[4];
    freed->Reset();
    StepSeconds(0.4f, kDt);  // the stranded screw's own move ends and the row looks again
    EXPECT_EQ(aqua[1]->slot.Get(), freed);
}

TEST_F(MoveTest, ScrewOfTheActiveColourTakesTheToolboxAndThePowerAddsTheWaitingBox) {
    WriteLevel(2, ke::test::NineScrewLevel());
    LoadLevel(2);
    QZ_ScrewController* green = ScrewsOfColor(COLOR_TYPE::PaleGreen).front();
    Tap(green);
    EXPECT_EQ(green->slot.Get(), Active()->slotsList[0].Get());
    QZ_Global::_extraToolBoxActive = true;
    QZ_ScrewController* lavender = ScrewsOfColor(COLOR_TYPE::Lavender).front();
    Tap(lavender);
    EXPECT_EQ(lavender->slot.Get(), Waiting()->slotsList[0].Get());
    QZ_Global::_extraToolBoxActive = false;
}

}  // namespace
}  // namespace kelvorn
