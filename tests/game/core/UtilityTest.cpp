/*
 * Calls the static Utility helpers without an engine and pins their results for ordinary, edge and
 * malformed input.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Utility.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

TEST(UtilityTest, HexColoursBothWays) {
    ke::Color c = Utility::HexToColor("#FF800040");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // Hex 80 is 128 and hex 40 is 64, each divided by 255.
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
    // Six digits carry no alpha, which then reads as opaque.
    EXPECT_EQ(Utility::HexToColor("0x00ff00").a, 1.0f);
    // An alpha of 2 is clamped to FF, and 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(Utility::ColorToHex({1, 0.5f, 0, 2}), "FF8000FF");
    ke::LogCapture cap;
    // A bad digit and the three-digit form both fall back to white, with one warning each.
    EXPECT_EQ(Utility::HexToColor("#GG0000"), ke::Color::White());
    EXPECT_EQ(Utility::HexToColor("#FFF"), ke::Color::White());
    EXPECT_EQ(cap.Count(ke::LogLevel::Warning), 2);
}

TEST(UtilityTest, ThousandsSeparatorAndVolumes) {
    EXPECT_EQ(Utility::ChangeThousandsSeparator(0), "0");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(999), "999");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(1234567), "1,234,567");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(-1000), "-1,000");
    EXPECT_FLOAT_EQ(Utility::GetBallHitVolume(0), 0.04f);
    EXPECT_FLOAT_EQ(Utility::GetBallHitVolume(15), 0.5f);
    EXPECT_FLOAT_EQ(Utility::GetBoundaryHitVolume(100), 1.0f);
}

// Each call draws from a new generator with the default seed, so a list of
// eight always comes out in this one order.
TEST(UtilityTest, ShuffleEmptiesInputAndGivesTheDefaultSeedsOrderEveryCall) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    // Copied before the first call, which empties a.
    std::vector<int> b = a;
    auto ra = Utility::ShuffleList(a);
    auto rb = Utility::ShuffleList(b);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(ra, (std::vector<int>{5, 4, 2, 6, 8, 3, 1, 7}));
    EXPECT_EQ(rb, ra);
}

}  // namespace
}  // namespace kelvorn
