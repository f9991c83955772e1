/*
 * Measures the active rectangle children, optionally resizes the group to fit, then places the
 * children one after another from the top-left corner. One pass serves rows and columns by working
 * in "along" and "cross" terms and turning them back into x and y at the end.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace ke {

void LayoutGroup::LayoutNow() {
    RectTransform* self = transform()->AsRect();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (Transform* child : self->children())
        if (RectTransform* rt = child->AsRect())
            if (rt->gameObject()->activeSelf()) items.push_back(rt);

    const bool column = axis_ == 1;
    const float padStart = column ? paddingTop : paddingLeft;
    const float padEnd = column ? paddingBottom : paddingRight;
    const float padCrossStart = column ? paddingLeft : paddingTop;
    const float padCrossEnd = column ? paddingRight : paddingBottom;
    // Total length with padding and gaps: two children of 100 with spacing 20 and no padding give
    // 220.
    float along = padStart + padEnd;
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 s = items[i]->size();
        along += column ? s.y : s.x;
        if (i > 0) along += spacing;
    }
    if (fitContent) self->SetSizeWithCurrentAnchors(axis_, along);

    // Read after the fit above, so a fitted group has no free space left and starts at its leading
    // padding.
    const Vec2 size = self->size();
    const float groupAlong = column ? size.y : size.x;
    const float groupCross = column ? size.x : size.y;
    // Relies on TextAnchor counting row by row in threes: value 4 gives column 1, row 1.
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // 0 = start, 0.5 = middle, 1 = end of the free space, along and across.
    const float alignAlong = (column ? row : col) * 0.5f;
    const float alignCross = (column ? col : row) * 0.5f;
    // With a length of 300 and content of 220, middle alignment starts 40 in. Content that is too
    // long makes the free space negative and sticks out on both sides.
    float at = padStart + (groupAlong - along) * alignAlong;
    const float inner = groupCross - padCrossStart - padCrossEnd;
    for (RectTransform* rt : items) {
        Vec2 s = rt->size();
        float sAlong = column ? s.y : s.x;
        float sCross = column ? s.x : s.y;
        if (stretchChildren) sCross = inner;
        float cross = padCrossStart + (inner - sCross) * alignCross;
        // Distances from the group's top-left corner to the child's top-left corner.
        float left = column ? cross : at, top = column ? at : cross;
        float w = column ? sCross : sAlong, h = column ? sAlong : sCross;
        Vec2 pivot = rt->pivot();
        // Anchored y points up, hence the minus. A 100 x 50 child at left 10, top 20 with a
        // centred pivot lands at (60, -45).
        Vec2 pos{left + pivot.x * w, -(top + (1 - pivot.y) * h)};
        // Anchors come first: with both at one point, sizeDelta is the size itself. Values already
        // right are not written again, as this runs every LateUpdate.
        if (!(rt->anchorMin() == Vec2{0, 1}) || !(rt->anchorMax() == Vec2{0, 1})) rt->SetAnchors({0, 1}, {0, 1});
        if (!(rt->sizeDelta() == Vec2{w, h})) rt->SetSizeDelta({w, h});
        if (!(rt->anchoredPosition() == pos)) rt->SetAnchoredPosition(pos);
        at += sAlong + spacing;
    }
}

}  // namespace ke
