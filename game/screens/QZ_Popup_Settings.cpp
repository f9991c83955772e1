#include "game/screens/QZ_Popup_Settings.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Settings);

void QZ_Popup_Settings::Show() {}

}  // namespace kelvorn
