#pragma once
// Runs one level file (or one board template beside a shipped level) through
// the game's normal level path: a fresh game with its services and hub, the
// level scene loaded the way the home screen loads it, a few seconds of
// fixed-step frames, then the scene unloaded. The fuzz target and the
// regression suite share it, so a saved crash replays exactly.
//
// Input: the text of the level file, taken as "Ni/Ni1". An input whose first
// line is "@<resource path>" puts the rest at that path instead (a board
// template such as "@Board/Screw") and plays the shipped first level with it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kelvorn {

struct LevelRunResult {
    bool built = false;  // a board with screws was set up
    int errorLines = 0;
    std::string firstError;
};

class LevelFuzzHarness {
public:
    // `scratch`: an empty folder the harness may fill (overlay of resources).
    explicit LevelFuzzHarness(std::filesystem::path scratch);
    ~LevelFuzzHarness();
    LevelFuzzHarness(const LevelFuzzHarness&) = delete;
    LevelFuzzHarness& operator=(const LevelFuzzHarness&) = delete;

    LevelRunResult Run(const uint8_t* data, size_t size);
    LevelRunResult Run(const std::string& text) {
        return Run(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

private:
    std::filesystem::path scratch_;
};

}  // namespace kelvorn
