/*
 * Works out a rectangle's size, edges and world corners from its anchors, pivot, anchored position
 * and size delta. Size depends on the parent's size, which is computed the same way up the chain
 * of rectangles, with nothing cached here. The setters go backwards from a wanted edge or size to
 * the stored values, then call MarkDirty.
 */
#include "engine/core/RectTransform.h"

namespace ke {

Vec2 RectTransform::ParentSize() const {
    if (parent_ && parent_->IsRect()) return static_cast<const RectTransform*>(parent_)->size();
    return {};
}

Vec2 RectTransform::ParentPivot() const {
    if (parent_ && parent_->IsRect()) return static_cast<const RectTransform*>(parent_)->pivot_;
    return {0.5f, 0.5f};
}

Vec2 RectTransform::size() const {
    if (parent_ && parent_->IsRect()) {
        Vec2 ps = ParentSize();
        // The anchors take a share of the parent and the delta is added: a parent 800 wide,
        // anchors 0 and 1 and a delta of -20 give 780.
        return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    return hasRootSize_ ? rootSize_ : sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    Vec2 ps = ParentSize();
    Vec2 pp = ParentPivot();
    Vec2 parentMin{-pp.x * ps.x, -pp.y * ps.y};
    Vec2 aMin{parentMin.x + ps.x * anchorMin_.x, parentMin.y + ps.y * anchorMin_.y};
    Vec2 aMax{parentMin.x + ps.x * anchorMax_.x, parentMin.y + ps.y * anchorMax_.y};
    return {Lerp(aMin.x, aMax.x, pivot_.x), Lerp(aMin.y, aMax.y, pivot_.y)};
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    // Shifting by the part beyond the pivot leaves offsetMax unchanged: with pivot 0.5, raising
    // the lower edge by 10 takes 10 off the delta and adds 5 to the position, so the upper offset
    // moves by 5 - 5 = 0.
    anchoredPosition_ += Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    MarkDirty();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    MarkDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Vec2 ps = ParentSize();
    if (axis == 0) {
        sizeDelta_.x = s - ps.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = s - ps.y * (anchorMax_.y - anchorMin_.y);
    }
    MarkDirty();
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    const Mat4& m = LocalToWorld();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.y, 0});
}

}  // namespace ke
