/*
 * Checks which folder ResolveDataDir picks from its argument and three environment variables, and
 * that the folder exists afterwards. Each row sets the variables under an EnvGuard, which restores
 * them before the next row, and compares the result with a path in a temporary folder.
 */
#include "engine/prefs/DataDir.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace ke {
namespace {
namespace fs = std::filesystem;

// Sets or clears the variables for one case and puts them back afterwards.
class EnvGuard {
public:
    // An unset variable is saved as nullopt, so the destructor can unset it again and not leave it
    // set to nothing.
    EnvGuard() {
        for (const char* n : kNames) {
            const char* v = std::getenv(n);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~EnvGuard() {
        // Relies on saved_ having the same order as kNames, as the constructor filled it.
        for (size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i]);
    }
    static void Set(const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }
    static constexpr const char* kNames[] = {"KELVORN_DATA_DIR", "XDG_DATA_HOME", "HOME"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST(DataDirTest, ChoosesByPrecedenceAndCreatesTheFolder) {
    test::TempDir base;
    const std::string b = base.str();
    struct Case {
        const char* name;
        std::string arg;
        std::optional<std::string> kelvorn, xdg, home;
        fs::path expected;
    };
    // The two XDG and home defaults get a subfolder for the program, while the argument and
    // KELVORN_DATA_DIR are used as they stand.
    const Case cases[] = {
        {"argument wins", b + "/arg/deep", b + "/env", b + "/xdg", b + "/home", base.path() / "arg/deep"},
        {"then KELVORN_DATA_DIR", "", b + "/env", b + "/xdg", b + "/home", base.path() / "env"},
        {"then XDG_DATA_HOME", "", "", b + "/xdg", b + "/home", base.path() / "xdg/kelvorn"},
        {"relative XDG_DATA_HOME is ignored", "", std::nullopt, "rel", b + "/home", base.path() / "home/.local/share/kelvorn"},
        {"then the home folder", "", std::nullopt, std::nullopt, b + "/home", base.path() / "home/.local/share/kelvorn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvGuard guard;
        EnvGuard::Set("KELVORN_DATA_DIR", c.kelvorn);
        EnvGuard::Set("XDG_DATA_HOME", c.xdg);
        EnvGuard::Set("HOME", c.home);
        fs::path got = ResolveDataDir(c.arg);
        EXPECT_EQ(got, c.expected);
        // "arg/deep" needs two new levels. The last row finds its folder already made by the row
        // before, so an existing folder must be accepted too.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

}  // namespace
}  // namespace ke
