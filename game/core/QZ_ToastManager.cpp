#include "game/core/QZ_ToastManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ToastManager);

void QZ_ToastManager::ShowToast(const std::string& message, TOAST_COLOR color) {
    if (color == TOAST_COLOR::TUTE) return;
    shown.push_back(message);
}

}  // namespace kelvorn
