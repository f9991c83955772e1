#include "game/core/QZ_Toast.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Toast);

void QZ_Toast::Reflect(ke::TypeBuilder<QZ_Toast>& t) {
    t.Field("_color", &QZ_Toast::_color).Field("hasAutoHide", &QZ_Toast::hasAutoHide).Field("_isTemp", &QZ_Toast::_isTemp);
}

void QZ_Toast::ShowToast(const std::string& msg) { lastMessage = msg; }

void QZ_Toast::CloseToast() {}

}  // namespace kelvorn
