#pragma once
// The home scene, loaded once after the title and kept for the run: the
// shared services, the world backdrop, the hub and the home screen with its
// level path, special levels and sub-menu. It is built on the home view:
// the camera at world x 25 and the home panel centred and active, so a
// launch that shows neither view still leaves a usable home screen.
#include "engine/core/Scene.h"
#include "game/scenes/StandIns.h"

namespace kelvorn {

void BuildHomeScene(ke::Scene& scene, const StandIns& standIns = {});

}  // namespace kelvorn
