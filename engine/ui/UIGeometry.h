#pragma once
// Screen points and UI rectangles. Screen = canvas pixels (origin at the
// lower-left corner, y up), which is also the world space below a canvas.
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace ke {

// A screen point in the rectangle's local space (its rect() space).
Vec2 ScreenToLocalPoint(const RectTransform* rt, Vec2 screen);
bool RectContainsScreenPoint(const RectTransform* rt, Vec2 screen);
// The screen-aligned box round the rectangle.
Rect ScreenRect(const RectTransform* rt);

}  // namespace ke
