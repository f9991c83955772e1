#pragma once
// Colour and alpha tweens of UI elements; they go with the element when it is
// destroyed and are killed by Tweens::KillTweensOf(element).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ke {

class Graphic;
class CanvasGroup;
class UIImage;

Tween DOColor(Ref<Graphic> g, Color to, float duration);
Tween DOFade(Ref<Graphic> g, float alpha, float duration);
Tween DOFade(Ref<CanvasGroup> group, float alpha, float duration);
Tween DOFillAmount(Ref<UIImage> image, float to, float duration);

}  // namespace ke
