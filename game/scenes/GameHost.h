#pragma once
// The services the scenes bring.
//   BuildStartupServices: the splash scene's, kept across every load: the
//     app information, frame rate, saved times, assets and the scene
//     manager, each on a root of its own, and the platform services (ads,
//     analytics, reminders, connectivity); it also binds who hears about
//     player-state writes (once per launch).
//   BuildHomeServices: the home scene's, which stays loaded for the run: the
//     world camera, sound, the game manager, the top bar, the feedback layer.
//   BuildGameHost: both at once with the camera on the play area, for the
//     level-only path of tests, tools and benchmarks (no start-up scenes).
#include "game/scenes/StandIns.h"

namespace kelvorn {

void BuildStartupServices(const StandIns& standIns = {});
void BuildHomeServices(float cameraX, const StandIns& standIns = {});
void BuildGameHost(const StandIns& standIns = {});

}  // namespace kelvorn
