#include "game/screens/QZ_ShopManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShopManager);

void QZ_ShopManager::Show() {}

}  // namespace kelvorn
