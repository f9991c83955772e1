/*
 * Checks the random source: its bounds, its evenness, the exact sequence a seed gives, and the
 * shared source that belongs to an engine. The statistical tests use fixed seeds, so their outcome
 * repeats from run to run and the tolerances only need to fit that sequence.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace ke {
namespace {

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryValue) {
    Random r(7);
    std::array<int, 4> seen{};
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        // The range yields 3 to 6, so v - 3 indexes the four slots 0 to 3.
        ++seen[v - 3];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(RandomTest, EmptyOrInvertedIntRangeGivesTheLowerBound) {
    Random r;
    // When the upper bound is not above the lower one, nothing lies between them and the lower
    // bound comes back, even for INT_MAX down to INT_MIN.
    for (auto [lo, hi] : {std::pair{5, 5}, {7, 3}, {-1, -2}, {INT_MAX, INT_MIN}}) {
        EXPECT_EQ(r.Range(lo, hi), lo) << lo << ".." << hi;
    }
    EXPECT_EQ(r.Range(-5, -4), -5);
}

TEST(RandomTest, WidestIntRangeStaysInside) {
    Random r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span here is 2^32 - 1, which does not fit in an int, so a width computed as int
        // would overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntRangeIsEven) {
    Random r(11);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) ++counts[r.Range(0, 3)];
    // An even draw gives 30000 / 3 = 10000 per value with a standard deviation near 82, so 400 is
    // almost five deviations.
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

TEST(RandomTest, FloatRangeAndValueStayInsideTheirInclusiveBounds) {
    Random r(5);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, InsideUnitCirclePointsAreInsideAndSpreadOverTheDisc) {
    Random r(9);
    std::array<int, 4> quadrant{};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec2 p = r.InsideUnitCircle();
        ASSERT_LE(p.SqrLength(), 1.0f);
        // The sign of x adds 1 and the sign of y adds 2, which gives the four quadrants the
        // indexes 0 to 3.
        ++quadrant[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        if (p.SqrLength() > 0.25f) ++outerRing;
    }
    for (int q : quadrant) EXPECT_NEAR(q, 1000, 150);
    // An even spread puts three quarters of the points beyond radius 0.5.
    EXPECT_NEAR(outerRing, 3000, 150);
}

// Recorded once: a change here means saved seeds no longer replay the same game.
TEST(RandomTest, SeedGivesRecordedSequence) {
    Random r(12345);
    std::vector<uint32_t> raw;
    for (int i = 0; i < 4; ++i) raw.push_back(r.NextUInt());
    EXPECT_EQ(raw, (std::vector<uint32_t>{518667457u, 440444462u, 4232892992u, 3757857622u}));
    std::vector<int> ints;
    // These draws continue from the state the four raw ones left, so adding, removing or
    // reordering a draw above shifts the values recorded below.
    for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{91, 31, 88, 48, 65, 18, 24, 74}));
    EXPECT_FLOAT_EQ(r.Value(), 0.243174464f);
    EXPECT_FLOAT_EQ(r.Range(-10.0f, 10.0f), 3.49935341f);

    Random d;
    EXPECT_EQ(d.NextUInt(), 2407595901u);
}

TEST(RandomTest, SameSeedSameSequenceAndStateReplays) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);

    // Saved after 16 draws, so the replay starts from the middle of a sequence and not from the
    // seed.
    const Random::State saved = a.GetState();
    const int first = a.Range(0, 1000000);
    a.SetState(saved);
    EXPECT_EQ(a.Range(0, 1000000), first);
}

TEST(RandomTest, EachEngineDrawsFromItsOwnSourceStartedFromItsSeed) {
    for (uint32_t seed : {0u, 99u}) {
        for (int round = 0; round < 2; ++round) {
            EngineOptions options;
            options.randomSeed = seed;
            Engine engine(options);
            // An engine seed of 0 stands for the default seed. The second round with the same seed
            // shows that reseeding the shared source did not carry over.
            Random fresh(seed ? seed : Random::kDefaultSeed);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(Random::Shared().Range(0, 1000), fresh.Range(0, 1000)) << seed;
            EXPECT_EQ(&Random::Shared(), &engine.SharedRandom());
            Random::Shared().Seed(7);  // stays with this engine
        }
    }
}

}  // namespace
}  // namespace ke
