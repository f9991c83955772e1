// Plays levels headless with the automatic player and reports, per level,
// whether it was won, the taps and the simulated time.
//
// Usage: auto_play [--level-on N] [--all-features] [--overlay DIR] LEVEL...
//   LEVEL      Ni12, WD3, SP0, or a range: Ni1-100
//   --level-on the main level counter for wooden and special levels (default 1;
//              normal levels always play at their own number)
//   --all-features  every feature flag on before the level loads
//   --overlay  a folder of templates read before the shipped ones
// Exit status 1 when a level was not won.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/authoring/offline/AutoPlayer.h"

namespace {

struct Item {
    kelvorn::LevelKind kind;
    std::string prefix;
    int number;
};

bool Parse(const std::string& arg, std::vector<Item>& out) {
    std::string prefix = arg.substr(0, 2);
    kelvorn::LevelKind kind;
    if (prefix == "Ni") kind = kelvorn::LevelKind::Normal;
    else if (prefix == "WD") kind = kelvorn::LevelKind::Wooden;
    else if (prefix == "SP") kind = kelvorn::LevelKind::Special;
    else return false;
    std::string rest = arg.substr(2);
    size_t dash = rest.find('-');
    int a = std::atoi(rest.substr(0, dash).c_str());
    int b = dash == std::string::npos ? a : std::atoi(rest.substr(dash + 1).c_str());
    if (rest.empty() || b < a) return false;
    for (int n = a; n <= b; ++n) out.push_back({kind, prefix, n});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Item> items;
    int levelOn = 1;
    bool all = false;
    std::optional<std::filesystem::path> overlay;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--level-on" && i + 1 < argc) levelOn = std::atoi(argv[++i]);
        else if (a == "--all-features") all = true;
        else if (a == "--overlay" && i + 1 < argc) overlay = std::filesystem::path(argv[++i]);
        else if (!Parse(a, items)) {
            std::fprintf(stderr, "usage: auto_play [--level-on N] [--all-features] [--overlay DIR] Ni1-100 WD3 SP0 ...\n");
            return 2;
        }
    }
    ke::Log::SetPrintLevel(ke::LogLevel::Warning);
    int lost = 0;
    for (const Item& it : items) {
        kelvorn::AutoPlayLevel level{it.kind, it.number, levelOn, all};
        kelvorn::AutoPlayResult r = kelvorn::PlayLevel(level, overlay);
        if (!r.won) ++lost;
        std::printf("%s%d levelOn=%d %s taps=%d time=%.1fs screws=%d%s%s%s\n", it.prefix.c_str(), it.number,
                    it.kind == kelvorn::LevelKind::Normal ? it.number : levelOn, r.won ? "won" : "LOST", r.taps, r.seconds,
                    r.screws, r.timed ? " timed" : "", r.won ? "" : " reason=", r.won ? "" : r.reason.c_str());
        std::fflush(stdout);
    }
    return lost == 0 ? 0 : 1;
}
