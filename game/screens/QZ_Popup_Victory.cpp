#include "game/screens/QZ_Popup_Victory.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Victory);

void QZ_Popup_Victory::Show() { ++shownCount; }

}  // namespace kelvorn
