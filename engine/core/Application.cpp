/*
 * Answers the game's questions about its device from an AppState held by the current engine.
 * Getters go through Read, which falls back to constant defaults without an engine, while setters
 * go through State, which needs one. Web addresses are checked before they reach the launcher or
 * xdg-open. Reachability comes from an override if set, otherwise from a probe that by default
 * inspects the network interfaces.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#ifndef KE_VERSION
#define KE_VERSION "0.0.0"
#endif

extern char** environ;

namespace ke {
namespace {

// Indexed by the enum's value, so the order must match RuntimePlatform; the table below follows
// NetworkReachability in the same way.
constexpr std::array<std::string_view, 3> kPlatformNames = {"Desktop", "Android", "IPhonePlayer"};
constexpr std::array<std::string_view, 3> kReachabilityNames = {
    "NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};

// True means only that xdg-open started; whether it then finds a browser is not reported.
bool SpawnBrowser(const std::string& url) {
    // argv is passed as is: no shell ever sees the address.
    std::string program = "xdg-open";
    // argv needs writable characters, hence the copies of the program name and address.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message uses rc rather than errno.
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("Could not open {}: xdg-open failed to start ({})", url, std::strerror(rc));
        return false;
    }
    // Reap the child without holding up the frame loop.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; without the retry the child would
        // stay a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

// The device as one engine sees it: a new engine starts like a fresh launch.
struct AppState final : EngineSystem {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    Vec2 screen{Application::kDesignWidth, Application::kDesignHeight};
    Rect safeArea{0, 0, Application::kDesignWidth, Application::kDesignHeight};
    Application::UrlLauncher launcher;
    // While this holds a value the probe is not asked.
    std::optional<NetworkReachability> reachabilityOverride;
    // Never null: SetReachabilityProbe puts the default back when given nullptr, and
    // InternetReachability calls it without a check.
    std::unique_ptr<ReachabilityProbe> probe = std::make_unique<InterfaceReachabilityProbe>();
};

// Reads without an engine see a device at its defaults; changes need one.
const AppState& Read() {
    static const AppState kDefaults;
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<AppState>() : kDefaults;
}

AppState& State() { return Engine::Current().GetSystem<AppState>(); }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

// A negative value turns into a huge index in the cast, so one comparison catches both ends and
// gives the fallback name.
std::string_view ToString(RuntimePlatform p) {
    const auto i = static_cast<size_t>(p);
    return i < kPlatformNames.size() ? kPlatformNames[i] : std::string_view("Desktop");
}

// Matches the exact spelling, case included, and leaves out untouched on failure.
bool TryParse(std::string_view text, RuntimePlatform& out) {
    for (size_t i = 0; i < kPlatformNames.size(); ++i)
        if (text == kPlatformNames[i]) {
            out = static_cast<RuntimePlatform>(i);
            return true;
        }
    return false;
}

std::string_view ToString(NetworkReachability r) {
    const auto i = static_cast<size_t>(r);
    return i < kReachabilityNames.size() ? kReachabilityNames[i] : std::string_view("NotReachable");
}

bool TryParse(std::string_view text, NetworkReachability& out) {
    for (size_t i = 0; i < kReachabilityNames.size(); ++i)
        if (text == kReachabilityNames[i]) {
            out = static_cast<NetworkReachability>(i);
            return true;
        }
    return false;
}

// Kept free of system calls, so a made-up list can be judged. A loopback that is up with an IPv4
// address does not count, nor does an Ethernet entry of family AF_PACKET; the same interface's
// AF_INET entry does.
NetworkReachability InterfaceReachabilityProbe::FromInterfaces(const std::vector<NetworkInterfaceInfo>& list) {
    for (const NetworkInterfaceInfo& i : list)
        if (i.up && !i.loopback && (i.family == AF_INET || i.family == AF_INET6))
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

NetworkReachability InterfaceReachabilityProbe::Probe() {
    ifaddrs* head = nullptr;
    if (getifaddrs(&head) != 0) {
        Log::Warn("Network interfaces unreadable ({}); treating the network as not reachable",
                  std::strerror(errno));
        return NetworkReachability::NotReachable;
    }
    std::vector<NetworkInterfaceInfo> list;
    // getifaddrs lists an interface once per address, so one name can appear several times with
    // different families.
    for (const ifaddrs* a = head; a; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, and the family is read through it
        // below.
        if (!a->ifa_addr) continue;
        list.push_back({a->ifa_name ? a->ifa_name : "", (a->ifa_flags & IFF_UP) != 0,
                        (a->ifa_flags & IFF_LOOPBACK) != 0, a->ifa_addr->sa_family});
    }
    // The names were copied into strings, so nothing in list points into the freed chain.
    freeifaddrs(head);
    return FromInterfaces(list);
}

RuntimePlatform Application::Platform() { return Read().platform; }
void Application::SetPlatform(RuntimePlatform p) { State().platform = p; }

std::string_view Application::Version() { return KE_VERSION; }

int Application::TargetFrameRate() { return Read().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::VSyncCount() { return Read().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }

Vec2 Application::ScreenSize() { return Read().screen; }
void Application::SetScreenSize(Vec2 size) { State().screen = size; }
Rect Application::SafeArea() { return Read().safeArea; }
void Application::SetSafeArea(Rect area) { State().safeArea = area; }

// Checks the scheme, that something other than a slash follows it, and that no space or control
// character appears. It does not parse the host: bytes from 0x80 up pass, as does any other
// printable text.
bool Application::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;  // no host
    for (char ch : rest)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f) return false;  // spaces and control characters
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warn("Refused to open \"{}\": only http:// and https:// addresses are opened", url);
        return false;
    }
    // The view need not end in a null character, which the spawned program's argument requires.
    const std::string address(url);
    Log::Info("Opening {}", address);
    const Application::UrlLauncher& launcher = Read().launcher;
    return launcher ? launcher(address) : SpawnBrowser(address);
}

void Application::SetUrlLauncher(UrlLauncher launcher) { State().launcher = std::move(launcher); }

// Without an engine there is no override or stored probe, so a temporary interface probe answers.
// Nothing is cached: each call that reaches a probe asks it again.
NetworkReachability Application::InternetReachability() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return InterfaceReachabilityProbe().Probe();
    AppState& s = e->GetSystem<AppState>();
    if (s.reachabilityOverride) return *s.reachabilityOverride;
    return s.probe->Probe();
}

void Application::SetReachabilityOverride(std::optional<NetworkReachability> value) {
    State().reachabilityOverride = value;
}

void Application::SetReachabilityProbe(std::unique_ptr<ReachabilityProbe> probe) {
    State().probe = probe ? std::move(probe) : std::make_unique<InterfaceReachabilityProbe>();
}

}  // namespace ke
