// Long runs over shipped levels: the automatic player mixed with random taps,
// power-ups, restarts and leaves, the board's invariants checked after every
// frame. Prints the seed first (a run replays from it), a line per level and
// every breach found; exit status 1 when something broke.
//
//   soak                         the fixed slice: 12 levels, 500 random taps each
//   soak --taps 100000 --seed S  the long form over every shipped level
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/art/GameContent.h"
#include "game/authoring/offline/Soak.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {

constexpr const char* kUsage =
    "soak [--seed S] [--taps N] [--per-level M] [--levels K]\n"
    "  --seed       the run's seed (default: 1 for the slice, a fresh one with --taps)\n"
    "  --taps       random taps in all, over every shipped level in turn (the long form)\n"
    "  --per-level  random taps per level (default 500)\n"
    "  --levels     levels of the fixed slice (default 12)";

std::optional<uint64_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    try {
        return std::stoull(text);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string seedText;
    int taps = -1, perLevel = 500, sliceLevels = 12;
    kelvorn::ToolArgs args("soak", kUsage);
    args.Option("--seed", seedText).Option("--taps", taps).Option("--per-level", perLevel).Option("--levels", sliceLevels);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    if (perLevel < 1) return args.Fail("--per-level is 1 or more");
    if (sliceLevels < 1) return args.Fail("--levels is 1 or more");
    const bool longForm = taps >= 0;
    if (longForm && taps < 1) return args.Fail("--taps is 1 or more");
    uint64_t seed = 1;
    if (!seedText.empty()) {
        auto s = ParseSeed(seedText);
        if (!s) return args.Fail("--seed is a whole number");
        seed = *s;
    } else if (longForm) {
        seed = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    }
    kelvorn::RegisterGameContent();
    ke::Log::SetPrintLevel(ke::LogLevel::Error);

    std::vector<kelvorn::AutoPlayLevel> levels = longForm ? kelvorn::SoakShippedLevels() : kelvorn::SoakSlice(sliceLevels);
    if (levels.empty()) return args.Fail("no shipped levels found");
    std::printf("soak seed=%llu %s\n", static_cast<unsigned long long>(seed), longForm ? "long form" : "slice");
    std::fflush(stdout);

    kelvorn::SoakOptions options;
    options.seed = seed;
    long long left = longForm ? taps : static_cast<long long>(levels.size()) * perLevel;
    int faults = 0;
    long long frames = 0;
    for (size_t i = 0; left > 0; ++i) {
        const kelvorn::AutoPlayLevel& level = levels[i % levels.size()];
        options.randomTaps = static_cast<int>(std::min<long long>(perLevel, left));
        // A second round over the set plays each level on a new stream.
        options.seed = seed + i / levels.size();
        kelvorn::SoakResult r = kelvorn::SoakLevel(level, options);
        left -= r.randomTaps > 0 ? r.randomTaps : options.randomTaps;
        frames += r.frames;
        std::printf("%-12s taps=%d player=%d power=%d restarts=%d leaves=%d loads=%d wins=%d losses=%d frames=%d faults=%zu\n",
                    kelvorn::SoakLevelName(level).c_str(), r.randomTaps, r.playerTaps, r.powerUps, r.restarts, r.leaves, r.loads, r.wins, r.losses,
                    r.frames, r.faults.size());
        for (const std::string& f : r.faults) std::printf("  FAULT %s\n", f.c_str());
        std::fflush(stdout);
        faults += static_cast<int>(r.faults.size());
    }
    std::printf("soak seed=%llu frames=%lld faults=%d\n", static_cast<unsigned long long>(seed), frames, faults);
    return faults == 0 ? 0 : 1;
}
