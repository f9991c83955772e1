/*
 * Default colour mixing and hit testing shared by the graphics.
 */
#include "engine/ui/Graphic.h"

namespace ke {

RectTransform* Graphic::rectTransform() const { return transform()->AsRect(); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

// Without a rectangle nothing is hit.
bool Graphic::HitTestLocal(Vec2 local) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(local);
}

}  // namespace ke
