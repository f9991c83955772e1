#pragma once
// Plays the levels one after the other: the start-up and home screens are
// not built yet, so the game goes straight to the player's current level,
// moves on after a win and starts again after a loss. Stands in for the
// start-up scenes until they exist.
namespace kelvorn {

// Loads the services and the player's current level into the current engine.
void StartQuickPlay();

}  // namespace kelvorn
