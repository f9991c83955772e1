// libFuzzer entry: every input is one level file or board template played
// through the normal level path (LevelFuzzHarness.h). Beyond what the
// sanitizers catch, a file that leaves no board must say why in exactly one
// error line (none is a silent failure, more is noise).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"
#include "fuzz/LevelFuzzHarness.h"

namespace {

kelvorn::LevelFuzzHarness& Harness() {
    static kelvorn::LevelFuzzHarness* harness = [] {
        static std::string scratch = (std::filesystem::temp_directory_path() / "kelvorn-fuzz-XXXXXX").string();
        if (!mkdtemp(scratch.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch, ec);
        });
        // Thousands of refusals a second would bury the fuzzer's own report.
        ke::Log::SetQuiet(std::getenv("KELVORN_FUZZ_VERBOSE") == nullptr);
        return new kelvorn::LevelFuzzHarness(scratch);
    }();
    return *harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvorn::LevelRunResult r = Harness().Run(data, size);
    if (!r.built && r.errorLines != 1) {
        fprintf(stderr, "no board, and %d error lines instead of one; first: %s\n", r.errorLines, r.firstError.c_str());
        std::abort();
    }
    return 0;
}
