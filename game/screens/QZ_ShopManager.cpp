#include "game/screens/QZ_ShopManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShopManager);

void QZ_ShopManager::Reflect(ke::TypeBuilder<QZ_ShopManager>& t) { t.Field("shopData", &QZ_ShopManager::shopData); }

void QZ_ShopManager::Show() {}

}  // namespace kelvorn
