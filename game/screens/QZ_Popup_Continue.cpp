#include "game/screens/QZ_Popup_Continue.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Continue);

void QZ_Popup_Continue::Show(GAMEOVER_REASON reason) {
    _reason = reason;
    ++shownCount;
}

}  // namespace kelvorn
