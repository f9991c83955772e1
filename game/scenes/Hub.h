#pragma once
// The hub of the home scene (QZ_Commons) with the screens it reaches that
// exist so far: the level-end popups and the quest manager. The home scene's
// builder will make it when that scene exists; until then the game plays
// levels without a hub (nothing follows a level's end but the quick replay),
// and tests that play a level to its end build it beside the game host.
#include "game/scenes/StandIns.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

QZ_Commons* BuildHub(const StandIns& standIns = {});

}  // namespace kelvorn
