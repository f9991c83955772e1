/*
 * Registers the button's fields and turns a pointer click into onClick.
 */
#include "engine/ui/Button.h"

namespace ke {

void Button::Reflect(TypeBuilder<Button>& t) {
    ReflectSelectable(t);
    t.Field("onClick", &Button::onClick);
}
KE_REGISTER_COMPONENT(Button);

// State is checked at the click itself, as the button may have been disabled since the press.
void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace ke
