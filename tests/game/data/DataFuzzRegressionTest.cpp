// Every input a data fuzzer ever broke a rule with (fuzz/regressions/<path>/)
// and every hand-made seed (fuzz/corpus/<path>/) is run again through the
// same harness in the normal builds: the loader, the stamp reader or the
// store keeps its rules on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/DataFuzzHarness.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {
namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DataFuzzRegressionTest, EverySavedInputAndSeedKeepsTheRulesOfItsPath) {
    ke::test::TempDir scratch;
    DataFuzzHarness harness(scratch.path());
    int regressions = 0;
    for (const DataFuzzPathInfo& p : DataFuzzPaths()) {
        std::vector<fs::path> inputs = FilesIn(fs::path(KE_FUZZ_REGRESSIONS_DIR) / p.name);
        regressions += static_cast<int>(inputs.size());
        for (const fs::path& seed : FilesIn(fs::path(KE_FUZZ_CORPUS_DIR) / p.name)) inputs.push_back(seed);
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(std::string(p.name) + ": " + input.filename().string());
            DataRunResult r = harness.Run(p.path, Read(input));
            EXPECT_EQ(r.finding, "") << r.firstError;
        }
    }
    EXPECT_GT(regressions, 0);
}

TEST(DataFuzzRegressionTest, TheShippedStoreSeedOpensWithItsValues) {
    // The store's seed is a real store: it opens without a line, so the
    // fuzzer starts from a file the game accepts.
    ke::test::TempDir scratch;
    DataFuzzHarness harness(scratch.path());
    DataRunResult r = harness.Run(DataFuzzPath::Store, Read(fs::path(KE_FUZZ_CORPUS_DIR) / "store" / "seed.db"));
    EXPECT_EQ(r.finding, "");
    EXPECT_EQ(r.errorLines, 0) << r.firstError;
}

}  // namespace
}  // namespace kelvorn
