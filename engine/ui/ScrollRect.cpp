/*
 * Moves the content by changing its anchored position, driven by pointer drags, the wheel, code
 * that sets a normalized position, and a frame step that coasts and springs back. Overshoot is
 * found by comparing the content's box with the view's box in the view's local space. Each of
 * these moves ends in SetContentPosition, which holds a locked axis still. OnBeginDrag has to
 * record the start points before OnDrag acts, and LateUpdate turns motion during the drag into the
 * velocity used after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Affine2.h"

namespace ke {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    t.Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    t.Method("StopMovement", &ScrollRect::StopMovement);
}
KE_REGISTER_COMPONENT(ScrollRect);

namespace {

// Lets one loop serve both directions: axis 0 is x, any other is y. It returns a reference, so
// callers can write through it.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a pull past an end shows: less and less as it grows, never a whole view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 500, a pull of 100 gives 1 - 1 / 1.11, about 0.099, so roughly 49.5 shows.
    float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for long frames too, so a slow frame can't
    // make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that lands beyond the target is cut to it and the speed dropped, so the spring
    // doesn't swing to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return transform()->AsRect();
}

// Undoes the view's position, rotation and scale: in a view scaled by 2, a pointer move of 100
// canvas pixels comes out as 50.
Vec2 ScrollRect::ViewLocal(Vec2 canvasPoint) const {
    RectTransform* v = View();
    return v ? Affine2::FromMat4(v->LocalToWorld()).Inverse().Apply(canvasPoint) : canvasPoint;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Affine2 toView = Affine2::FromMat4(v->LocalToWorld()).Inverse();
    Bounds b{toView.Apply(corners[0].xy()), toView.Apply(corners[0].xy())};
    for (const Vec3& w : corners) {
        Vec2 p = toView.Apply(w.xy());
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Bounds view = ViewBounds();
    Vec2 pivot = c->pivot();
    // A view 500 high with content 300 high has an excess of 200. With pivot y at 1, min drops by
    // 200 and max stays, so the list rests against the top.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = (At(view.max, axis) - At(view.min, axis)) - (At(b.max, axis) - At(b.min, axis));
        if (excess > 0) {
            At(b.min, axis) -= excess * At(pivot, axis);
            At(b.max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    return b;
}

// Stays zero on a locked axis. For a view of 0..500 and content of -300..500, a delta of -50 puts
// the top at 450, so the answer is +50. ContentBounds is at least as long as the view, so a gap
// opens at one end at a time.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds c = ContentBounds();
    Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float lo = At(c.min, axis) + At(delta, axis), hi = At(c.max, axis) + At(delta, axis);
        if (lo > At(v.min, axis)) At(offset, axis) = At(v.min, axis) - lo;
        else if (hi < At(v.max, axis)) At(offset, axis) = At(v.max, axis) - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    // Skips the write when nothing moved, so a resting list doesn't touch its transform.
    if (!(p == now)) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    pointerStart_ = ViewLocal(e.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    // Measured from the start of the drag, not from the last event, so the resistance applied
    // below doesn't build up from one event to the next.
    Vec2 pos = contentStart_ + (ViewLocal(e.position) - pointerStart_);
    // Offset reads the content where it is now, so it needs the step from there, not from the
    // drag's start.
    Vec2 offset = Offset(pos - content->anchoredPosition());
    pos += offset;
    // Adding the offset has already put the content exactly at the end, which is all Clamped
    // needs. Elastic gives part of the pull back: an offset of -100 in a view of 500 leaves it
    // about 49.5 past the end.
    if (movementType == MovementType::Elastic) {
        Bounds v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(pos, axis) -= RubberDelta(At(offset, axis), At(v.max, axis) - At(v.min, axis));
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vec2 pos = content->anchoredPosition();
    float d = e.scrollDelta * scrollSensitivity;
    // The wheel turned away shows what is above: the content goes down.
    if (vertical) pos.y -= d;
    else if (horizontal) pos.x += d;
    // The wheel stops hard at an end even with Elastic; only a drag or coasting goes past it.
    if (movementType != MovementType::Unrestricted) pos += Offset(pos - content->anchoredPosition());
    velocity_ = {};
    SetContentPosition(pos);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Forgets the last position, so a move made while disabled isn't taken for drag speed later.
    hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Engine::Current().UnscaledDeltaTime();
    // The drag speed below divides by dt.
    if (dt <= 0) return;
    Vec2 offset = Offset({});
    bool moving = velocity_.x != 0 || velocity_.y != 0 || offset.x != 0 || offset.y != 0;
    if (!dragging_ && moving) {
        Vec2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (axis == 0 ? !horizontal : !vertical) {
                At(velocity_, axis) = 0;
                continue;
            }
            float& v = At(velocity_, axis);
            // Past an end the spring takes over from coasting, and works with inertia off too. It
            // starts from the coasting speed, so the handover is smooth.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                At(pos, axis) = SmoothDamp(At(pos, axis), At(pos, axis) + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 1000
                // falls to about 367 after half a second and 135 after a whole one.
                v *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so a speed below 1 counts as rest.
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Coasting may have carried pos past an end, so it is pulled back before it is written.
        if (movementType == MovementType::Clamped) pos += Offset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    Vec2 now = c->anchoredPosition();
    // Taken from how far the content really moved, so resistance slows it too. Each frame blends
    // in dt * 10 of the new speed, about a sixth at 60 frames a second, and holding still before
    // the release lets the speed die away.
    if (dragging_ && inertia && hasPrevious_) {
        Vec2 fresh = (now - previousPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    // Kept up to date outside drags as well, so a drag's first frame has a recent position to
    // compare with.
    previousPosition_ = now;
    hasPrevious_ = true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds c = ContentBounds();
    Bounds v = ViewBounds();
    float hidden = (At(c.max, axis) - At(c.min, axis)) - (At(v.max, axis) - At(v.min, axis));
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 1e-4f) return At(v.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
    return (At(v.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds cb = ContentBounds();
    Bounds v = ViewBounds();
    float hidden = (At(cb.max, axis) - At(cb.min, axis)) - (At(v.max, axis) - At(v.min, axis));
    if (hidden <= 0) return;
    // Inverse of NormalizedPosition: with a view of 0..500 and 300 hidden, 1 asks for a content
    // min of -300, which lines up the tops. The value isn't clamped, so one outside 0..1 places
    // the content past an end.
    float wantMin = At(v.min, axis) - value * hidden;
    Vec2 pos = c->anchoredPosition();
    At(pos, axis) += wantMin - At(cb.min, axis);
    At(velocity_, axis) = 0;
    SetContentPosition(pos);
}

}  // namespace ke
