/*
 * Picks the folder for the player's data and tries to make sure it exists. Choose walks the
 * candidates in order of priority and stops at the first usable one; ResolveDataDir then creates
 * that folder and hands its path back whether or not this worked.
 */
#include "engine/prefs/DataDir.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace ke {
namespace fs = std::filesystem;

namespace {

// An unset variable and one set to nothing both come back empty, so callers need a single test.
std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

fs::path HomeFolder() {
    if (auto home = Env("HOME"); !home.empty()) return fs::path(home);
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return fs::path(found->pw_dir);
    return {};
}

fs::path Choose(std::string_view dataDirArg) {
    if (!dataDirArg.empty()) return fs::path(dataDirArg);
    if (auto v = Env("KELVORN_DATA_DIR"); !v.empty()) return fs::path(v);
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (auto v = Env("XDG_DATA_HOME"); !v.empty() && fs::path(v).is_absolute()) return fs::path(v) / "kelvorn";
    // With HOME=/home/p and no earlier candidate, this gives /home/p/.local/share/kelvorn.
    if (fs::path home = HomeFolder(); !home.empty()) return home / ".local" / "share" / "kelvorn";
    Log::Warn("Preferences: no home folder; keeping player data in ./kelvorn-data");
    return fs::path("kelvorn-data");
}

}  // namespace

fs::path ResolveDataDir(std::string_view dataDirArg) {
    fs::path dir = Choose(dataDirArg);
    // The error_code overload reports failure here instead of throwing.
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("Preferences: cannot create the data folder {}: {}", dir.string(), ec.message());
    return dir;
}

}  // namespace ke
