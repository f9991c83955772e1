#pragma once
// UI rectangle: anchors on the parent's rectangle, a pivot, an anchored
// position and a size delta, in canvas pixels (y up). Its local position is
// derived from these, so moving the object moves the anchored position.
#include "engine/core/Transform.h"

namespace ke {

class RectTransform final : public Transform {
public:
    RectTransform() { isRect_ = true; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; MarkDirty(); }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; MarkDirty(); }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; MarkDirty(); }
    void SetPivot(Vec2 v) { pivot_ = v; MarkDirty(); }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; MarkDirty(); }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; MarkDirty(); }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in this object's local space (pivot at the origin).
    Rect rect() const;
    // Size of the rectangle.
    Vec2 size() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // Sets size along one axis (0 = x, 1 = y) regardless of anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // A root rectangle (a canvas) has a fixed size instead of a parent rect.
    void SetRootSize(Vec2 size) { rootSize_ = size; hasRootSize_ = true; MarkDirty(); }

private:
    friend class Transform;
    // Position of the anchor reference point relative to the parent's pivot.
    Vec2 AnchorReference() const;
    Vec2 ParentSize() const;
    Vec2 ParentPivot() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 rootSize_{};
    bool hasRootSize_ = false;
};

}  // namespace ke
