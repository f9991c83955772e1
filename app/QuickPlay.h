#pragma once
// Plays the levels one after the other: the start-up and home screens are
// not built yet, so the app goes straight to the player's current level,
// moves on after a win and starts again after a loss.
namespace kelvorn::app {

void StartQuickPlay();

}  // namespace kelvorn::app
