#include "game/screens/QZ_Popup_RemoveAds.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_RemoveAds);

void QZ_Popup_RemoveAds::Show() {}

}  // namespace kelvorn
