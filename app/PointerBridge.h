#pragma once
// Where the window's pointer events leave the app for the input module.
#include "engine/core/Math.h"

namespace kelvorn::app {

enum class PointerPhase { Down, Move, Up };

// position: design pixels with y up (the game's screen space); button: 1 left, 2 middle, 3 right.
void ForwardPointer(PointerPhase phase, ke::Vec2 position, int button);

}  // namespace kelvorn::app
