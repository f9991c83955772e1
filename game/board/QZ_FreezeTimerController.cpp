/*
 * Registers the marker component; its empty Reflect exposes no fields.
 */
#include "game/board/QZ_FreezeTimerController.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_FreezeTimerController);

void QZ_FreezeTimerController::Reflect(ke::TypeBuilder<QZ_FreezeTimerController>&) {}

}  // namespace kelvorn
