#pragma once
// Colour tweens of sprite renderers, like the transform tweens of Tweens.h:
// the tween goes with its renderer, and reads the start colour when it first plays.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ke {

class SpriteRenderer;

Tween DOColor(Ref<SpriteRenderer> renderer, Color to, float duration);
// Only the alpha; red, green and blue stay as they are each frame.
Tween DOFade(Ref<SpriteRenderer> renderer, float alpha, float duration);

}  // namespace ke
