// The level generator makes the shipped files again, byte for byte, and
// replaces a variant the automatic player does not win with the next one.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/authoring/offline/LevelGenerator.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {

// Binary mode keeps line endings as they are on disk, which a byte for byte comparison needs. A
// file that cannot be opened reads as an empty string, so a missing level shows up as a difference
// and not as an exception.
std::string Read(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The prefix names both the folder and the file: Normal 14 gives Ni/Ni14.json under the resources
// folder.
std::filesystem::path Shipped(LevelKind kind, int number) {
    return ke::Resources::ResourcesFolder() / LevelPrefix(kind) / fmt::format("{}{}.json", LevelPrefix(kind), number);
}

struct ShippedCase {
    LevelKind kind;
    int number;
    int variant;  // the one the automatic player first wins
};

// A few of each kind, among them levels whose first variants were not won.
const ShippedCase kShipped[] = {{LevelKind::Normal, 1, 0},  {LevelKind::Normal, 14, 1}, {LevelKind::Normal, 45, 12},
                                {LevelKind::Normal, 100, 11}, {LevelKind::Wooden, 1, 0}, {LevelKind::Wooden, 25, 31},
                                {LevelKind::Special, 0, 0},  {LevelKind::Special, 10, 0}};

TEST(LevelGeneratorTest, MakesTheShippedFilesAgain) {
    for (const ShippedCase& c : kShipped) {
        std::string name = fmt::format("{}{} variant {}", LevelPrefix(c.kind), c.number, c.variant);
        std::optional<GeneratedLevel> level = GenerateLevel(c.kind, c.number, c.variant);
        ASSERT_TRUE(level) << name;
        // EXPECT_TRUE on the comparison keeps a failure to the one name; EXPECT_EQ would print
        // both level texts whole.
        EXPECT_TRUE(level->text == Read(Shipped(c.kind, c.number))) << name << " differs from the shipped file";
        EXPECT_EQ(level->screws % 3, 0) << name;
        EXPECT_GE(level->panels, level->layers) << name;
    }
}

TEST(LevelGeneratorTest, EachVariantIsItsOwnAndTheSameEveryTime) {
    std::optional<GeneratedLevel> a = GenerateLevel(LevelKind::Normal, 30, 0);
    std::optional<GeneratedLevel> b = GenerateLevel(LevelKind::Normal, 30, 0);
    std::optional<GeneratedLevel> other = GenerateLevel(LevelKind::Normal, 30, 1);
    ASSERT_TRUE(a && b && other);
    EXPECT_EQ(a->text, b->text);
    EXPECT_NE(a->text, other->text);
}

TEST(LevelGeneratorTest, KindsAndTheirPrefixesGoBothWays) {
    for (LevelKind k : {LevelKind::Normal, LevelKind::Wooden, LevelKind::Special})
        EXPECT_EQ(LevelKindFromPrefix(LevelPrefix(k)), k) << LevelPrefix(k);
    // Normal's prefix is "Ni", so this also pins that case matters.
    EXPECT_EQ(LevelKindFromPrefix("ni"), std::nullopt);
    EXPECT_EQ(LevelKindFromPrefix(""), std::nullopt);
    int levels = 0;
    // Both ends of a range count, hence the + 1: a range from 0 to 10 holds 11 levels.
    for (const LevelRange& r : ShippedLevelSet()) levels += r.last - r.first + 1;
    EXPECT_EQ(levels, 136);
}

TEST(LevelGeneratorTest, AVariantNotWonGivesWayToTheNext) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "played in the Release build";
#else
    ke::test::TempDir out;
    ke::Log::SetPrintLevel(ke::LogLevel::Error);
    std::vector<std::string> lines;
    LevelGenOptions options;
    // The callback holds lines by reference, so lines must outlive every use of options.
    options.report = [&](const std::string& line) { lines.push_back(line); };
    LevelGenOutcome r = WriteGeneratedLevel(out.path(), LevelKind::Normal, 14, options);
    ke::Resources::ClearCache();
    EXPECT_TRUE(r.ok);
    // Matches the entry {Normal, 14, 1} in kShipped: variant 0 is played and lost, variant 1 is
    // won and written. The two reports checked below are one for the lost variant and one for the
    // level as a whole.
    EXPECT_EQ(r.variant, 1);
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of the line free.
    EXPECT_EQ(lines[0].rfind("Ni14 variant 0: not won", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Ni14: ", 0), 0u) << lines[1];
    EXPECT_TRUE(Read(out.path() / "Ni" / "Ni14.json") == Read(Shipped(LevelKind::Normal, 14)));

    // Unplayed, the first usable variant is written as it comes.
    options.verify = false;
    // One try is enough when nothing is played: variant 0 is taken at once, though the played run
    // above turned it down. The second write goes to the same path, so the file read below must
    // have replaced the first one.
    options.tries = 1;
    lines.clear();
    r = WriteGeneratedLevel(out.path(), LevelKind::Normal, 14, options);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.variant, 0);
    EXPECT_TRUE(Read(out.path() / "Ni" / "Ni14.json") == GenerateLevel(LevelKind::Normal, 14, 0)->text);
#endif
}

}  // namespace
}  // namespace kelvorn
