/*
 * Registers the group's three settings for reflection; the class has no behaviour of its own.
 */
#include "engine/ui/CanvasGroup.h"

namespace ke {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
KE_REGISTER_COMPONENT(CanvasGroup);

}  // namespace ke
