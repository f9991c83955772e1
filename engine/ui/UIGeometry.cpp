/*
 * Converts between canvas points and a rectangle's own space through its world matrix, so rotation
 * and scale are accounted for.
 */
#include "engine/ui/UIGeometry.h"

#include <algorithm>

#include "engine/render/Affine2.h"

namespace ke {

// Without a rectangle the point comes back unchanged, whereas RectContainsScreenPoint answers
// false.
Vec2 ScreenToLocalPoint(const RectTransform* rt, Vec2 screen) {
    return rt ? Affine2::FromMat4(rt->LocalToWorld()).Inverse().Apply(screen) : screen;
}

bool RectContainsScreenPoint(const RectTransform* rt, Vec2 screen) {
    return rt && rt->rect().Contains(ScreenToLocalPoint(rt, screen));
}

Rect ScreenRect(const RectTransform* rt) {
    if (!rt) return {};
    Vec3 c[4];
    rt->GetWorldCorners(c);
    // Starting from a real corner keeps zero from being counted as a point.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ke
