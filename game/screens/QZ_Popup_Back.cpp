#include "game/screens/QZ_Popup_Back.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Back);

void QZ_Popup_Back::Show() { ++shownCount; }

}  // namespace kelvorn
