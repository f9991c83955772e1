/*
 * Keeps a value inside a range and shows it through the anchors of a fill and a handle. Pointer
 * input is turned into a 0..1 fraction of the track, then into a value, and goes through the same
 * Set as calls from code. Set cleans the value, lays out the visuals and then raises the event, in
 * that order.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/render/Affine2.h"
#include "engine/ui/UIImage.h"

namespace ke {

void Slider::Reflect(TypeBuilder<Slider>& t) {
    ReflectSelectable(t);
    t.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
}
KE_REGISTER_COMPONENT(Slider);

namespace {

Vec2 ToLocal(const RectTransform* rt, Vec2 canvasPoint) {
    return Affine2::FromMat4(rt->LocalToWorld()).Inverse().Apply(canvasPoint);
}

}  // namespace

int Slider::Axis() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clean(float v) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    // An unchanged value is still laid out, because the range may have moved: 5 in 0..10 sits at
    // 0.5, but at 0.25 once the maximum is 20.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    // Value and visuals are both up to date before listeners run, so a handler that reads the
    // slider sees the new state.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    minValue_ = wholeNumbers ? std::round(v) : v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = wholeNumbers ? std::round(v) : v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
    // Also holds for a range that runs downwards: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue_, maxValue_, Clamp01(n))); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis();
    bool rev = Reversed();
    if (RectTransform* fill = fillRect.Get()) {
        UIImage* image = fill->GetComponent<UIImage>();
        // A Filled image shows the amount itself and keeps its anchors; its own fill settings, not
        // the slider's direction, decide which way it grows.
        if (image && image->type == ImageType::Filled) {
            image->fillAmount = n;
        } else {
            Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
            // Only the slider's axis is changed. At n = 0.25 the fill spans 0 to 0.25, or 0.75 to
            // 1 when reversed.
            if (axis == 0) {
                lo.x = rev ? 1 - n : 0;
                hi.x = rev ? 1 : n;
            } else {
                lo.y = rev ? 1 - n : 0;
                hi.y = rev ? 1 : n;
            }
            if (!(lo == fill->anchorMin()) || !(hi == fill->anchorMax())) fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        float at = rev ? 1 - n : n;
        if (axis == 0) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        if (!(lo == handle->anchorMin()) || !(hi == handle->anchorMax())) handle->SetAnchors(lo, hi);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The reflected fields write value_ and the limits directly, past Set, so the value is brought
    // into range here, without raising the event.
    value_ = Clean(value_);
    UpdateVisuals();
}

// Prefers the handle's parent, since the handle's anchors are fractions of that rectangle;
// measuring the pointer in the same one keeps handle and pointer together.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.Get())
        if (h->parent() && h->parent()->IsRect()) return h->parent()->AsRect();
    if (RectTransform* f = fillRect.Get())
        if (f->parent() && f->parent()->IsRect()) return f->parent()->AsRect();
    return transform()->AsRect();
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Clears the last grab, so a press on the track puts the value right at the pointer.
    grabOffset_ = {};
    RectTransform* handle = handleRect.Get();
    if (handle && handle->gameObject()->activeInHierarchy() && handle->rect().Contains(ToLocal(handle, e.position))) {
        // Grabbing the handle keeps it under the finger instead of jumping.
        Vec2 local = ToLocal(handle, e.position);
        // A touch 8 to the right of the handle's centre stores 8, which UpdateDrag takes off
        // again, so the value doesn't jump when the drag starts.
        grabOffset_ = local - handle->rect().center();
        return;
    }
    UpdateDrag(e);
}

// Without the threshold, small movements already count as a drag and the value follows at once.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = ClickRect();
    if (!area) return;
    Rect r = area->rect();
    int axis = Axis();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    Vec2 local = ToLocal(area, e.position) - grabOffset_;
    // With r.x at -100 and a width of 200, a local x of 50 gives 0.75, which becomes 0.25 when
    // reversed.
    float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    n = Clamp01(n);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

}  // namespace ke
