/*
 * Fills a bundle card from its offer and handles the tap on it. SetData stores the offer and draws
 * it on the parts found by Awake; Click_Action chooses by the cost type how the bundle is
 * obtained, and each way ends in Grant_Reward. Free bundles are remembered under their info text,
 * while a bundle with an identifier is also checked against the one-time bundle record.
 */
#include "game/screens/QZ_ShopBundle.h"

#include <fmt/format.h>

#include "game/core/BoolPrefs.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_ResourceCard.h"
#include "game/screens/QZ_ShopItem.h"
#include "game/screens/QZ_ShopManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShopBundle);

void QZ_ShopBundle::Reflect(ke::TypeBuilder<QZ_ShopBundle>& t) {
    // The references to parts are not registered here; Awake finds those that are still empty.
    t.Field("_type", &QZ_ShopBundle::_type)
        .Method("Click_Action", &QZ_ShopBundle::Click_Action)
        .Method("Grant_Reward", &QZ_ShopBundle::Grant_Reward);
}

namespace {
using popup::Show;
// A bundle that a home-screen offer with the same identifier already sold.
bool Owned(const ShopOffersItem& b) { return !b.sku_Id.empty() && QZ_StatsData::OneTimeBundle_Get(b.sku_Id); }
}  // namespace

void QZ_ShopBundle::Awake() {
    // The order of the cards found here decides where rewards appear: reward k is drawn on card k.
    if (_resouceList.empty())
        for (QZ_ResourceCard* card : gameObject()->GetComponentsInChildren<QZ_ResourceCard>(true)) _resouceList.emplace_back(card);
    if (!_textCost) _textCost = popup::Part<ke::Text>(this, "Buy/Caption");
    if (!_textInfo) _textInfo = popup::Part<ke::Text>(this, "Info");
    if (!_bestBadge) _bestBadge = popup::Object(this, "Best");
    if (!_popularBadge) _popularBadge = popup::Object(this, "Popular");
    if (!_iconCost) _iconCost = popup::Part<ke::UIImage>(this, "Buy/Icon");
}

// Called without data it redraws the stored offer; with none stored it does nothing.
void QZ_ShopBundle::SetData(std::optional<ShopOffersItem> data) {
    if (data) dataSet = std::move(data);
    if (!dataSet) return;
    const ShopOffersItem& d = *dataSet;
    const bool money = d._cost._type == RESOURCE_TYPE::MONEY;
    const bool priced = d._cost._type == RESOURCE_TYPE::COIN || d._cost._type == RESOURCE_TYPE::GEMS;
    if (ke::Text* t = _textCost.Get()) {
        // Money shows the store's price string without an icon, centred at x 0. A price of 50 gems
        // shows "50" at x 28, beside the icon.
        t->text = money ? d.sku_PriceString : fmt::format("{}", d._cost._value);
        if (ke::RectTransform* rt = t->transform()->AsRect()) rt->SetAnchoredPosition({priced ? 28.0f : 0.0f, rt->anchoredPosition().y});
    }
    if (ke::UIImage* icon = _iconCost.Get()) {
        icon->gameObject()->SetActive(priced);
        if (priced) icon->sprite = d._cost._icon;
    }
    // Cards are hidden first so that a shorter bundle leaves none of the former rewards in view.
    // With five rewards and four cards the fifth is not drawn, but Grant_Reward still credits it.
    for (const auto& card : _resouceList)
        if (QZ_ResourceCard* c = card.Get()) c->gameObject()->SetActive(false);
    for (size_t k = 0; k < d._rewardBundles.size() && k < _resouceList.size(); ++k)
        if (QZ_ResourceCard* c = _resouceList[k].Get()) c->SetData(d._rewardBundles[k]._icon, d._rewardBundles[k]._value, d._rewardBundles[k]._type);
    if (ke::Text* t = _textInfo.Get()) t->text = d.text_info;
    Show(_bestBadge, d.isBestValue);
    Show(_popularBadge, d.isMostPopular);
    // The info text is the key of the taken flag, so free bundles with the same text share one
    // flag and a changed text starts a new one. The card is just hidden here; nothing in this
    // method shows it again.
    if (d._cost._type == RESOURCE_TYPE::FREE && BoolPrefs::GetBool(d.text_info)) gameObject()->SetActive(false);
    if (Owned(d)) gameObject()->SetActive(false);
}

void QZ_ShopBundle::Click_Action() {
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->Play_Buy();
    // The check is repeated on the tap because the offer may have been sold elsewhere since the
    // card was drawn.
    if (dataSet && !Owned(*dataSet)) {
        const ShopOffersItem& d = *dataSet;
        switch (d._cost._type) {
            case RESOURCE_TYPE::FREE:
                if (!BoolPrefs::GetBool(d.text_info)) {
                    Grant_Reward();
                    // Must use the same key as the test above and the one in SetData, or the
                    // bundle could be taken again.
                    BoolPrefs::SetBool(d.text_info, true);
                    gameObject()->SetActive(false);
                }
                break;
            // Coin prices are charged and granted like gem prices.
            case RESOURCE_TYPE::COIN:
            case RESOURCE_TYPE::GEMS:
                // The reward depends on the result of Pay: when it returns false nothing is
                // credited.
                if (QZ_ShopManager::Pay(d._cost)) Grant_Reward();
                break;
            case RESOURCE_TYPE::MONEY:
                // A tap while a grant is waiting adds no second one. The name in quotes has to
                // follow the method if it is renamed.
                if (!IsInvoking("Grant_Reward")) KE_INVOKE(Grant_Reward, QZ_ShopItem::kMoneyGrantDelay);
                break;
            default: break;
        }
    }
    popup::Tap();
}

// Checks neither price nor ownership, which is up to the caller. All rewards are credited first,
// then success is reported once for the whole bundle.
void QZ_ShopBundle::Grant_Reward() {
    if (!dataSet) return;
    for (const ShopBase& reward : dataSet->_rewardBundles) QZ_ShopManager::Credit(reward, "shop bundle");
    QZ_ShopManager::PurchaseSucceeded();
}

}  // namespace kelvorn
