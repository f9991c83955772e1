#pragma once
// A stand-in board shown until the game's own scenes exist: three glass
// panels in three layers held by screws, a toolbox and the temporary row.
// Delete this file pair (and its two lines in main.cpp) once they do.
#include "engine/core/Engine.h"

namespace kelvorn::app {

inline constexpr const char* kDemoSceneName = "Demo";

void RegisterDemoScene(ke::Engine& engine);

}  // namespace kelvorn::app
