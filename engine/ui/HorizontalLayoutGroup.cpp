/*
 * Registers the row layout as a component; LayoutGroup does the work.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace ke {

KE_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace ke
