#pragma once
// The game binary's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/SdkSettings.h"

namespace kelvorn::app {

struct AppOptions {
    std::string dataDir;     // --data-dir DIR: the player's data folder
    std::string screenshot;  // --screenshot FILE: render offscreen to FILE and exit
    float after = 0;         // --after SECONDS: simulated time of the screenshot
    int frames = 0;          // --frames N: run N frames, then exit (0: until closed)
    uint32_t seed = 0;       // --seed N: seed of the shared random source (0: default)
    bool offline = false;    // --offline: the device has no network
    bool help = false;
    // --ads=, --consent=, --offline, --online: the phone SDK stand-ins,
    // applied over sdk.json of the data folder.
    std::vector<std::string> sdkArgs;
};

// False with a message for a malformed command line.
bool ParseOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);
const char* Usage();

}  // namespace kelvorn::app
