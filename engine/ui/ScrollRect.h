#pragma once
// A scrolled list: the content rectangle moves inside the viewport when the
// pointer drags it (rows and buttons inside pass their drags up to it), keeps
// going with inertia after the release, and springs back when pulled past an
// end (Elastic) or stops there (Clamped). Code can set the content's anchored
// position (or tween it) and the normalized position directly.
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UITypes.h"

namespace ke {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    // The visible window; this object's rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Time to spring back from past an end, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed left after one second of coasting.
    float decelerationRate = 0.135f;
    // Canvas pixels per wheel notch.
    float scrollSensitivity = 80.0f;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 = the content's bottom (left) end shows, 1 = its top (right) end.
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    static void Reflect(TypeBuilder<ScrollRect>& t);

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the view's
    // size where it is smaller (so a short list keeps to its pivot's side).
    Bounds ContentBounds() const;
    // How far the content must move, after moving by delta, to be back inside.
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    Vec2 ViewLocal(Vec2 canvasPoint) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float v, int axis);

    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
    bool hasPrevious_ = false;
};

}  // namespace ke
