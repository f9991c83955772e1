#include "game/screens/QZ_Popup_Bundle.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Bundle);

void QZ_Popup_Bundle::ShowBundle(const ShopOffersItem&, const std::string&, const std::string&, bool, bool) {}

}  // namespace kelvorn
