#include "game/screens/OfferGrant.h"

#include <algorithm>

#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_ShopManager.h"

namespace kelvorn::offers {

namespace {
// Two offers are the same offer when they carry one identifier; offers
// without one are told apart by their record.
bool SameOffer(const ShopOffersItem& a, const ShopOffersItem& b) {
    if (!a.sku_Id.empty() || !b.sku_Id.empty()) return a.sku_Id == b.sku_Id;
    return a.text_info == b.text_info;
}
}  // namespace

std::string PriceLabel(const ShopOffersItem& offer) {
    if (offer._cost._type == RESOURCE_TYPE::MONEY) return offer.sku_PriceString;
    return std::to_string(offer._cost._value);
}

bool Owned(const ShopOffersItem& offer) { return !offer.sku_Id.empty() && QZ_StatsData::OneTimeBundle_Get(offer.sku_Id); }

bool Pay(const ShopBase& cost) { return QZ_ShopManager::Pay(cost); }

// The shop's own crediting and purchase feedback, so a reward pays the same
// wherever it is bought.
void CreditBundle(const ShopOffersItem& offer) {
    for (const ShopBase& reward : offer._rewardBundles) QZ_ShopManager::Credit(reward, "offer popup");
    QZ_ShopManager::PurchaseSucceeded();
}

bool GrantOneTime(ShopOffersItem offer, ke::GameObject* popup) {
    if (Owned(offer)) return false;
    CreditBundle(offer);
    if (popup) popup->SetActive(false);
    QZ_StatsData::OneTimeBundle_Set(offer.sku_Id);
    RedrawHome();
    return true;
}

void RedrawHome() {
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (QZ_Home* home = hub->_menu_Home.Get()) home->SetUI();
}

bool PendingGrants::Add(const ShopOffersItem& offer) {
    if (Waiting(offer)) return false;
    offers_.push_back(offer);
    return true;
}

bool PendingGrants::Waiting(const ShopOffersItem& offer) const {
    return std::any_of(offers_.begin(), offers_.end(), [&](const ShopOffersItem& o) { return SameOffer(o, offer); });
}

bool PendingGrants::TakeOldest(ShopOffersItem& out) {
    if (offers_.empty()) return false;
    out = std::move(offers_.front());
    offers_.erase(offers_.begin());
    return true;
}

}  // namespace kelvorn::offers
