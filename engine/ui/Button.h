#pragma once
// A pressable control: onClick runs when a press and its release both land
// on the button while it is interactable (a drag taken by a list below it
// cancels the click).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace ke {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace ke
