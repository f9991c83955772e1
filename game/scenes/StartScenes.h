#pragma once
// The scenes of the game as a player meets it: the splash scene (with the
// services kept for the whole run), the title scene and the home scene,
// beside which the level scenes load. Scene names come from the app's
// configuration (assets/config/InfoMaster.json).
#include "engine/core/Scene.h"
#include "game/scenes/StandIns.h"

namespace kelvorn {

void BuildSplashScene(ke::Scene& scene);
void BuildTitleScene(ke::Scene& scene);

// Registers every scene under its configured name, the splash scene first;
// the home scene is built with the given stand-ins.
void RegisterStartScenes(const StandIns& standIns = {});
// Registers the scenes and loads the splash scene: the start of a launch.
void StartGame(const StandIns& standIns = {});

}  // namespace kelvorn
