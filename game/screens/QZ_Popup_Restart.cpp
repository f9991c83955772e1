#include "game/screens/QZ_Popup_Restart.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Restart);

void QZ_Popup_Restart::Show() { ++shownCount; }

}  // namespace kelvorn
