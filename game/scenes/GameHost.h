#pragma once
// The services every level relies on, kept across scene loads: the world
// camera, the app information, saved times, assets, sound, the scene
// manager, the game manager, the feedback layer and the platform services
// (ads, analytics, reminders, connectivity); it also binds who hears about
// player-state writes. The start-up scenes build these in the finished
// game; tests and tools build them directly.
#include "game/scenes/StandIns.h"

namespace kelvorn {

void BuildGameHost(const StandIns& standIns = {});

}  // namespace kelvorn
