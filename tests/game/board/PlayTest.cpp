/*
 * Plays two small levels from the first tap to the end, one won and one lost. Each test writes a
 * plan under a level number, loads that same number, taps screws and steps simulated frames of
 * 0.02 s, then reads the outcome from the managers' shared instances. A tapped screw first books a
 * place and occupies it only on arrival, so the checks depend on how much time was stepped.
 */
#include <gtest/gtest.h>

#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/services/AnalyticsManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;

class PlayTest : public ke::test::BoardTest {
protected:
    // Adds each flag as 0 or 1. A place that is booked while its screw is still in flight does not
    // count.
    int Occupied() const {
        int n = 0;
        for (auto& s : QZ_GenericSlotsManager::instance->slotsList) n += s->isOccupied;
        return n;
    }
    bool Logged(EVENT_NAME e) const {
        for (auto& l : ke::Analytics::Sdk().Recent())
            if (l.name == ToString(e)) return true;
        return false;
    }
};

LevelPlan TwoBars() {
    LevelPlan plan;
    // Both bars share one layer. With centres at x -2 and 2 and a width of 3, they cover -3.5 to
    // -0.5 and 0.5 to 3.5, so neither overlaps the other.
    plan.layers = {{PanelPlan{{-2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}, PanelPlan{{2, 0}, {3, 1}, 0.4f, 0, {{-1, 0}, {1, 0}}}}};
    return plan;
}

TEST_F(PlayTest, ScrewArrivesAt1p5sTheRowIsTestedAt1p9sAndTheLevelIsWon) {
    WriteLevel(2, TwoBars());
    LoadLevel(2);
    QZ_ScrewController* lavender = ScrewNamed("Screw_3");
    ASSERT_NE(lavender, nullptr);
    QZ_ToolBoxController* box = QZ_ToolBoxManager::instance->activeToolBox.Get();
    ASSERT_EQ(box->_ColorType, COLOR_TYPE::Lavender);
    Tap(lavender);  // the release is dispatched in the second of the two frames
    ASSERT_TRUE(lavender->_clicked);
    QZ_Slot* place = box->slotsList[0].Get();
    EXPECT_TRUE(place->isBooked);
    EXPECT_FALSE(place->isOccupied);
    // 1.46 s and three more frames make 1.52 s, which brackets the arrival at 1.5 s.
    ke::test::StepSeconds(1.46f, 0.02f);
    EXPECT_FALSE(place->isOccupied);
    ke::test::StepFrames(3, 0.02f);
    EXPECT_TRUE(place->isOccupied);
    EXPECT_TRUE(box->isFilled);
    // The Aqua box comes in 1.1 s after the fill; then the other three fill it.
    ke::test::StepSeconds(1.3f, 0.02f);
    ASSERT_EQ(QZ_ToolBoxManager::instance->activeToolBox->_ColorType, COLOR_TYPE::Aqua);
    // Tapped without a pause, so all three are still in flight when victory is first checked.
    for (const char* name : {"Screw_0", "Screw_1", "Screw_2"}) Tap(ScrewNamed(name));
    EXPECT_FALSE(QZ_ToolBoxManager::instance->VictoryDeclared());
    ke::test::StepSeconds(3.0f, 0.02f);
    EXPECT_TRUE(QZ_ToolBoxManager::instance->VictoryDeclared());
    EXPECT_TRUE(QZ_GameManager::instance->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupVictory->shownCount, 1);
    EXPECT_TRUE(Logged(EVENT_NAME::LEVEL_COMPLETE));
    EXPECT_EQ(Occupied(), 0);
}

TEST_F(PlayTest, AFullRowLosesWithTheContinuePopup) {
    LevelPlan plan;
    plan.layers = {{PanelPlan{{-2.6f, 1.2f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}},
                    PanelPlan{{2.6f, 1.2f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}},
                    PanelPlan{{0, -1.2f}, {3.6f, 1}, 0.4f, 0, {{-1.2f, 0}, {0, 0}, {1.2f, 0}}}}};
    WriteLevel(3, plan);
    LoadLevel(3);
    auto screws = Screws();
    ASSERT_EQ(screws.size(), 9u);
    int parked = 0;
    for (auto* s : screws) {
        // Screws of this colour are left out so that the five taps all end in the row, as the
        // count below confirms.
        if (s->_ColorType == COLOR_TYPE::PaleGreen) continue;
        if (parked == 5) break;
        Tap(s);
        ++parked;
    }
    ke::test::StepSeconds(2.5f, 0.02f);
    EXPECT_EQ(Occupied(), 5);
    EXPECT_TRUE(QZ_GameManager::instance->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->shownCount, 1);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->_reason, GAMEOVER_REASON::NoSlotsLeft);
    EXPECT_TRUE(Logged(EVENT_NAME::LEVEL_FAIL));
}

}  // namespace
}  // namespace kelvorn
