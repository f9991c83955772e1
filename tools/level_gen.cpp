// Writes the shipped level set (game/authoring/offline/LevelGenerator.h):
// each level the first variant the automatic player wins in every state a
// player may bring to it, so running the tool again gives the same files.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "game/art/GameContent.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/authoring/offline/LevelGenerator.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {

constexpr const char* kUsage =
    "level_gen [--out RESOURCES_DIR] [--kind Ni|WD|SP] [--levels A-B] [--variant V] [--no-verify]\n"
    "  --out        folder that receives Ni/, WD/ and SP/ (default: the assets' resources)\n"
    "  --kind       only that kind\n"
    "  --levels     only those numbers (A, or A-B)\n"
    "  --variant    the first variant to try (default 0)\n"
    "  --no-verify  write the first usable variant without playing it";

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> out;
    std::string kind, levels;
    int firstVariant = 0;
    bool noVerify = false;
    kelvorn::ToolArgs args("level_gen", kUsage);
    args.Option("--out", out).Option("--kind", kind).Option("--levels", levels).Option("--variant", firstVariant).Flag("--no-verify", noVerify);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();

    std::optional<kelvorn::LevelKind> onlyKind;
    // The assignment inside the condition fills onlyKind while checking it. An empty --kind skips
    // it, and onlyKind stays unset, which lets all kinds through below.
    if (!kind.empty() && !(onlyKind = kelvorn::LevelKindFromPrefix(kind))) return args.Fail("--kind is Ni, WD or SP");
    std::optional<int> first, last;
    if (!levels.empty()) {
        size_t dash = levels.find('-');
        first = kelvorn::ParseInt(levels.substr(0, dash));
        // "3-7" gives first 3 and last 7; "5" has no dash, so last copies first and one level is
        // meant. Without --levels both stay unset and no number is filtered out.
        last = dash == std::string::npos ? first : kelvorn::ParseInt(levels.substr(dash + 1));
        if (!first || !last || *last < *first) return args.Fail("--levels is A or A-B with A <= B");
    }
    if (firstVariant < 0) return args.Fail("--variant is 0 or more");

    ke::Log::SetPrintLevel(ke::LogLevel::Error);
    // Without --out the levels go straight into the resources folder the engine itself uses.
    const std::filesystem::path resources = out ? *out : ke::Resources::ResourcesFolder();
    kelvorn::LevelGenOptions options;
    options.firstVariant = firstVariant;
    options.verify = !noVerify;
    // Up to 200 tries are allowed when each variant has to be won by the player, and a single one
    // when nothing is played.
    options.tries = noVerify ? 1 : 200;
    options.report = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Playing variants can take a while, so each report line is flushed as it comes.
        std::fflush(stdout);
    };
    bool ok = true;
    for (const kelvorn::LevelRange& range : kelvorn::ShippedLevelSet()) {
        if (onlyKind && *onlyKind != range.kind) continue;
        for (int n = range.first; n <= range.last; ++n) {
            // --levels narrows the shipped ranges and does not extend them: 5-9 against a range of
            // 1 to 7 writes 5, 6 and 7.
            if (first && (n < *first || n > *last)) continue;
            if (!kelvorn::WriteGeneratedLevel(resources, range.kind, n, options).ok) {
                std::fprintf(stderr, "level_gen: no variant of %s%d was won\n", kelvorn::LevelPrefix(range.kind), n);
                // A level without a winning variant does not stop the run. The others are still
                // written, and the exit status of 1 tells that at least one failed.
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
