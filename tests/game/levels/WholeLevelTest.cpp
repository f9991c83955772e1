// Every shipped level is won by the automatic player in every state a player
// may bring to it, without power-ups, with the five-place row; timed levels
// run on simulated time. One test per level, so ctest spreads them over its
// jobs. Release builds only: under the sanitizers the set takes too long.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/authoring/offline/AutoPlayer.h"

namespace kelvorn {
namespace {

struct Level {
    LevelKind kind;
    int number;
};

std::string Prefix(LevelKind k) { return k == LevelKind::Normal ? "Ni" : k == LevelKind::Wooden ? "WD" : "SP"; }

// Names the level in test listings (and so in ctest's names).
void PrintTo(const Level& level, std::ostream* os) { *os << Prefix(level.kind) << level.number; }

std::vector<Level> Range(LevelKind kind, int first, int last) {
    std::vector<Level> out;
    for (int n = first; n <= last; ++n) out.push_back({kind, n});
    return out;
}

class WholeLevelTest : public ::testing::TestWithParam<Level> {};

TEST_P(WholeLevelTest, IsWonWithoutPowerUps) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "played in the Release build";
#else
    const Level& level = GetParam();
    std::string name = fmt::format("{}{}", Prefix(level.kind), level.number);
    ASSERT_TRUE(std::filesystem::exists(ke::Resources::ResourcesFolder() / Prefix(level.kind) / (name + ".json"))) << name;
    for (const kelvorn::AutoPlayLevel& c : kelvorn::ShippedLevelConditions(level.kind, level.number)) {
        kelvorn::AutoPlayResult r = kelvorn::PlayLevel(c);
        std::string state = fmt::format("{} at level {}{}", name, c.levelOn, c.allFeatures ? " with every feature" : "");
        EXPECT_TRUE(r.won) << state << ": " << r.reason << " after " << r.taps << " taps, " << r.seconds << " s";
        EXPECT_EQ(r.screws % 3, 0) << state;
        RecordProperty(fmt::format("level{}_seconds", c.levelOn), fmt::format("{:.1f}", r.seconds));
        std::printf("%s: %s, %d taps, %.1f s simulated%s\n", state.c_str(), r.won ? "won" : "lost", r.taps, r.seconds,
                    r.timed ? ", timed" : "");
    }
#endif
}

std::string Name(const ::testing::TestParamInfo<Level>& info) { return fmt::format("{}{}", Prefix(info.param.kind), info.param.number); }

INSTANTIATE_TEST_SUITE_P(Normal, WholeLevelTest, ::testing::ValuesIn(Range(LevelKind::Normal, 1, 100)), Name);
INSTANTIATE_TEST_SUITE_P(Wooden, WholeLevelTest, ::testing::ValuesIn(Range(LevelKind::Wooden, 1, 25)), Name);
INSTANTIATE_TEST_SUITE_P(Special, WholeLevelTest, ::testing::ValuesIn(Range(LevelKind::Special, 0, 10)), Name);

}  // namespace
}  // namespace kelvorn
