// libFuzzer entry for one data path (DataFuzzHarness.h), chosen when the
// target is built (KE_FUZZ_PATH: one of the names in DataFuzzPaths()). A run that breaks a rule of its path aborts with the rule.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "fuzz/DataFuzzHarness.h"

namespace {

kelvorn::DataFuzzPath Path() {
    static const auto path = kelvorn::DataFuzzPathNamed(KE_FUZZ_PATH);
    if (!path) std::abort();
    return *path;
}

kelvorn::DataFuzzHarness& Harness() {
    static kelvorn::DataFuzzHarness* harness = [] {
        // Memory-backed where there is one: the store path writes a database per input.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        static std::string scratch = (base / "kelvorn-fuzz-XXXXXX").string();
        if (!mkdtemp(scratch.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch, ec);
        });
        // Thousands of refusals a second would bury the fuzzer's own report.
        ke::Log::SetQuiet(std::getenv("KELVORN_FUZZ_VERBOSE") == nullptr);
        return new kelvorn::DataFuzzHarness(scratch);
    }();
    return *harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvorn::DataRunResult r = Harness().Run(Path(), data, size);
    if (!r.finding.empty()) {
        fprintf(stderr, "%s: %s (first error line: %s)\n", KE_FUZZ_PATH, r.finding.c_str(), r.firstError.c_str());
        std::abort();
    }
    return 0;
}
