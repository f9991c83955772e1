#pragma once
// How the local stand-ins for the phone SDKs behave: whether ads fill, what
// the consent service answers, whether the network counts as reachable, how
// long things take, and where their files live. Read from sdk.json in the
// player's data folder and from the command line; installed before an
// engine is made, which reads it once. Tests install their own or change a
// system's copy directly.
//
// Without settings the player has refused consent before, so no ad is ever
// requested: suites that are not about ads see none. The game binary starts
// from ForGame(): the stored decision (the form when there is none) and ads
// that fill.
#include <filesystem>
#include <string>
#include <string_view>

namespace ke {

enum class AdFill : int {
    Fill = 0,        // every load fills and every ad shows
    NoFill = 1,      // every load fails
    FailShow = 2,    // loads fill, every show fails to open
    CloseEarly = 3,  // a showing ad closes itself halfway, before any reward
};

enum class ConsentAnswer : int {
    Ask = 0,          // the stored decision; the form when there is none
    Required = 1,     // the form, whatever was stored
    Obtained = 2,     // consent given before this launch
    Denied = 3,       // consent refused before this launch
    UpdateError = 4,  // the consent-information update fails
    FormError = 5,    // the consent form fails to load
};

enum class NetworkMode : int {
    Auto = 0,  // from the machine's network interfaces
    Online = 1,
    Offline = 2,
};

struct SdkSettings {
    AdFill ads = AdFill::Fill;
    ConsentAnswer consent = ConsentAnswer::Denied;
    // Applied to each new engine's reachability (Auto leaves the interfaces' answer).
    NetworkMode network = NetworkMode::Auto;
    bool analyticsAvailable = true;
    bool adsStartFails = false;  // the SDK start completes without a status
    // Seconds of engine time (unscaled).
    float startSeconds = 0.5f;
    float loadSeconds = 1.0f;
    float consentSeconds = 0.3f;
    float interstitialSeconds = 4.0f;
    float rewardedSeconds = 6.0f;
    float cloudSeconds = 0.2f;
    // Where the stand-ins keep their files; empty keeps everything in memory.
    std::filesystem::path dataDir;

    // What the game binary starts from, before its file and command line.
    static SdkSettings ForGame(const std::filesystem::path& dataDir);

    // The settings a new engine's stand-ins start from.
    static const SdkSettings& Current();
    static void Install(const SdkSettings& settings);

    // Applies one command-line argument. Returns false when the argument is
    // not one of the stand-ins'; sets error when it is but its value is bad.
    bool ApplyArgument(std::string_view arg, std::string& error);
    // Applies <dataDir>/sdk.json when it exists; a malformed file is one
    // error line and changes nothing.
    void ApplyFile(const std::filesystem::path& file);

};

std::string_view ToString(AdFill v);
std::string_view ToString(ConsentAnswer v);
std::string_view ToString(NetworkMode v);

}  // namespace ke
