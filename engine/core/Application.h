#pragma once
// What the game asks of the device it runs on: platform, version, frame pacing,
// screen and safe area (in the 1080 x 1920 design space), opening web addresses
// and network reachability. Main thread only. The settings belong to the
// current engine, so each engine (and each test) starts like a fresh launch;
// without an engine reads give the defaults and changes are not allowed.
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ke {

enum class RuntimePlatform : int { Desktop = 0, Android = 1, IPhonePlayer = 2 };

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

std::string_view ToString(RuntimePlatform p);
bool TryParse(std::string_view text, RuntimePlatform& out);
std::string_view ToString(NetworkReachability r);
bool TryParse(std::string_view text, NetworkReachability& out);

// Where the reachability answer comes from.
class ReachabilityProbe {
public:
    virtual ~ReachabilityProbe() = default;
    virtual NetworkReachability Probe() = 0;
};

// One network interface as getifaddrs reports it.
struct NetworkInterfaceInfo {
    std::string name;
    bool up = false;
    bool loopback = false;
    int family = 0;  // AF_INET, AF_INET6, AF_PACKET, ...
};

// Local area when any interface other than loopback is up with an IPv4 or IPv6
// address. A desktop cannot tell a phone's carrier data apart, so it never answers that.
class InterfaceReachabilityProbe final : public ReachabilityProbe {
public:
    NetworkReachability Probe() override;
    static NetworkReachability FromInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces);
};

class Application {
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform p);  // tests pretend to be a phone

    // The project version from the build ("0.1.0").
    static std::string_view Version();

    // Stored for the frame loop to read; -1 frame rate = as fast as the platform likes.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);
    // Lower-left origin, like every Rect; defaults to the whole screen.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    // Opens an http:// or https:// address in the user's browser, never through a
    // shell. Anything else is refused with a warning. True when the launch started.
    static bool OpenURL(std::string_view url);
    static bool IsWebAddress(std::string_view url);
    // Replaces the browser launch (tests); an empty function restores it.
    using UrlLauncher = std::function<bool(const std::string& url)>;
    static void SetUrlLauncher(UrlLauncher launcher);

    static NetworkReachability InternetReachability();
    // A fixed answer from tests or the settings; nullopt goes back to the probe.
    static void SetReachabilityOverride(std::optional<NetworkReachability> value);
    // nullptr restores the interface probe.
    static void SetReachabilityProbe(std::unique_ptr<ReachabilityProbe> probe);
};

}  // namespace ke
