// Every input the level fuzzer ever broke the game with (fuzz/regressions/level/,
// one file each, in the fuzzer's input format) is played again through the
// same harness in the normal builds: the game survives it, and a file it
// refuses costs one error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/LevelFuzzHarness.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {
namespace fs = std::filesystem;

std::vector<fs::path> Inputs() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(KE_FUZZ_REGRESSIONS_DIR))
        if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FuzzRegressionTest, EverySavedInputPlaysOrIsRefusedInOneLine) {
    std::vector<fs::path> inputs = Inputs();
    ASSERT_FALSE(inputs.empty());
    ke::test::TempDir scratch;
    LevelFuzzHarness harness(scratch.path());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LevelRunResult r = harness.Run(text);
        EXPECT_LE(r.errorLines, 1) << r.firstError;
        if (!r.built) {
            EXPECT_EQ(r.errorLines, 1);
        }
    }
}

}  // namespace
}  // namespace kelvorn
