#include "game/screens/QZ_Popup_Daily7.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Daily7);

void QZ_Popup_Daily7::Show() {}

}  // namespace kelvorn
