/*
 * Registers the mask's one setting for reflection.
 */
#include "engine/ui/Mask.h"

namespace ke {

void Mask::Reflect(TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }
KE_REGISTER_COMPONENT(Mask);

}  // namespace ke
