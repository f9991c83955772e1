/*
 * Registers the column layout, whose behaviour sits in its header, as a component.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace ke {

KE_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace ke
