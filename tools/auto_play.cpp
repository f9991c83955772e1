// Plays levels headless with the automatic player and reports, per level,
// whether it was won, the taps and the simulated time. Exit status 1 when a
// level was not won.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/art/GameContent.h"
#include "engine/core/Log.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/authoring/offline/LevelGenerator.h"
#include "game/authoring/offline/ToolArgs.h"

namespace {

constexpr const char* kUsage =
    "auto_play [--level-on N] [--all-features] [--overlay DIR] LEVEL...\n"
    "  LEVEL           Ni12, WD3, SP0, or a range: Ni1-100\n"
    "  --level-on      the main level counter for wooden and special levels (default 1;\n"
    "                  normal levels always play at their own number)\n"
    "  --all-features  every feature flag on before the level loads\n"
    "  --overlay       a folder of templates read before the shipped ones";

// "Ni12" or "Ni1-100" as levels; false when it is neither.
bool Parse(const std::string& arg, std::vector<kelvorn::AutoPlayLevel>& out) {
    // The first two characters choose the kind. On a shorter word substr(0, 2) just returns what
    // there is, so the length can be checked afterwards.
    std::optional<kelvorn::LevelKind> kind = kelvorn::LevelKindFromPrefix(arg.substr(0, 2));
    // At least one character must follow the prefix; this also keeps substr(2) below within the
    // string.
    if (!kind || arg.size() < 3) return false;
    std::string rest = arg.substr(2);
    size_t dash = rest.find('-');
    // "Ni1-100" leaves "1-100" with the dash at 1, giving a = 1 and b = 100. "Ni12" has no dash,
    // so a is read from the whole rest and b copies it: a range of one level.
    std::optional<int> a = kelvorn::ParseInt(rest.substr(0, dash));
    std::optional<int> b = dash == std::string::npos ? a : kelvorn::ParseInt(rest.substr(dash + 1));
    if (!a || !b || *b < *a || *a < 0) return false;
    // The 1 and false are placeholders for levelOn and allFeatures; main sets both on its copy
    // before playing.
    for (int n = *a; n <= *b; ++n) out.push_back({*kind, n, 1, false});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words;
    int levelOn = 1;
    bool all = false;
    std::optional<std::filesystem::path> overlay;
    kelvorn::ToolArgs args("auto_play", kUsage);
    args.Option("--level-on", levelOn).Flag("--all-features", all).Option("--overlay", overlay).Words("LEVEL", words);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    std::vector<kelvorn::AutoPlayLevel> levels;
    // Every word is parsed before the first level is played, so a mistyped one ends the run with
    // nothing reported.
    for (const std::string& w : words)
        if (!Parse(w, levels)) return args.Fail("\"" + w + "\" is not a level (Ni12, WD3, SP0, Ni1-100)");
    if (levelOn < 1) return args.Fail("--level-on is 1 or more");

    ke::Log::SetPrintLevel(ke::LogLevel::Warning);
    int lost = 0;
    for (kelvorn::AutoPlayLevel level : levels) {
        level.levelOn = levelOn;
        level.allFeatures = all;
        kelvorn::AutoPlayResult r = kelvorn::PlayLevel(level, overlay);
        if (!r.won) ++lost;
        // A normal level prints its own number as levelOn, since the option does not apply to it.
        // The reason appears only for a lost level.
        std::printf("%s%d levelOn=%d %s taps=%d time=%.1fs screws=%d%s%s%s\n", kelvorn::LevelPrefix(level.kind), level.number,
                    level.kind == kelvorn::LevelKind::Normal ? level.number : levelOn, r.won ? "won" : "LOST", r.taps, r.seconds,
                    r.screws, r.timed ? " timed" : "", r.won ? "" : " reason=", r.won ? "" : r.reason.c_str());
        // Flushed per level, so progress shows at once even when the output goes to a pipe or a
        // file.
        std::fflush(stdout);
    }
    return lost == 0 ? 0 : 1;
}
