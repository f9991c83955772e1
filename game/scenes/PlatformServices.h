#pragma once
// The platform services, kept across scene loads: the ads manager with its
// three formats and the identifiers they load with, the connectivity
// watcher, the daily reminders, analytics and the cloud start-up. Built by
// the game host before anything can ask for them; the identifiers come
// first so that no load can read an unset one.
#include "game/scenes/StandIns.h"

namespace kelvorn {

class QZ_AdsManager;

QZ_AdsManager* BuildPlatformServices(const StandIns& standIns = {});

}  // namespace kelvorn
