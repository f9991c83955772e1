// Obstacles on screws: placement at set-up, and their per-move and tap rules.
#include <gtest/gtest.h>

#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;
using ke::test::StepSeconds;

constexpr float kDt = 0.02f;

// Twelve screws in one layer, none covered.
LevelPlan Twelve() {
    LevelPlan plan;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            plan.layers.resize(1),
                plan.layers[0].push_back(PanelPlan{{-2.4f + 4.8f * static_cast<float>(col), -1.5f + 3.0f * static_cast<float>(row)},
                                                   {3.6f, 1},
                                                   0.4f,
                                                   0,
                                                   {{-1.2f, 0}, {0, 0}, {1.2f, 0}}});
    return plan;
}

class ObstaclesTest : public ke::test::BoardTest {
protected:
    QZ_ScrewController* At(int position) const { return QZ_ScrewsManager::instance->screwsList[static_cast<size_t>(position)].Get(); }
    // A move: taps a free screw without obstacles that is not one of the keep list.
    void Move(std::initializer_list<QZ_ScrewController*> keep) {
        for (auto* s : Screws()) {
            if (s->_clicked || s->_cover != SCREW_COVER::NONE) continue;
            bool kept = false;
            for (auto* k : keep) kept |= k == s;
            if (kept) continue;
            Tap(s);
            StepSeconds(0.1f, kDt);
            return;
        }
        FAIL() << "no screw left to move";
    }
};

TEST_F(ObstaclesTest, PlacementTakesTheHighestMultiplesInKindOrderOneObstacleAScrew) {
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, Twelve());
    LoadLevel(2);
    EXPECT_EQ(At(9)->_cover, SCREW_COVER::SHUTTER);
    EXPECT_EQ(At(0)->_cover, SCREW_COVER::SHUTTER);
    EXPECT_EQ(At(7)->_cover, SCREW_COVER::ICE);
    EXPECT_EQ(At(11)->_cover, SCREW_COVER::BOMB);
    int covered = 0;
    for (auto* s : Screws()) covered += s->_cover != SCREW_COVER::NONE;
    EXPECT_EQ(covered, 4);
    EXPECT_EQ(QZ_ShutterManager::instance->shutterList.size(), 2u);
    EXPECT_EQ(QZ_IceManager::instance->iceList.size(), 1u);
    EXPECT_EQ(QZ_BombManager::instance->bombList.size(), 1u);
}

TEST_F(ObstaclesTest, AShutterOpensOnTheNextMoveAndIceBreaksAfterThree) {
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    WriteLevel(2, Twelve());
    LoadLevel(2);
    QZ_ScrewController* shuttered = At(9);
    QZ_ScrewController* iced = At(7);
    Tap(shuttered);
    EXPECT_FALSE(shuttered->_clicked);  // closed at the start
    Move({shuttered, iced});
    EXPECT_TRUE(shuttered->_shutterAssigned->isOpen);
    Tap(iced);
    EXPECT_FALSE(iced->_clicked);  // cracked once only
    Move({shuttered, iced});
    EXPECT_FALSE(shuttered->_shutterAssigned->isOpen);
    Move({shuttered, iced});
    EXPECT_TRUE(iced->_iceAssigned->hasBroken);
    EXPECT_TRUE(shuttered->_shutterAssigned->isOpen);
    Tap(shuttered);
    EXPECT_TRUE(shuttered->_clicked);
    Tap(iced);
    EXPECT_TRUE(iced->_clicked);
}

TEST_F(ObstaclesTest, ABombExplodesOnItsSeventhMoveAndTheLevelIsLostASecondLater) {
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, Twelve());
    LoadLevel(2);
    QZ_ScrewController* bombed = At(11);
    QZ_ScrewBomb* bomb = bombed->_bombAssigned.Get();
    ASSERT_NE(bomb, nullptr);
    int counts = 0;
    bomb->counterChanged = [&](int) { ++counts; };
    Move({bombed});  // a tap counts it down once
    EXPECT_EQ(bomb->blastCounter, 6);
    for (int i = 0; i < 5; ++i) QZ_BombManager::instance->Bomb_Tick();
    EXPECT_EQ(bomb->blastCounter, 1);
    EXPECT_TRUE(bombed->gameObject()->activeSelf());
    QZ_BombManager::instance->Bomb_Tick();
    EXPECT_FALSE(bombed->gameObject()->activeSelf());
    EXPECT_FALSE(QZ_GameManager::instance->isGameOver);
    StepSeconds(1.1f, kDt);
    EXPECT_TRUE(QZ_GameManager::instance->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 1);
    EXPECT_GE(counts, 7);
}

}  // namespace
}  // namespace kelvorn
