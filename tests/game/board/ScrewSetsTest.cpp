// The colouring step on whole levels: sets and their toolboxes, star screws,
// where the obstacles go, and the timed-level rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewSorter.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/QZ_StatsData.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

using ke::test::LevelPlan;
using ke::test::PanelPlan;

// One layer of bars, three holes each (the last bar takes what is left),
// two bars to a row.
LevelPlan Bars(int screws) {
    // Bars(7) gives bars with 3, 3 and 1 holes. With no screws the plan still has its one layer,
    // but an empty one.
    LevelPlan plan;
    plan.layers.emplace_back();
    for (int i = 0; screws > 0; ++i) {
        int holes = std::min(3, screws);
        screws -= holes;
        // Even bars go left and odd ones right. i / 2 is a whole-number division, so bars 2 and 3
        // share the row at 4.2 - 1.05 = 3.15.
        PanelPlan p{{i % 2 == 0 ? -2.4f : 2.4f, 4.2f - 1.05f * static_cast<float>(i / 2)}, {4.4f, 0.9f}, 0.4f, 0, {}};
        for (int h = 0; h < holes; ++h) p.holes.push_back({-1.5f + 1.5f * static_cast<float>(h), 0});
        plan.layers[0].push_back(p);
    }
    return plan;
}

// Loads plain levels with a chosen number of screws, so that the tests can reason about screws by
// index. Feature switches have to be set before Load, because the obstacles, stars and timer are
// settled while the level loads.
class ScrewSetsTest : public ke::test::BoardTest {
protected:
    void Load(int level, int screws) {
        WriteLevel(level, Bars(screws));
        LoadLevel(level);
    }
    // Skips the first six characters of the name and reads the rest as a number. A name without
    // digits after them makes stoi throw, which fails the test.
    static int Index(const QZ_ScrewController* s) { return std::stoi(s->name().substr(6)); }
    // Keeps the order of Screws(). The tests compare the result with rising lists and do not sort
    // it first.
    std::vector<int> Covered(SCREW_COVER cover) const {
        std::vector<int> out;
        for (auto* s : Screws())
            if (s->_cover == cover) out.push_back(Index(s));
        return out;
    }
};

struct SetsCase {
    int screws;
    std::vector<size_t> sizes;
};

TEST_F(ScrewSetsTest, SetsOfThreeWithTheRestLastAndTheQueueReversed) {
    // Seven screws make sets of 3, 3 and 1: the remainder forms a smaller last set and does not
    // join a full one.
    const SetsCase cases[] = {{7, {3, 3, 1}}, {8, {3, 3, 2}}, {9, {3, 3, 3}}, {4, {3, 1}}};
    int level = 2;
    for (const SetsCase& c : cases) {
        SCOPED_TRACE(c.screws);
        Load(level++, c.screws);
        QZ_ScrewSorter* sorter = QZ_ScrewSorter::instance.Get();
        // Stops the test on a wrong count, since the loop below indexes the sets by the expected
        // number.
        ASSERT_EQ(sorter->setsForToolbox.size(), c.sizes.size());
        for (size_t k = 0; k < c.sizes.size(); ++k) {
            EXPECT_EQ(sorter->setsForToolbox[k].size(), c.sizes[k]) << "set " << k;
            // Gathers the colours of one set. A size of 1 means that all its screws agree.
            std::set<COLOR_TYPE> colours;
            for (const auto& s : sorter->setsForToolbox[k]) colours.insert(s->_ColorType);
            EXPECT_EQ(colours.size(), 1u) << "set " << k;
        }
        // Box of the last set first, the first set's box last.
        QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
        ASSERT_EQ(tbm->toolBoxList.size(), c.sizes.size());
        for (size_t k = 0; k < c.sizes.size(); ++k) {
            QZ_ToolBoxController* box = tbm->toolBoxList[k].Get();
            // With three sets, box 0 belongs to set 2 and box 2 to set 0. For seven screws, the
            // first box therefore has a single place.
            const auto& set = sorter->setsForToolbox[c.sizes.size() - 1 - k];
            EXPECT_EQ(box->slotsList.size(), set.size()) << "box " << k;
            EXPECT_EQ(box->_ColorType, set.back()->_ColorType) << "box " << k;
        }
        EXPECT_EQ(tbm->activeToolBox.Get(), tbm->toolBoxList.front().Get());
        // The next case loads another level in the same test, so this one has to go first.
        UnloadLevel();
    }
}

TEST_F(ScrewSetsTest, StarScrewsOnlyWithThePatternFeatureAtMostOnePerSet) {
    for (bool pattern : {false, true}) {
        SCOPED_TRACE(pattern);
        QZ_StatsData::_Feature_Pattern(pattern);
        // 42 screws reach past 37, the last of the five expected star positions, so none is lost
        // for want of screws.
        Load(pattern ? 3 : 2, 42);
        std::vector<int> stars;
        for (auto* s : Screws())
            if (s->_type == SCREW_TYPE::STAR) stars.push_back(Index(s));
        // Sorted because the check is about which screws are stars, not the order in which they
        // are listed.
        std::sort(stars.begin(), stars.end());
        EXPECT_EQ(stars, pattern ? std::vector<int>({5, 13, 19, 29, 37}) : std::vector<int>{});
        for (const auto& set : QZ_ScrewSorter::instance->setsForToolbox) {
            int n = 0;
            for (const auto& s : set) n += s->_type == SCREW_TYPE::STAR;
            EXPECT_LE(n, 1);
        }
        // Each star has a star place in its box, and only there.
        int starPlaces = 0;
        // Compares totals over all boxes. A star place too many, or one missing, makes the sum
        // differ from the number of star screws.
        for (const auto& b : QZ_ToolBoxManager::instance->toolBoxList)
            for (const auto& p : b->slotsList) starPlaces += p->screwType_Assigned == SCREW_TYPE::STAR;
        EXPECT_EQ(starPlaces, static_cast<int>(stars.size()));
        UnloadLevel();
    }
}

TEST_F(ScrewSetsTest, ObstaclesGoShutterIceBombInThatOrderOnePerScrew) {
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    QZ_StatsData::_Feature_Bombo(true);
    Load(2, 30);
    // The expected indices are multiples of 9 for shutters, 7 for ice and 11 for bombs, all below
    // 30. Index 0 is a multiple of all three and goes to the shutter, which is placed first.
    EXPECT_EQ(Covered(SCREW_COVER::SHUTTER), std::vector<int>({0, 9, 18, 27}));
    EXPECT_EQ(Covered(SCREW_COVER::ICE), std::vector<int>({7, 14, 21, 28}));
    EXPECT_EQ(Covered(SCREW_COVER::BOMB), std::vector<int>({11, 22}));
    // The managers list them from the highest index down.
    std::vector<int> shutters, ice, bombs;
    // Reads the index through the obstacle's own link to its screw, so this also checks that the
    // links point to the right screws.
    for (const auto& s : QZ_ShutterManager::instance->shutterList) shutters.push_back(Index(s->_screwAssigned.Get()));
    for (const auto& s : QZ_IceManager::instance->iceList) ice.push_back(Index(s->_screwAssigned.Get()));
    for (const auto& s : QZ_BombManager::instance->bombList) bombs.push_back(Index(s->_screwAssigned.Get()));
    EXPECT_EQ(shutters, std::vector<int>({27, 18, 9, 0}));
    EXPECT_EQ(ice, std::vector<int>({28, 21, 14, 7}));
    EXPECT_EQ(bombs, std::vector<int>({22, 11}));
}

TEST_F(ScrewSetsTest, EveryObstacleOnAtMostOneScrewEach) {
    QZ_StatsData::_Feature_Shutter(true);
    QZ_StatsData::_Feature_Ice(true);
    QZ_StatsData::_Feature_Bombo(true);
    QZ_StatsData::_Feature_Rope(true);
    QZ_StatsData::_Feature_LockKey(true);
    Load(2, 45);
    int covered = 0;
    for (auto* s : Screws()) {
        // Each link counts as 1 when set, so n is the number of obstacles on this screw.
        int n = (s->_shutterAssigned ? 1 : 0) + (s->_iceAssigned ? 1 : 0) + (s->_bombAssigned ? 1 : 0) + (s->_ropeAssigned ? 1 : 0) +
                (s->_lockAssigned ? 1 : 0) + (s->_keyAssigned ? 1 : 0);
        EXPECT_LE(n, 1) << s->name();
        // Holds both ways: a covered screw must have its obstacle, and a screw with an obstacle
        // must say so in _cover.
        EXPECT_EQ(n == 1, s->_cover != SCREW_COVER::NONE) << s->name();
        covered += n;
    }
    // Without this, a level with no obstacles at all would pass the checks above.
    EXPECT_GT(covered, 0);
    EXPECT_FALSE(Covered(SCREW_COVER::ROPE).empty());
    EXPECT_FALSE(Covered(SCREW_COVER::LOCK).empty());
}

struct TimedCase {
    int levelOn;
    bool feature;
    bool timed;
};

TEST_F(ScrewSetsTest, TimedOnEveryThirdLevelWithThreeSecondsAScrew) {
    // Levels 3 and 6 are timed, while 4 and 7 are not multiples of three. Level 6 appears again
    // with the feature off, which must win over the level number.
    const TimedCase cases[] = {{3, true, true}, {6, true, true}, {4, true, false}, {7, true, false}, {6, false, false}};
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.levelOn);
        QZ_StatsData::_Feature_TIMED(c.feature);
        Load(c.levelOn, 12);
        QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
        EXPECT_EQ(lm->hasTimer, c.timed);
        // 12 screws at 3 s each make 36 s. An untimed level holds 85 and not 0, so hasTimer is
        // what tells the two apart.
        EXPECT_FLOAT_EQ(lm->timerTime, c.timed ? 36.0f : 85.0f);
        UnloadLevel();
    }
}

}  // namespace
}  // namespace kelvorn
