/*
 * Polls each frame whether the control is usable and held, then eases a tint and a drawn scale
 * towards the matching targets. Enabling jumps straight to them, and disabling resets both. The
 * pointer handlers here do nothing, as the press is read from UISystem.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace ke {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at this object, so a CanvasGroup on the control itself counts; a disabled group is
    // passed over.
    for (Transform* t = transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool Selectable::IsPressed() const {
    UISystem* ui = UISystem::Find();
    // The press must have begun here, but the pointer may be over a child. Sliding off ends the
    // pressed look and sliding back restores it.
    if (!ui || ui->PressTarget() != gameObject()) return false;
    GameObject* over = ui->HeldOver();
    return over && over->transform()->IsChildOf(transform());
}

void Selectable::OnPointerDown(PointerEventData&) {}
void Selectable::OnPointerUp(PointerEventData&) {}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(true); }

void Selectable::OnDisable() {
    visualScale_ = 1.0f;
    tint_ = normalColor;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
}

void Selectable::Update() { ApplyTransition(false); }

void Selectable::ApplyTransition(bool instant) {
    bool usable = IsInteractable();
    bool pressed = usable && IsPressed();
    Color wantTint = !usable ? disabledColor : pressed ? pressedColor : normalColor;
    float wantScale = pressed ? pressedScale : 1.0f;
    // A whole change of a channel takes fadeDuration; smaller ones less.
    float dt = Engine::Current().UnscaledDeltaTime();
    // With dt 0.016 and fadeDuration 0.08 the step is 0.2, five frames for a full change.
    float step = instant || fadeDuration <= 0 ? 1e9f : dt / fadeDuration;
    auto toward = [step](float from, float to, float range) {
        float d = to - from, max = step * range;
        return std::fabs(d) <= max ? to : from + (d > 0 ? max : -max);
    };
    tint_ = {toward(tint_.r, wantTint.r, 1), toward(tint_.g, wantTint.g, 1), toward(tint_.b, wantTint.b, 1),
             toward(tint_.a, wantTint.a, 1)};
    // Scaled by the press distance, so 1 to 0.94 takes as long as a full tint change. The floor
    // keeps the scale able to move when pressedScale is 1.
    visualScale_ = toward(visualScale_, wantScale, std::max(0.01f, std::fabs(1 - pressedScale)));
    if (Graphic* g = targetGraphic.Get()) g->SetTint(tint_);
}

}  // namespace ke
