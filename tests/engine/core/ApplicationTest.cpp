/*
 * Checks Application's static settings and services: opening links, network reachability, the
 * names of enum values and the defaults. The settings belong to the current Engine, so the fixture
 * creates one first and then installs a launcher that records addresses instead of opening them.
 * Probes and overrides are set the same way and vanish with their engine. The interface test calls
 * a pure function on made-up lists and needs no engine.
 */
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

namespace ke {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        // Has to follow the creation of the engine that will hold the launcher. The lambda
        // captures the fixture, and launchResult is read at each call, so a test can change it
        // afterwards.
        Application::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return launchResult;
        });
    }
    void TearDown() override { engine.reset(); }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> opened;
    bool launchResult = true;
};

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
    const std::vector<std::string> good = {"https://example.org/privacy?x=1#top", "http://a.b", "HTTPS://Example.org"};
    for (const std::string& url : good) EXPECT_TRUE(Application::OpenURL(url)) << url;
    // The scheme is matched without regard to case, and the launcher receives each address exactly
    // as written.
    EXPECT_EQ(opened, good);

    opened.clear();
    // Covers the empty string, other schemes, a missing scheme, a missing host, spaces and line
    // breaks, and a scheme that merely starts like http. Each must be refused before the launcher
    // is called and must log exactly one warning, which the count below relies on.
    const std::string bad[] = {"",
                               "ftp://example.org",
                               "file:///etc/passwd",
                               "javascript:alert(1)",
                               "mailto:someone@example.org",
                               "example.org",
                               "https://",
                               "http:///path",
                               " https://example.org",
                               "https://exa mple.org",
                               "https://example.org\n--help",
                               "https://example.org;rm -rf ~",  // harmless without a shell, but has a space
                               "httpx://example.org"};
    LogCapture log;
    for (const std::string& url : bad) EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(std::size(bad)));
}

TEST_F(ApplicationTest, LaunchFailureIsReported) {
    launchResult = false;
    EXPECT_FALSE(Application::OpenURL("https://example.org"));
    // The launcher was asked once and its false was passed back, so this failure is not a refusal
    // of the address.
    EXPECT_EQ(opened.size(), 1u);
}

TEST(ReachabilityTest, InterfacesDecideReachability) {
    using R = NetworkReachability;
    struct Case {
        std::vector<NetworkInterfaceInfo> list;
        R expected;
    };
    const NetworkInterfaceInfo lo4{"lo", true, true, AF_INET};
    const NetworkInterfaceInfo eth4{"eth0", true, false, AF_INET};
    // An entry counts when its first flag is set, its second is clear and its family is IPv4 or
    // IPv6. Loopback alone is therefore not a network, and neither is an AF_PACKET entry, which
    // describes the link layer and carries no IP address. One entry that qualifies is enough, even
    // beside loopback.
    const Case cases[] = {
        {{}, R::NotReachable},
        {{lo4, {"lo", true, true, AF_INET6}}, R::NotReachable},
        {{lo4, eth4}, R::ReachableViaLocalAreaNetwork},
        {{{"wlan0", true, false, AF_INET6}}, R::ReachableViaLocalAreaNetwork},
        {{{"eth0", false, false, AF_INET}}, R::NotReachable},
        {{{"eth0", true, false, AF_PACKET}}, R::NotReachable},
    };
    for (const Case& c : cases) EXPECT_EQ(InterfaceReachabilityProbe::FromInterfaces(c.list), c.expected);
}

// Gives a fixed answer and counts how often it is asked. The count lives in the caller's int
// because the probe itself is handed over to Application; that int must outlive the last Probe
// call.
class FixedProbe : public ReachabilityProbe {
public:
    explicit FixedProbe(NetworkReachability r, int* calls) : r_(r), calls_(calls) {}
    NetworkReachability Probe() override {
        ++*calls_;
        return r_;
    }

private:
    NetworkReachability r_;
    int* calls_;
};

TEST_F(ApplicationTest, ReachabilityOverrideWinsOverTheProbe) {
    int calls = 0;
    Application::SetReachabilityProbe(
        std::make_unique<FixedProbe>(NetworkReachability::ReachableViaCarrierDataNetwork, &calls));
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Application::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    // Still one call: the override answered without asking the probe.
    EXPECT_EQ(calls, 1);
    // An empty optional lifts the override, and the probe installed earlier answers again.
    Application::SetReachabilityOverride(std::nullopt);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(ApplicationTest, SettingsNamesParseBack) {
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
        NetworkReachability back{};
        ASSERT_TRUE(TryParse(ToString(r), back));
        EXPECT_EQ(back, r);
    }
    for (auto p : {RuntimePlatform::Desktop, RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        RuntimePlatform back{};
        ASSERT_TRUE(TryParse(ToString(p), back));
        EXPECT_EQ(back, p);
    }
    // Starts from a value that is not the first enumerator, so a failed parse that reset its
    // output would be noticed.
    NetworkReachability r = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_FALSE(TryParse("offline", r));
    EXPECT_EQ(r, NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ApplicationTest, ANewEngineStartsWithEveryDefault) {
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Desktop);
    EXPECT_EQ(Application::ScreenSize(), Vec2(1080, 1920));
    EXPECT_EQ(Application::SafeArea(), Rect(0, 0, 1080, 1920));
    EXPECT_FALSE(Application::Version().empty());
    EXPECT_NE(Application::Version(), "0.0.0");  // the build passes the project version

    // Moves the settings off their defaults, so that a value leaking into the next engine shows up
    // in the loop below.
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    Application::SetTargetFrameRate(61);
    Application::SetVSyncCount(0);
    Application::SetScreenSize({1080, 2340});
    Application::SetSafeArea({0, 0, 1080, 1860});
    int calls = 0;
    Application::SetReachabilityProbe(std::make_unique<FixedProbe>(NetworkReachability::NotReachable, &calls));
    EXPECT_EQ(Application::Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::TargetFrameRate(), 61);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_EQ(Application::SafeArea().height, 1860);

    // Nothing is reset by hand: each engine owns its own settings.
    for (int round = 0; round < 2; ++round) {
        // The old engine goes before the new one is made, which leaves a moment with none; reading
        // a setting then must give the default and not crash.
        engine.reset();
        EXPECT_EQ(Application::Platform(), RuntimePlatform::Desktop) << "without an engine";
        engine = std::make_unique<Engine>();
        EXPECT_EQ(Application::Platform(), RuntimePlatform::Desktop);
        EXPECT_EQ(Application::TargetFrameRate(), -1);
        EXPECT_EQ(Application::VSyncCount(), 1);
        EXPECT_EQ(Application::ScreenSize(), Vec2(1080, 1920));
        EXPECT_EQ(Application::SafeArea(), Rect(0, 0, 1080, 1920));
        // The result does not matter here. The call would raise the counter if the old probe were
        // still installed.
        Application::InternetReachability();
        EXPECT_EQ(calls, 0) << "the probe stayed with its engine";
        // Dirties the new engine too, so the second round has something to detect.
        Application::SetPlatform(RuntimePlatform::Android);
    }
}

}  // namespace
}  // namespace ke
