#pragma once
// The popup slide every popup of the game uses. A popup waits off screen at
// x = twice the screen width (world x of a canvas child is canvas pixels).
//   Show: activates the popup and starts one sequence: after half the slide
//   time the first step runs and the slide to the screen centre (the whole
//   half of the width in pixels) begins, lasting the slide time; the second
//   step runs when it ends, 1.5 slide times after Show.
//   Hide: slides back to twice the screen width over the slide time, then
//   deactivates the popup and runs onHidden.
// A Show during a Hide's slide wins: the slide-out is killed so the popup does
// not vanish when it would have ended.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ke {

namespace PopupSlide {

constexpr float kDefaultSlideTime = 0.3f;

// Screen centre and the waiting place, from Application::ScreenSize.
float CentreX();
float OffscreenX();

Sequence Show(Ref<Transform> popup, float slideTime = kDefaultSlideTime, std::function<void()> onFirstStep = {},
              std::function<void()> onSecondStep = {}, Ease ease = Ease::OutQuad);
Sequence Hide(Ref<Transform> popup, float slideTime = kDefaultSlideTime, std::function<void()> onHidden = {},
              Ease ease = Ease::OutQuad);

// Puts a popup at its waiting place at once, inactive (for screens built closed).
void PlaceOffscreen(Ref<Transform> popup);

}  // namespace PopupSlide

}  // namespace ke
