#pragma once
// An automatic player: plays a level through the real engine and real
// pointer input, frame by frame with a fixed step, the way a patient player
// would. It looks only at what a player sees (the active and waiting
// toolboxes' colours and free places, the screws' colours, obstacles and
// whether something lies over them, the temporary row) and taps only screws
// whose tap counts; it never writes into the game's state.
//
// Its rule, greedy: a screw that fits the active toolbox first (the one that
// frees the most others); then a bomb about to blow; then a key when a lock
// holds a screw; otherwise, when the toolbox cannot be served and the row
// has room, park the screw that frees the most (preferring the waiting
// toolbox's colour and colours needed soon). It waits for a toolbox to come
// in rather than parking, and for a panel it freed to fall before parking.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/scenes/LevelScene.h"

namespace kelvorn {

// Every obstacle, star screws and timed levels, as for a player far into the game.
void TurnOnEveryFeature();

struct AutoPlayResult {
    bool won = false;
    int taps = 0;
    float seconds = 0;    // simulated, from the level's load
    int screws = 0;
    bool timed = false;
    std::string reason;   // how a lost level ended
    int attempts = 1;     // plays of the level it took (PlayLevel)
};

struct AutoPlayOptions {
    float step = 0.02f;
    float limitSeconds = 400.0f;
    int maxTaps = -1;  // stop after this many taps (a board in play), -1: play on
    int startDelaySteps = 0;  // steps it waits before its first tap, once the first box is in
    int pauseSteps = 0;       // steps it waits after each tap before it looks again
    std::function<void()> afterFrame;  // called after every frame it steps
};

// Plays the level scene that is loaded now, on the current engine, until it
// is won or lost (or nothing happens any more).
AutoPlayResult PlayLoadedLevel(const AutoPlayOptions& options = {});

// What the player brings to a level: the main level counter (which decides
// the feature flags through the game's own feature step, the difficulty and
// the timed rule) and, for a player who has seen everything, every feature
// flag set beforehand.
struct AutoPlayLevel {
    LevelKind kind = LevelKind::Normal;
    int number = 1;   // the template's number
    int levelOn = 1;  // _LevelOn
    bool allFeatures = false;
};

// The states a player may bring to a shipped level, which it must be won in:
// a normal level at its own number; a wooden or special level at an early
// counter, at a hard level with ropes, at a timed level with stars, and at a
// hard timed level with every feature on.
std::vector<AutoPlayLevel> ShippedLevelConditions(LevelKind kind, int number);

// Sets the counters and flags the player brings and loads the level's scene
// additively, on the current engine with its game host built.
void LoadLevelAsPlayer(const AutoPlayLevel& level);

// A fresh game (in-memory store, engine, services) per level; the overlay
// folder, when given, is read before the shipped templates. A lost level is
// played again from the start, as a player would, starting later or playing
// slower (kAttempts): the greedy rule above plays one line, and which
// lines win turns on where the panels happen to swing at each tap, so a
// change of a hundredth of a second (or of the solver's last digits) wins one
// level and loses another.
AutoPlayResult PlayLevel(const AutoPlayLevel& level, const std::optional<std::filesystem::path>& overlay = std::nullopt,
                         const AutoPlayOptions& options = {});
// One play, as PlayLevel without its retries.
AutoPlayResult PlayLevelOnce(const AutoPlayLevel& level, const std::optional<std::filesystem::path>& overlay = std::nullopt,
                             const AutoPlayOptions& options = {});

// The plays PlayLevel makes of a level, first to last: steps of delay before
// the first tap, and of pause after each.
struct AttemptStyle {
    int startDelaySteps;
    int pauseSteps;
};
inline constexpr AttemptStyle kAttempts[] = {{0, 0}, {0, 1}, {3, 0}, {0, 2}, {7, 1}, {1, 3}};

}  // namespace kelvorn
