#pragma once
// Long runs over shipped levels: the automatic player's moves mixed with
// random taps (screws covered or in flight, toolboxes, buttons, anywhere on
// the screen), random power-ups, restarts and leaves, with the board's
// invariants (SoakInvariants.h) checked after every frame. A run is fixed by
// its seed: the same seed plays the same frames.
#include <cstdint>
#include <string>
#include <vector>

#include "game/authoring/offline/AutoPlayer.h"

namespace kelvorn {

struct SoakOptions {
    uint64_t seed = 1;
    int randomTaps = 500;     // per level: the run of a level ends after this many
    float step = 0.02f;
    int maxFaultLines = 20;   // a level stops once this many breach lines are kept
};

struct SoakResult {
    int frames = 0;
    int randomTaps = 0;
    int playerTaps = 0;
    int powerUps = 0;
    int restarts = 0;
    int leaves = 0;
    int loads = 0;  // level loads, the first included
    int wins = 0;
    int losses = 0;
    // "frame N: what broke", the first of each kind of breach first.
    std::vector<std::string> faults;
};

// "Ni12+all", "WD3@60+all": the level and the state the player brings.
std::string SoakLevelName(const AutoPlayLevel& level);

// The seed of one level of a run: each level gets its own stream, so a
// slice of the run replays on its own.
uint64_t SoakLevelSeed(uint64_t runSeed, const AutoPlayLevel& level);

// Plays one level in a fresh game (in-memory store, engine, services and the
// hub) until its random taps are spent.
SoakResult SoakLevel(const AutoPlayLevel& level, const SoakOptions& options);

// Every shipped level, in each state a player may bring to it
// (ShippedLevelConditions), normal levels with and without every feature.
std::vector<AutoPlayLevel> SoakShippedLevels();

// `count` shipped levels spread over the normal, wooden and special sets,
// some with every feature on, for a fixed slice.
std::vector<AutoPlayLevel> SoakSlice(int count);

}  // namespace kelvorn
