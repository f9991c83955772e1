/*
 * Registers the needle component, which has no behaviour of its own.
 */
#include "game/screens/QZ_RG_Needle.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RG_Needle);

}  // namespace kelvorn
