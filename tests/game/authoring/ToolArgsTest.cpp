// The tools' command lines: help ends well, every mistake ends with the
// usage and status 2 before the tool does anything.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/authoring/offline/ToolArgs.h"

namespace kelvorn {
namespace {

struct Parsed {
    // Empty when the tool should go on with its work, otherwise the status to exit with.
    std::optional<int> end;
    std::string in, out;
    // The starting values of rows, spacing and inPlace double as the defaults: Parse leaves them
    // alone when the option is not given.
    int rows = 3;
    float spacing = 1;
    bool inPlace = false;
    std::vector<float> zoom;
};

// Runs one command line through a parser that writes straight into p. The words are taken by value
// because argv needs writable char pointers, and they must stay in place until Parse is done.
Parsed ParseWords(std::vector<std::string> words) {
    Parsed p;
    // The first entry is the program's name, as in main, and is not counted as a word.
    std::vector<char*> argv{const_cast<char*>("tool")};
    for (std::string& w : words) argv.push_back(w.data());
    ToolArgs args("tool", "tool IN [OUT] [--rows R] [--spacing S] [--in-place] [--zoom X Y H]");
    // The false makes OUT optional: "a.json" alone is accepted, while an empty command line fails
    // for want of IN.
    args.Word("IN", p.in).Word("OUT", p.out, false).Option("--rows", p.rows).Option("--spacing", p.spacing);
    // --zoom takes exactly three values, and "-2" among them is read as a number, not as an
    // option.
    args.Flag("--in-place", p.inPlace).Option("--zoom", 3, p.zoom);
    // Keeps the usage texts out of the test log. Both captures must be ended before the next call,
    // since gtest allows one capture per stream at a time.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    p.end = args.Parse(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return p;
}

struct EndCase {
    const char* what;
    std::vector<std::string> words;
    std::optional<int> end;
};

TEST(ToolArgsTest, HelpEndsWellAndMistakesEndWithStatusTwo) {
    const EndCase cases[] = {
        {"help", {"--help"}, 0},
        {"short help", {"-h"}, 0},
        {"help after words", {"a.json", "--help"}, 0},
        {"a word alone", {"a.json"}, std::nullopt},
        {"all of it", {"a.json", "b.json", "--rows", "4", "--spacing", "0.5", "--in-place", "--zoom", "1", "-2", "3"}, std::nullopt},
        {"nothing", {}, 2},
        {"unknown option", {"a.json", "--bogus"}, 2},
        {"a word too many", {"a", "b", "c"}, 2},
        {"value missing", {"a.json", "--rows"}, 2},
        {"value not a number", {"a.json", "--rows", "four"}, 2},
        {"value half a number", {"a.json", "--rows", "4x"}, 2},
        {"float not finite", {"a.json", "--spacing", "inf"}, 2},
        {"too few values", {"a.json", "--zoom", "1", "2"}, 2},
        {"a value not a number", {"a.json", "--zoom", "1", "y", "3"}, 2},
    };
    for (const EndCase& c : cases) EXPECT_EQ(ParseWords(c.words).end, c.end) << c.what;
}

TEST(ToolArgsTest, ReadsWordsOptionsAndFlags) {
    // Options stand between the words: "4" belongs to --rows, so "b.json" is still the second word
    // and lands in OUT.
    Parsed p = ParseWords({"a.json", "--rows", "4", "b.json", "--spacing", "-0.5", "--zoom", "1", "-2", "3.5", "--in-place"});
    EXPECT_EQ(p.in, "a.json");
    EXPECT_EQ(p.out, "b.json");
    EXPECT_EQ(p.rows, 4);
    EXPECT_FLOAT_EQ(p.spacing, -0.5f);
    EXPECT_TRUE(p.inPlace);
    EXPECT_EQ(p.zoom, (std::vector<float>{1, -2, 3.5f}));
    Parsed defaults = ParseWords({"a.json"});
    EXPECT_EQ(defaults.out, "");
    EXPECT_EQ(defaults.rows, 3);
    EXPECT_FALSE(defaults.inPlace);
}

TEST(ToolArgsTest, HelpGoesToOutputAndMistakesToErrorsWithTheUsage) {
    std::string word = "--help";
    // argv[1] points into word's own buffer, so changing word changes what the next Parse sees.
    char* argv[] = {const_cast<char*>("tool"), word.data()};
    std::string folder;
    ToolArgs args("tool", "tool [OUT_DIR]");
    args.Word("OUT_DIR", folder, false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(args.Parse(2, argv), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: tool [OUT_DIR]\n");
    EXPECT_EQ(folder, "");  // never taken for a folder

    // The shorter text fits in the buffer argv[1] already points at. A longer word could move the
    // buffer, and argv[1] would then have to be set again.
    word = "--out";
    testing::internal::CaptureStderr();
    EXPECT_EQ(args.Parse(2, argv), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tool: unknown option \"--out\"\nusage: tool [OUT_DIR]\n");
}

TEST(ToolArgsTest, NumbersReadOnlyWhenTheWholeTextIsOne) {
    EXPECT_EQ(ParseInt("12"), 12);
    EXPECT_EQ(ParseInt("-3"), -3);
    EXPECT_EQ(ParseInt(""), std::nullopt);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
    // Past the 2147483647 a 32-bit int can hold; the result is empty and not a clipped number.
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(ParseFloat("1.5.2"), std::nullopt);
    // The usual float readers accept "nan", so this needs a check of its own, like "inf" in the
    // cases above.
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(ParseFloat(" "), std::nullopt);
}

}  // namespace
}  // namespace kelvorn
