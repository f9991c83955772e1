// Ropes, locks and keys: the pair's timed take, the key's flight to a lock,
// the lock's opening, and the toasts when a link cannot act.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_LockKeyManager.h"
#include "game/board/QZ_RopeManager.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;
using ke::test::StepSeconds;

// Checks the obstacles that tie two screws together, by tapping screws on small levels and looking
// at the board just before and just after each timed step. A tap on a roped screw takes both
// screws, one after the other, but counts as one move; a tap on a key's screw takes that screw and
// sends the key to a lock elsewhere. When the other end is covered, the tap does nothing but show
// a toast. Feature flags must be set before the load, because the obstacles are placed during it.
constexpr float kDt = 0.02f;

// Seven screws in the bottom layer (one rope: its screws 6 and 1), and one
// panel of a higher layer lying over screw 1 only.
LevelPlan SevenWithTheSecondCovered() {
    LevelPlan plan;
    // Screw places are offsets from the panel's centre, so screw 1 lies at -2 - 0.55 = -2.55, 0.
    // The upper panel, centred at -2.55, 0.9 and 1.2 by 2.4 in size, spans x from -3.15 to -1.95
    // and y from -0.3 to 2.1. Its neighbours at x -3.65 and -1.45 stay 0.5 clear of it.
    plan.layers = {{PanelPlan{{-2, 0}, {4.6f, 1}, 0.4f, 0, {{-1.65f, 0}, {-0.55f, 0}, {0.55f, 0}, {1.65f, 0}}},
                    PanelPlan{{2.6f, -2.5f}, {3.6f, 1}, 0.4f, 0, {{-1.1f, 0}, {0, 0}, {1.1f, 0}}}},
                   {PanelPlan{{-2.55f, 0.9f}, {1.2f, 2.4f}, 0.3f, 0, {{0, 0.7f}}}}};
    return plan;
}

class LinkedObstaclesTest : public ke::test::BoardTest {
protected:
    // Compares the whole text, and passes over a toast that has no text component.
    bool ToastShown(const std::string& text) const {
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) return true;
        return false;
    }
    // Gives null when no rope was placed, so a test can stop on its assertion instead of indexing
    // an empty list.
    QZ_ScrewRope* FirstRope() const {
        auto& ropes = QZ_RopeManager::instance->ropesList;
        return ropes.empty() ? nullptr : ropes[0].Get();
    }
};

TEST_F(LinkedObstaclesTest, ARopeTakesTheTappedScrewFirstAndThePartnerAFifthOfASecondLaterAsOneMove) {
    QZ_StatsData::_Feature_Rope(true);
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_ScrewRope* rope = FirstRope();
    ASSERT_NE(rope, nullptr);
    // Without shutters in the level, both indices that bombs look for among twelve screws, 11 and
    // 0, are open to them. The first serves as the move counter of this test.
    ASSERT_EQ(QZ_BombManager::instance->bombList.size(), 2u);
    QZ_ScrewBomb* bomb = QZ_BombManager::instance->bombList[0].Get();
    // Both ends are noted before the tap, because the tap may swap _screw1 and _screw2 so that
    // _screw1 is the one to leave first. The test taps the second end to make that swap happen.
    QZ_ScrewController* placedFirst = rope->_screw1.Get();
    QZ_ScrewController* tapped = rope->_screw2.Get();
    Tap(tapped);
    EXPECT_EQ(rope->_screw1.Get(), tapped);  // the tapped one goes first
    // The flag marks the partner as leaving through the rope; it is cleared once the partner has
    // been taken.
    EXPECT_TRUE(placedFirst->isConnectMove);
    // The checks come in pairs around each deadline: 0.18 and 0.22 s for the first take at 0.2,
    // then 0.38 and 0.42 s for the partner at 0.4. Each leaves one frame of margin on both sides.
    StepSeconds(0.18f, kDt);  // after the release
    EXPECT_FALSE(tapped->_clicked);
    StepSeconds(0.04f, kDt);  // 0.22 s
    EXPECT_TRUE(tapped->_clicked);
    EXPECT_EQ(tapped->_cover, SCREW_COVER::NONE);
    EXPECT_FALSE(placedFirst->_clicked);
    // The bomb starts at 7, so 6 means that one move has been counted, and it is counted with the
    // first take.
    EXPECT_EQ(bomb->blastCounter, 6);
    StepSeconds(0.16f, kDt);  // 0.38 s
    EXPECT_FALSE(placedFirst->_clicked);
    StepSeconds(0.04f, kDt);  // 0.42 s
    EXPECT_TRUE(placedFirst->_clicked);
    EXPECT_EQ(placedFirst->_cover, SCREW_COVER::NONE);
    EXPECT_FALSE(placedFirst->isConnectMove);
    EXPECT_EQ(bomb->blastCounter, 6);  // the partner's take is no move
    EXPECT_TRUE(rope->handle1);
    StepSeconds(0.1f, kDt);  // 0.52 s: the rope breaks
    EXPECT_FALSE(rope->handle1);
    EXPECT_FALSE(rope->handle2);
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    ke::Ref<QZ_ScrewRope> kept = rope;
    // A broken rope has lost its handles but stays as an object for about five more seconds, so
    // its presence does not mean that two screws are still tied.
    StepSeconds(4.9f, kDt);
    EXPECT_TRUE(kept);
    StepSeconds(0.2f, kDt);  // 5.5 s: gone
    EXPECT_FALSE(kept);
}

TEST_F(LinkedObstaclesTest, ASecondTapOnATiedScrewWhileThePairLeavesIsIgnored) {
    QZ_StatsData::_Feature_Rope(true);
    QZ_StatsData::_Feature_Bombo(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_ScrewRope* rope = FirstRope();
    ASSERT_NE(rope, nullptr);
    QZ_ScrewBomb* bomb = QZ_BombManager::instance->bombList[0].Get();
    QZ_ScrewController* a = rope->_screw1.Get();
    QZ_ScrewController* b = rope->_screw2.Get();
    Tap(a);
    // The partner is tapped while its own timed take is pending. Were this tap taken as a move of
    // its own, the bomb below would show 5 instead of 6.
    Tap(b);  // within the first 0.2 s
    StepSeconds(1.0f, kDt);
    EXPECT_TRUE(a->_clicked);
    EXPECT_TRUE(b->_clicked);
    EXPECT_EQ(bomb->blastCounter, 6);  // still one move
    EXPECT_FALSE(a->isConnectMove);
    EXPECT_FALSE(b->isConnectMove);
}

TEST_F(LinkedObstaclesTest, ARopeWhosePartnerIsCoveredShowsTheToastAndTakesNeither) {
    QZ_StatsData::_Feature_Rope(true);
    WriteLevel(2, SevenWithTheSecondCovered());
    LoadLevel(2);
    QZ_Layer* bottom = QZ_LayersManager::instance->layersList[0].Get();
    ASSERT_EQ(bottom->screwControllers.size(), 7u);
    QZ_ScrewRope* rope = FirstRope();
    ASSERT_NE(rope, nullptr);
    ASSERT_EQ(QZ_RopeManager::instance->ropesList.size(), 1u);
    // Index 6 is the last of the layer's seven screws, and its partner lies five places lower, at
    // 1.
    QZ_ScrewController* free = bottom->screwControllers[6].Get();
    QZ_ScrewController* covered = bottom->screwControllers[1].Get();
    EXPECT_EQ(rope->_screw1.Get(), free);
    EXPECT_EQ(rope->_screw2.Get(), covered);
    Tap(free);
    // Makes sure that the panel above is the reason for the refusal, before the toast and the
    // untouched pair are judged.
    ASSERT_TRUE(covered->_overlap);
    EXPECT_TRUE(ToastShown("Free the Connected Screw!"));
    StepSeconds(1.0f, kDt);
    EXPECT_FALSE(free->_clicked);
    EXPECT_FALSE(covered->_clicked);
    // A refused tap must leave the pair as it was: the rope still covers the free screw and
    // neither end keeps the connected-move flag, so the pair can be tried again later.
    EXPECT_EQ(free->_cover, SCREW_COVER::ROPE);
    EXPECT_FALSE(free->isConnectMove);
    EXPECT_FALSE(covered->isConnectMove);
}

TEST_F(LinkedObstaclesTest, AScrewIsNeverLeftTiedToARopeThatIsGone) {
    QZ_StatsData::_Feature_Rope(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_ScrewRope* rope = FirstRope();
    ASSERT_NE(rope, nullptr);
    QZ_ScrewController* a = rope->_screw1.Get();
    QZ_ScrewController* b = rope->_screw2.Get();
    // The rope is destroyed directly, without a take. One frame lets the removal happen, after
    // which both ends must have lost their cover; a screw left with ROPE would depend on a partner
    // it can no longer reach.
    ke::Destroy(rope->gameObject());
    ke::test::StepFrames(1, kDt);
    EXPECT_EQ(a->_cover, SCREW_COVER::NONE);
    EXPECT_EQ(b->_cover, SCREW_COVER::NONE);
    Tap(a);
    EXPECT_TRUE(a->_clicked);  // an ordinary screw again
}

TEST_F(LinkedObstaclesTest, AKeyFliesToTheFirstLockWhichOpensAndFreesItsScrewAfterOneAndAHalfSeconds) {
    QZ_StatsData::_Feature_LockKey(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_LockKeyManager* m = QZ_LockKeyManager::instance.Get();
    ASSERT_EQ(m->_locks.size(), 2u);
    ASSERT_EQ(m->_keys.size(), 2u);
    // The second key placed opens the first lock placed: keys are not bound to their pair.
    QZ_ScrewKey* key = m->_keys[1].Get();
    QZ_ScrewLock* lock = m->_locks[0].Get();
    QZ_ScrewController* keyScrew = key->_screwAssigned.Get();
    QZ_ScrewController* locked = lock->_screwAssigned.Get();
    Tap(locked);  // a locked screw ignores taps
    EXPECT_FALSE(locked->_clicked);
    Tap(keyScrew);
    EXPECT_TRUE(keyScrew->_clicked);
    EXPECT_EQ(key->_lockAssigned.Get(), lock);
    // The key changes its parent at the tap, long before it lands, and so moves along with the
    // locked screw. Its old screw keeps the KEY cover until the landing.
    EXPECT_EQ(key->transform()->parent(), locked->transform());
    EXPECT_EQ(keyScrew->_cover, SCREW_COVER::KEY);
    StepSeconds(0.5f, kDt);
    EXPECT_FALSE(lock->isOpen);
    StepSeconds(0.14f, kDt);  // 0.64 s: the key has landed
    // isOpen turns true at the landing, while the LOCK cover stays on the screw for about another
    // second. The cover, not isOpen, tells when the screw can be taken.
    EXPECT_TRUE(lock->isOpen);
    EXPECT_EQ(keyScrew->_cover, SCREW_COVER::NONE);
    EXPECT_FALSE(keyScrew->_keyAssigned);
    ke::Vec3 d = key->transform()->position() - locked->transform()->position();
    // A squared distance, so the key must lie within 0.01 of the locked screw.
    EXPECT_LT(d.SqrLength(), 1e-4f);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    StepSeconds(0.2f, kDt);  // 0.84 s: the key is gone, the shackle lifts
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_TRUE(lock->_particleSystem->activeSelf());
    EXPECT_GT(lock->_rendererHandle->transform()->localPosition().y, 0.0f);
    Tap(locked);
    EXPECT_FALSE(locked->_clicked);  // still closed until 1.6 s
    StepSeconds(0.64f, kDt);  // 1.52 s
    EXPECT_EQ(locked->_cover, SCREW_COVER::LOCK);
    StepSeconds(0.12f, kDt);  // 1.64 s
    EXPECT_EQ(locked->_cover, SCREW_COVER::NONE);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    // The shackle ends its lift 0.45 above its rest place and keeps that offset after the lock is
    // hidden.
    EXPECT_NEAR(lock->_rendererHandle->transform()->localPosition().y, 0.45f, 1e-3f);
    Tap(locked);
    EXPECT_TRUE(locked->_clicked);
}

// A lock is spoken for as soon as a key sets out for it, though it is not open yet. If keys looked
// at isOpen alone, both would fly to the first lock and the second would stay closed.
TEST_F(LinkedObstaclesTest, TwoKeysTappedInQuickSuccessionOpenTwoLocks) {
    QZ_StatsData::_Feature_LockKey(true);
    WriteLevel(2, ke::test::TwelveScrewLevel());
    LoadLevel(2);
    QZ_LockKeyManager* m = QZ_LockKeyManager::instance.Get();
    ASSERT_EQ(m->_locks.size(), 2u);
    Tap(m->_keys[0]->_screwAssigned.Get());
    Tap(m->_keys[1]->_screwAssigned.Get());  // the first key is still flying
    EXPECT_EQ(m->_keys[0]->_lockAssigned.Get(), m->_locks[0].Get());
    EXPECT_EQ(m->_keys[1]->_lockAssigned.Get(), m->_locks[1].Get());
    // Longer than the 1.6 s or so that one key needs from tap to freed screw, and enough for both
    // because the two flights overlap.
    StepSeconds(1.8f, kDt);
    for (const auto& lock : m->_locks) {
        EXPECT_TRUE(lock->isOpen);
        EXPECT_EQ(lock->_screwAssigned->_cover, SCREW_COVER::NONE);
    }
}

TEST_F(LinkedObstaclesTest, AKeyWhoseOnlyLockIsCoveredShowsTheToastAndStays) {
    QZ_StatsData::_Feature_LockKey(true);
    // Two rows of four under one wide panel of the upper layer, and a free row
    // of four: both locks fall under the cover, the first key in the free row.
    const std::vector<ke::Vec2> four{{-1.65f, 0}, {-0.55f, 0}, {0.55f, 0}, {1.65f, 0}};
    LevelPlan plan;
    plan.layers = {{PanelPlan{{-2, 1.2f}, {4.6f, 1}, 0.4f, 0, four}, PanelPlan{{-2, -1.2f}, {4.6f, 1}, 0.4f, 0, four},
                    PanelPlan{{2.4f, -4.5f}, {4.6f, 1}, 0.4f, 0, four}},
                   {PanelPlan{{-2, 0}, {5, 3.8f}, 0.4f, 0, {{0, 0}}}}};
    WriteLevel(2, plan);
    LoadLevel(2);
    QZ_LockKeyManager* m = QZ_LockKeyManager::instance.Get();
    ASSERT_EQ(m->_locks.size(), 2u);
    QZ_ScrewController* keyScrew = m->_keys[0]->_screwAssigned.Get();
    Tap(keyScrew);
    // Both locks are shown to be covered and the key's own screw to be free, so the refusal can
    // come only from the locks.
    for (const auto& lock : m->_locks) ASSERT_TRUE(lock->_screwAssigned->_overlap);
    ASSERT_FALSE(keyScrew->_overlap);
    EXPECT_TRUE(ToastShown("Free the Lock!"));
    StepSeconds(1.0f, kDt);
    EXPECT_FALSE(keyScrew->_clicked);
    EXPECT_EQ(keyScrew->_cover, SCREW_COVER::KEY);
    // The key is still a child of its own screw. A flight would have moved it under a locked one
    // at the tap.
    EXPECT_EQ(m->_keys[0]->transform()->parent(), keyScrew->transform());
    for (const auto& lock : m->_locks) EXPECT_FALSE(lock->isOpen);
}

}  // namespace
}  // namespace kelvorn
