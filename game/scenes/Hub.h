#pragma once
// The hub of the home scene (QZ_Commons) with the screens and popups it
// reaches that exist so far: the level-end popups, the leave popup, the
// shop, the spin wheel, the settings and the quest manager (most of them
// stand-ins until their own screens are built). The home scene's builder
// adds the home screen and the camera; the level-only path of tests builds
// the hub alone, on the play area.
#include "game/scenes/StandIns.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

// homeShowing: the view the hub starts in (the home scene starts on the
// home view; the level-only path on the play area).
QZ_Commons* BuildHub(const StandIns& standIns = {}, bool homeShowing = false);

}  // namespace kelvorn
