#include "game/screens/OfferGrant.h"

#include <algorithm>

#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/RewardCredit.h"
#include "game/core/View_JustLoading.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn::offers {

namespace {
void Toast(const std::string& text, TOAST_COLOR color) {
    if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get()) toasts->ShowToast(text, color);
}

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

bool Pay(const ShopBase& cost) {
    const int price = cost._value;
    if (cost._type == RESOURCE_TYPE::COIN) {
        if (QZ_StatsData::_Coins() < price) {
            Toast("Not Enough Coins...", TOAST_COLOR::RED);
            return false;
        }
        QZ_StatsData::_Coins(QZ_StatsData::_Coins() - price);
        return true;
    }
    if (cost._type == RESOURCE_TYPE::GEMS) {
        if (QZ_StatsData::_Gems() < price) {
            Toast("Not Enough Gems...", TOAST_COLOR::GREY);
            return false;
        }
        QZ_StatsData::_Gems(QZ_StatsData::_Gems() - price);
        return true;
    }
    return true;
}

void CreditBundle(const ShopOffersItem& offer) {
    for (const ShopBase& reward : offer._rewardBundles) {
        if (reward._type == RESOURCE_TYPE::REMOVEAD) {
            QZ_StatsData::_AdRemoved(true);
            if (QZ_AdsManager* ads = QZ_AdsManager::instance.Get()) ads->CleanUp();
            continue;
        }
        // Kinds with nothing stored are skipped; the offer still counts as bought.
        CreditReward(reward._type, reward._value, "offer popup");
    }
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_PurchaseSuccess();
    Toast("Purchase Success!", TOAST_COLOR::YELLOW);
    if (View_JustLoading* busy = View_JustLoading::instance.Get()) busy->Hide();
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
