#pragma once
// The services every level relies on, kept across scene loads: the world
// camera, the app information, saved times, assets, sound, the scene
// manager, the game manager and the feedback layer; it also binds who hears
// about player-state writes. The start-up scenes build these in the finished
// game; tests and tools build them directly.
namespace kelvorn {

void BuildGameHost();
// Board presses ignore the UI over them and pick the collider drawn in front.
void WireInput();

}  // namespace kelvorn
