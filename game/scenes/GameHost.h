#pragma once
// The services every level relies on, kept across scene loads: the world
// camera, the app information, saved times, assets, sound, the scene
// manager, the game manager and the feedback layer; it also binds who hears
// about player-state writes. The start-up scenes build these in the finished
// game; tests and tools build them directly.
namespace kelvorn {

void BuildGameHost();

}  // namespace kelvorn
