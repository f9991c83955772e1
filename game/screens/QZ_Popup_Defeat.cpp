#include "game/screens/QZ_Popup_Defeat.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Defeat);

void QZ_Popup_Defeat::Show() { ++shownCount; }

}  // namespace kelvorn
