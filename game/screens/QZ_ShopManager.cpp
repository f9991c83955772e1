#include "game/screens/QZ_ShopManager.h"

#include <memory>

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShopManager);

void QZ_ShopManager::Reflect(ke::TypeBuilder<QZ_ShopManager>& t) { t.Field("shopData", &QZ_ShopManager::shopData); }

void QZ_ShopManager::Show() {}

void QZ_ShopManager::CheckCatalogue() {
    if (!shopData) return;
    shopData.asset = std::make_shared<const ShopData>(WithoutFaultyOffers(*shopData.get()));
}

}  // namespace kelvorn
