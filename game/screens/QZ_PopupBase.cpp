/*
 * Registers the popups' common root type with the engine's component registry.
 */
#include "game/screens/QZ_PopupBase.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_PopupBase);

}  // namespace kelvorn
