/*
 * Reads the command line in one pass from left to right and stops at the first argument it can't
 * accept, leaving a message in error and out perhaps partly filled. Number values go through two
 * converters that accept a text only when all of it is a number. Arguments that no branch knows
 * are tried on ke::SdkSettings, and those it accepts are kept as text for the caller to apply.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kelvorn::app {
namespace {

bool ToFloat(std::string_view text, float& out) {
    char* end = nullptr;
    std::string s(text);
    float v = std::strtof(s.c_str(), &end);
    // Empty text needs its own test, since strtof then leaves end at the start, which is also the
    // string's end. isfinite turns away "inf", "nan" and overflow such as 1e99.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// For "12x" from_chars writes 12 to out before the end check fails, so out means nothing after
// false. An unsigned T takes no minus sign.
template <class T>
bool ToInt(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

const char* Usage() {
    return "usage: kelvorn [--data-dir DIR] [--screenshot FILE [--after SECONDS]] [--frames N] [--seed N] [--offline|--online]\n"
           "              [--ads=MODE] [--consent=ANSWER]\n"
           "  --data-dir DIR      the player's data folder (default: $KELVORN_DATA_DIR, $XDG_DATA_HOME/kelvorn)\n"
           "  --screenshot FILE   render the frame offscreen to FILE (PNG) and exit\n"
           "  --after SECONDS     simulated time of that frame (default 0)\n"
           "  --frames N          run N frames, then exit\n"
           "  --seed N            seed of the game's random source\n"
           "  --offline           play as if the device had no network\n"
           "  --online            play as if the device had a network, whatever its interfaces say\n"
           "  --ads=MODE          stand-in ads: fill, nofill, fail-show, close-early (default fill)\n"
           "  --consent=ANSWER    stand-in consent: ask, required, obtained, denied, update-error, form-error\n"
           "                      (default ask: the stored answer, the form when there is none)\n";
}

bool ParseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Advances i, so the loop doesn't read the value as an option of its own.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--offline") {
            // Kept as a flag, not in sdkArgs. main applies it after those, so it wins over
            // --online in either order.
            out.offline = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            out.screenshot = v;
        } else if (arg == "--after") {
            if (!value(v)) return false;
            if (!ToFloat(v, out.after) || out.after < 0) {
                error = "--after takes a number of seconds, 0 or more";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ToInt(v, out.frames) || out.frames < 0) {
                error = "--frames takes a whole number, 0 or more";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ToInt(v, out.seed)) {
                error = "--seed takes a whole number";
                return false;
            }
        } else if (ke::SdkSettings probe; probe.ApplyArgument(arg, error)) {
            // probe only tests the argument and is dropped. A message here means a known option
            // with a bad value, so error must be empty on entry.
            if (!error.empty()) return false;
            out.sdkArgs.emplace_back(arg);
        } else {
            error = "unknown argument " + std::string(arg);
            return false;
        }
    }
    return true;
}

}  // namespace kelvorn::app
