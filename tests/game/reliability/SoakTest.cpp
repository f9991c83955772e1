// The soak driver: a run replays from its seed, and the fixed slice spreads
// over every kind of shipped level.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game/authoring/offline/Soak.h"

namespace kelvorn {
namespace {

// Soaks one level with fixed options and compares the runs through nine counters packed into a
// tuple, so that one comparison covers them all. Equal seeds must give equal counters and another
// seed different ones. The remaining tests look only at the chosen slice and the derived seeds.
auto Counts(const SoakResult& r) {
    return std::tuple{r.frames, r.randomTaps, r.playerTaps, r.powerUps, r.restarts, r.leaves, r.loads, r.wins, r.losses};
}

TEST(SoakTest, ARunReplaysFromItsSeed) {
    const AutoPlayLevel level{LevelKind::Normal, 2, 2, false};
    SoakOptions o;
    o.randomTaps = 40;
    o.seed = 7;
    SoakResult a = SoakLevel(level, o);
    SoakResult b = SoakLevel(level, o);
    // The streamed part runs only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(a.faults.empty()) << a.faults.front();
    EXPECT_EQ(a.randomTaps, 40);
    EXPECT_EQ(Counts(a), Counts(b));
    o.seed = 8;
    EXPECT_NE(Counts(SoakLevel(level, o)), Counts(a));
}

TEST(SoakTest, TheSliceSpreadsOverEveryKindOfLevel) {
    std::vector<AutoPlayLevel> slice = SoakSlice(12);
    // An assertion, because front() and back() below need a filled list.
    ASSERT_EQ(slice.size(), 12u);
    std::set<std::string> names;
    std::set<LevelKind> kinds;
    for (const AutoPlayLevel& l : slice) {
        names.insert(SoakLevelName(l));
        kinds.insert(l.kind);
    }
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(SoakLevelName(slice.front()), "Ni2+all");
    EXPECT_EQ(SoakLevelName(slice.back()), "SP10@36+all");
}

TEST(SoakTest, EachLevelOfARunHasItsOwnStream) {
    // b differs from a in its numbers, c only in the features flag, so the flag alone must change
    // the seed.
    const AutoPlayLevel a{LevelKind::Normal, 2, 2, false}, b{LevelKind::Normal, 3, 3, false}, c{LevelKind::Normal, 2, 2, true};
    EXPECT_NE(SoakLevelSeed(1, a), SoakLevelSeed(1, b));
    EXPECT_NE(SoakLevelSeed(1, a), SoakLevelSeed(1, c));
    EXPECT_NE(SoakLevelSeed(1, a), SoakLevelSeed(2, a));
    EXPECT_EQ(SoakLevelSeed(1, a), SoakLevelSeed(1, a));
}

}  // namespace
}  // namespace kelvorn
