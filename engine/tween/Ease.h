#pragma once
// Easing curves: each maps the fraction of a tween's time (0..1) to the
// fraction of its change. The Back curves overshoot by the usual 1.70158.
#include <string_view>

namespace ke {

enum class Ease : int {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
};

// The curve at t; t is clamped to 0..1 and the ends map exactly to 0 and 1.
float EaseValue(Ease ease, float t);

std::string_view ToString(Ease ease);
bool TryParse(std::string_view text, Ease& out);

}  // namespace ke
