#pragma once
// A value between minValue and maxValue, shown by a fill rectangle that
// stretches from the start to the value and a handle that sits at it (both
// through their anchors, within their parents). Pressing moves the value to
// the pointer, or grabs the handle where it was touched; dragging follows.
// Also the read-only progress bar of quests and the roadmap (interactable off).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITypes.h"

namespace ke {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Slider() { pressedScale = 1.0f; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    // Raised with the new value whenever it changes through SetValue or the pointer.
    Event<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Range changes re-clamp the value (raising the event when that changes it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // 0..1 along the range.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    // Lays the fill and handle out for the present value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    static void Reflect(TypeBuilder<Slider>& t);

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clean(float v) const;
    void UpdateDrag(const PointerEventData& e);
    RectTransform* ClickRect() const;
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    Vec2 grabOffset_{};
};

}  // namespace ke
