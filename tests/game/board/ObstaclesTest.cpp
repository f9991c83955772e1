// Obstacles on screws: placement at set-up, and their per-move and tap rules.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_RopeManager.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;
using ke::test::StepSeconds;

// Checks where obstacles land when a level is set up and how they change as the player moves.
// Placement goes kind by kind, each walking down its own series of indices and skipping screws
// that are already taken, so the feature flags set before a load fix the whole layout. Later each
// counted move advances the obstacles on uncovered screws: shutters toggle, ice cracks, bombs
// count down. A blast hides its screw at once but loses the level a second later, and the last
// tests look into that gap.
constexpr float kDt = 0.02f;

// Forty screws in two layers side by side, twenty each, none covered.
LevelPlan Forty() {
    // Each layer holds five rows of four, at y 3.2, 1.6, 0, -1.6 and -3.2. The panels are 4.6 wide
    // and centred at x -2.6 and 2.6, so they span -4.9 to -0.3 and 0.3 to 4.9. The gap of 0.6
    // keeps the upper layer off the lower one.
    LevelPlan plan;
    const std::vector<ke::Vec2> four{{-1.65f, 0}, {-0.55f, 0}, {0.55f, 0}, {1.65f, 0}};
    plan.layers.resize(2);
    for (int layer = 0; layer < 2; ++layer)
        for (int row = 0; row < 5; ++row)
            plan.layers[static_cast<size_t>(layer)].push_back(
                PanelPlan{{layer == 0 ? -2.6f : 2.6f, 3.2f - 1.6f * static_cast<float>(row)}, {4.6f, 1}, 0.4f, 0, four});
    return plan;
}

class ObstaclesTest : public ke::test::BoardTest {
protected:
    // The position is the index in the manager's list of all screws, the same number that
    // placement counts by. It differs from a screw's index within its layer, which the rope test
    // uses.
    QZ_ScrewController* At(int position) const { return QZ_ScrewsManager::instance->screwsList[static_cast<size_t>(position)].Get(); }
    // A move: taps a free screw without obstacles that is not one of the keep list.
    void Move(std::initializer_list<QZ_ScrewController*> keep) {
        // Brings the _overlap flags up to date before they are read below; the board may have
        // changed since the last tap.
        QZ_ScrewsManager::instance->ScrewActivation();
        for (auto* s : Screws()) {
            // Any cover rules a screw out, bombs included, so a move never takes the obstacle it
            // is meant to advance. The keep list is for screws that lose their cover during a
            // test, such as one whose ice breaks.
            if (s->_clicked || s->_cover != SCREW_COVER::NONE || s->_overlap) continue;
            bool kept = false;
            for (auto* k : keep) kept |= k == s;
            if (kept) continue;
            Tap(s);
            // Enough for the tap to be counted, but not for the screw to arrive; the next move may
            // start while this one is still flying.
            StepSeconds(0.1f, kDt);
            return;
        }
        // FAIL leaves this helper alone and not the calling test, which runs on with its state one
        // move short.
        FAIL() << "no screw left to move";
    }
};

// With twelve screws, shutters take the multiples of 9, which are 9 and 0. Ice wants 7 and 0 and
// bombs want 11 and 0, but 0 is already gone, so each gets one. That makes four covered screws.
TEST_F(ObstaclesTest, PlacementTakesTheHighestMultiplesInKindOrderOneObstacleAScrew) {
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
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

// Each row switches on a set of kinds and gives the indices each must take, from the highest down.
// Shutters use multiples of 9, ice of 7, bombs of 11 up to three, locks and keys neighbouring
// multiples of 3. In the last row the earlier kinds leave just two such pairs with both ends free,
// 15 with 12 and 6 with 3.
TEST_F(ObstaclesTest, PlacementOnFortyScrewsFollowsTheKindOrderAndEachKindsWalk) {
    using V = std::vector<int>;
    struct Case {
        const char* what;
        bool shutter, ice, bomb, lockKey;
        V shutters, ices, bombs, locks, keys;
    } cases[] = {
        {"shutters alone", true, false, false, false, {36, 27, 18, 9, 0}, {}, {}, {}, {}},
        {"ice alone", false, true, false, false, {}, {35, 28, 21, 14, 7, 0}, {}, {}, {}},
        {"bombs stop at three", false, false, true, false, {}, {}, {33, 22, 11}, {}, {}},
        {"the earlier kind keeps a shared index", true, true, true, false, {36, 27, 18, 9, 0}, {35, 28, 21, 14, 7},
         {33, 22, 11}, {}, {}},
        {"locks and keys alone", false, false, false, true, {}, {}, {}, {39, 33, 27, 21, 15, 9}, {36, 30, 24, 18, 12, 6}},
        {"locks and keys only on free pairs", true, true, true, true, {36, 27, 18, 9, 0}, {35, 28, 21, 14, 7},
         {33, 22, 11}, {15, 6}, {12, 3}},
    };
    // One level serves all the cases; what differs between the loads is the flags.
    WriteLevel(2, Forty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the flags of the table are written for each case, the false ones too, since a flag
        // left on by the case before would add its obstacles to this one.
        QZ_StatsData::_Feature_Shutter(c.shutter);
        QZ_StatsData::_Feature_Ice(c.ice);
        QZ_StatsData::_Feature_Bombo(c.bomb);
        QZ_StatsData::_Feature_LockKey(c.lockKey);
        LoadLevel(2);
        ASSERT_EQ(QZ_ScrewsManager::instance->screwsList.size(), 40u);
        V shutters, ices, bombs, locks, keys;
        // Runs downwards so that the collected lists come out in the table's order and can be
        // compared as they are.
        for (int i = 39; i >= 0; --i) {
            QZ_ScrewController* s = At(i);
            switch (s->_cover) {
                case SCREW_COVER::SHUTTER: shutters.push_back(i); EXPECT_TRUE(s->_shutterAssigned); break;
                case SCREW_COVER::ICE: ices.push_back(i); EXPECT_TRUE(s->_iceAssigned); break;
                case SCREW_COVER::BOMB: bombs.push_back(i); EXPECT_TRUE(s->_bombAssigned); break;
                case SCREW_COVER::LOCK: locks.push_back(i); EXPECT_TRUE(s->_lockAssigned); break;
                case SCREW_COVER::KEY: keys.push_back(i); EXPECT_TRUE(s->_keyAssigned); break;
                default: break;
            }
            // The cover names a single kind, so it could hide a second obstacle linked to the same
            // screw. Counting the links themselves catches that; the double negation turns each
            // one into 0 or 1.
            int links = !!s->_shutterAssigned + !!s->_iceAssigned + !!s->_bombAssigned + !!s->_lockAssigned + !!s->_keyAssigned;
            EXPECT_LE(links, 1) << "screw " << i;
        }
        EXPECT_EQ(shutters, c.shutters);
        EXPECT_EQ(ices, c.ices);
        EXPECT_EQ(bombs, c.bombs);
        EXPECT_EQ(locks, c.locks);
        EXPECT_EQ(keys, c.keys);
        // Takes the board down before the next case loads the same level number again.
        UnloadLevel();
    }
}

TEST_F(ObstaclesTest, RopesPairEachLayersOwnScrewsFiveApartFromItsLastAndOnlyFreeOnes) {
    WriteLevel(2, Forty());
    // The first run has ropes alone and fixed pairs. In the second, other kinds take screws first
    // and may break up a pair, so just the shape of each remaining rope is checked, not how many
    // there are.
    for (bool others : {false, true}) {
        SCOPED_TRACE(others ? "after the other kinds" : "ropes alone");
        QZ_StatsData::_Feature_Shutter(others);
        QZ_StatsData::_Feature_Ice(others);
        QZ_StatsData::_Feature_Bombo(others);
        QZ_StatsData::_Feature_Rope(true);
        LoadLevel(2);
        size_t ropes = 0;
        for (const auto& l : QZ_LayersManager::instance->layersList) {
            const auto& list = l->screwControllers;
            ASSERT_EQ(list.size(), 20u);
            // The walk visits 19, 14, 9 and 4: free pairs (19, 14) and (9, 4).
            for (int i : {19, 9}) {
                QZ_ScrewController* hi = list[static_cast<size_t>(i)].Get();
                QZ_ScrewController* lo = list[static_cast<size_t>(i - 5)].Get();
                bool tied = hi->_cover == SCREW_COVER::ROPE;
                if (!others) {
                    EXPECT_TRUE(tied) << i;
                }
                if (tied) {
                    ++ropes;
                    ASSERT_TRUE(hi->_ropeAssigned);
                    // Both ends must point at the same rope object, and the one with the higher
                    // index is the rope's first screw.
                    EXPECT_EQ(hi->_ropeAssigned.Get(), lo->_ropeAssigned.Get());
                    EXPECT_EQ(hi->_ropeAssigned->_screw1.Get(), hi);
                }
            }
            int tiedCount = 0;
            for (const auto& s : list) tiedCount += s->_cover == SCREW_COVER::ROPE;
            // A rope that held one screw of this layer and one of another would leave an odd
            // number here.
            EXPECT_EQ(tiedCount % 2, 0);
        }
        // The counter saw just the ropes that start at 19 or 9, so a match with the manager's list
        // shows that none starts elsewhere.
        EXPECT_EQ(QZ_RopeManager::instance->ropesList.size(), ropes);
        if (!others) {
            // Two pairs in each of the two layers.
            EXPECT_EQ(ropes, 4u);
        }
        UnloadLevel();
    }
}

TEST_F(ObstaclesTest, AShutterOpensOnTheNextMoveAndIceBreaksAfterThree) {
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_ScrewController* shuttered = At(9);
    QZ_ScrewController* iced = At(7);
    // A refused tap is no move. Had this one toggled the shutter, the move that follows would have
    // closed it again instead of opening it.
    Tap(shuttered);
    EXPECT_FALSE(shuttered->_clicked);  // closed at the start
    Move({shuttered, iced});
    EXPECT_TRUE(shuttered->_shutterAssigned->isOpen);
    Tap(iced);
    EXPECT_FALSE(iced->_clicked);  // cracked once only
    // The second move closes the shutter and cracks the ice again; the third opens the one and
    // breaks the other. An odd number of moves therefore leaves a shutter open.
    Move({shuttered, iced});
    EXPECT_FALSE(shuttered->_shutterAssigned->isOpen);
    Move({shuttered, iced});
    EXPECT_TRUE(iced->_iceAssigned->hasBroken);
    EXPECT_TRUE(shuttered->_shutterAssigned->isOpen);
    // Tapped while open, with no move in between, because the next counted move would close it.
    Tap(shuttered);
    EXPECT_TRUE(shuttered->_clicked);
    Tap(iced);
    EXPECT_TRUE(iced->_clicked);
}

TEST_F(ObstaclesTest, ABombExplodesOnItsSeventhMoveAndTheLevelIsLostASecondLater) {
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_ScrewController* bombed = At(11);
    QZ_ScrewBomb* bomb = bombed->_bombAssigned.Get();
    ASSERT_NE(bomb, nullptr);
    int counts = 0;
    // Counts the calls of the hook; the check at the end asks for at least one for each of the
    // seven steps from 7 to 0.
    bomb->counterChanged = [&](int) { ++counts; };
    Move({bombed});  // a tap counts it down once
    EXPECT_EQ(bomb->blastCounter, 6);
    // The remaining steps are ticked directly, without taking screws. The row for unplaced screws
    // has five places, so that many real takes could lose the level for another reason first.
    for (int i = 0; i < 5; ++i) QZ_BombManager::instance->Bomb_Tick();
    EXPECT_EQ(bomb->blastCounter, 1);
    EXPECT_TRUE(bombed->gameObject()->activeSelf());
    QZ_BombManager::instance->Bomb_Tick();
    // The bombed screw is hidden in the very tick of the blast, while the loss still waits for its
    // second.
    EXPECT_FALSE(bombed->gameObject()->activeSelf());
    EXPECT_FALSE(QZ_GameManager::instance->isGameOver);
    StepSeconds(1.1f, kDt);
    EXPECT_TRUE(QZ_GameManager::instance->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 1);
    EXPECT_GE(counts, 7);
}

TEST_F(ObstaclesTest, OnlyObstaclesOnUncoveredScrewsAdvanceAndTheTakenScrewsShutterIsHidden) {
    // Two rows of four under one wide panel of the upper layer, a free row of
    // four, and the upper panel's own screw: thirteen screws.
    const std::vector<ke::Vec2> four{{-1.65f, 0}, {-0.55f, 0}, {0.55f, 0}, {1.65f, 0}};
    LevelPlan plan;
    // Every screw of the first two rows lies under the upper panel, which spans x -4.5 to 0.5 and
    // y -1.9 to 1.9. The third row at y -4.5 is well clear of it.
    plan.layers = {{PanelPlan{{-2, 1.2f}, {4.6f, 1}, 0.4f, 0, four}, PanelPlan{{-2, -1.2f}, {4.6f, 1}, 0.4f, 0, four},
                    PanelPlan{{2.4f, -4.5f}, {4.6f, 1}, 0.4f, 0, four}},
                   {PanelPlan{{-2, 0}, {5, 3.8f}, 0.4f, 0, {{0, 0}}}}};
    WriteLevel(2, plan);
    // Each kind alone: index 0 lies under the cover, its other one in the free row.
    QZ_StatsData::_Feature_Bombo(true);
    LoadLevel(2);
    // The _overlap flags are needed to tell the two bombs apart, so they are refreshed first.
    QZ_ScrewsManager::instance->ScrewActivation();
    QZ_ScrewBomb *openBomb = nullptr, *coveredBomb = nullptr;
    // The conditional chooses which pointer to set. If both bombs were on the same side, the other
    // pointer would stay null and the assertion after the loop would stop the test.
    for (const auto& b : QZ_BombManager::instance->bombList) (b->_screwAssigned->_overlap ? coveredBomb : openBomb) = b.Get();
    ASSERT_TRUE(openBomb && coveredBomb);
    EXPECT_FALSE(coveredBomb->_wickSparks->gameObject()->activeSelf());
    EXPECT_TRUE(openBomb->_wickSparks->gameObject()->activeSelf());
    Move({});
    Move({});
    Move({});
    // Three moves take the open bomb from 7 to 4, while the covered one has not started to count.
    EXPECT_EQ(openBomb->blastCounter, 4);
    EXPECT_EQ(coveredBomb->blastCounter, 7);
    UnloadLevel();

    // The same level is loaded again with the flags changed over, so that index 0 goes to a
    // shutter this time and not to a bomb.
    QZ_StatsData::_Feature_Bombo(false);
    QZ_StatsData::_Feature_Shutter(true);
    LoadLevel(2);
    QZ_ScrewsManager::instance->ScrewActivation();
    QZ_ScrewShutter *openShutter = nullptr, *coveredShutter = nullptr;
    for (const auto& sh : QZ_ShutterManager::instance->shutterList)
        (sh->_screwAssigned->_overlap ? coveredShutter : openShutter) = sh.Get();
    ASSERT_TRUE(openShutter && coveredShutter);
    Move({});
    Move({});
    Move({});
    EXPECT_TRUE(openShutter->isOpen);  // open, closed, open
    EXPECT_FALSE(coveredShutter->isOpen);
    // Its own move takes the screw under the open shutter: hidden, not closed.
    QZ_ScrewController* under = openShutter->_screwAssigned.Get();
    // This tap is the fourth move. It would close an open shutter, but a shutter whose screw has
    // just been taken is marked used and hidden and keeps isOpen as it was.
    Tap(under);
    ASSERT_TRUE(under->_clicked);
    EXPECT_TRUE(openShutter->hasUsed);
    EXPECT_TRUE(openShutter->isOpen);
    EXPECT_FALSE(openShutter->gameObject()->activeSelf());
    EXPECT_FALSE(coveredShutter->isOpen);
}

// Ticks the level's first bomb down to its blast.
QZ_ScrewBomb* BlowUpFirstBomb() {
    // Needs a level with at least one bomb. The pointer is taken before the blast and stays usable
    // after it, since the blast hides the screw but leaves the bomb's fields to be read. The loop
    // ends at the blast or at a counter of zero, whichever comes first.
    QZ_ScrewBomb* bomb = QZ_BombManager::instance->bombList[0].Get();
    while (!bomb->hasExploded && bomb->blastCounter > 0) QZ_BombManager::instance->Bomb_Tick();
    return bomb;
}

TEST_F(ObstaclesTest, ABlownUpBombIsSpentAndRaisesOneLoss) {
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_ScrewBomb* bomb = BlowUpFirstBomb();
    ASSERT_TRUE(bomb->hasExploded);
    // Ticked both through the manager and directly: the counter must not go below zero, nor a
    // second loss be set going, by either way in.
    QZ_BombManager::instance->Bomb_Tick();
    bomb->Bomb_Tick();
    EXPECT_EQ(bomb->blastCounter, 0);
    StepSeconds(1.1f, kDt);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 1);
    QZ_GameManager::instance->isGameOver = false;  // were a second blast queued, it would show again
    StepSeconds(2.0f, kDt);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 1);
}

TEST_F(ObstaclesTest, TheLossAfterABlastDiesWithItsLevel) {
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    BlowUpFirstBomb();
    StepSeconds(0.4f, kDt);
    // At 0.4 s the loss is still pending. It must go with the old level, or it would strike the
    // new one about 0.6 s later.
    UnloadLevel();  // a restart within the second
    LoadLevel(2);
    // Runs past the moment at which the old loss was due, so that a leftover would show itself in
    // the checks below.
    StepSeconds(1.5f, kDt);
    EXPECT_FALSE(QZ_GameManager::instance->isGameOver);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 0);
    EXPECT_FALSE(QZ_GameManager::instance->lostByBomb);
}

TEST_F(ObstaclesTest, AnyLossInTheSecondAfterABlastGoesToTheDefeatPopup) {
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    BlowUpFirstBomb();
    StepSeconds(0.3f, kDt);
    // A full row would normally bring up the continue popup. After a blast the level is already
    // lost to the bomb, so this loss too must lead straight to defeat.
    QZ_GameManager::instance->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);  // the row filled meanwhile
    // By now 1.3 s have passed since the blast and its own loss has come due as well; the defeat
    // popup must still have been shown just once.
    StepSeconds(1.0f, kDt);
    EXPECT_EQ(QZ_Commons::instance->popupContinue->shownCount, 0);
    EXPECT_EQ(QZ_Commons::instance->popupDefeat->shownCount, 1);
}

}  // namespace
}  // namespace kelvorn
