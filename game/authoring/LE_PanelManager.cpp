/*
 * Registers a component whose start and reflection do nothing.
 */
#include "game/authoring/LE_PanelManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(LE_PanelManager);

}  // namespace kelvorn
