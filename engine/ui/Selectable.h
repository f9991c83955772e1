#pragma once
// Base of the pressable controls (buttons, sliders): whether they react, and
// how they show it on a target graphic: a tint for normal, pressed and
// disabled, and a press that shrinks the control (and what is below it)
// slightly, both eased over a few hundredths of a second of unscaled time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace ke {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // Tinted by the transition; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.82f, 0.82f, 0.82f, 1};
    Color disabledColor{0.62f, 0.62f, 0.62f, 0.75f};
    // Drawn scale while pressed (1 = no change).
    float pressedScale = 0.94f;
    float fadeDuration = 0.08f;

    // Interactable, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    // Pressed here and the pointer is still over this control.
    bool IsPressed() const;
    // The scale the canvas draws this subtree with now.
    float visualScale() const { return visualScale_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    template <class T>
    static void ReflectSelectable(TypeBuilder<T>& t) {
        t.Field("interactable", &Selectable::interactable)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("pressedScale", &Selectable::pressedScale)
            .Field("fadeDuration", &Selectable::fadeDuration);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Jumps (instant) or eases the tint and scale to the present state.
    void ApplyTransition(bool instant);

private:
    Color tint_ = Color::White();
    float visualScale_ = 1.0f;
};

}  // namespace ke
