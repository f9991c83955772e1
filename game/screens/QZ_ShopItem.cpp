/*
 * Fills a single-reward shop card and handles its tap. SetData stores the item, colours the card
 * by its shop section and shows either the free label or the price; Awake has to find the parts
 * before they can be drawn. Click_Action grants free items once, charges coins or gems before
 * granting, and delays the grant for money. The info text doubles as the key under which a free
 * item is remembered as taken.
 */
#include "game/screens/QZ_ShopItem.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_ShopManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShopItem);

void QZ_ShopItem::Reflect(ke::TypeBuilder<QZ_ShopItem>& t) {
    // _type picks the colours in SetData and has no part in the payment, which goes by the item's
    // cost type.
    t.Field("_type", &QZ_ShopItem::_type)
        .Method("Click_Action", &QZ_ShopItem::Click_Action)
        .Method("Grant_Reward", &QZ_ShopItem::Grant_Reward);
}

namespace {
using popup::Show;
using popup::Tint;
// The taken flag of a free offer, under its info text.
bool Taken(const ShopItem& item) { return ke::Prefs::GetInt(item.text_info, 0) == 1; }
}  // namespace

void QZ_ShopItem::Awake() {
    // A part that is already set is kept; the others are looked up by path below this card.
    if (!_bg) _bg = popup::Part<ke::UIImage>(this, "Bg");
    if (!_bgInner) _bgInner = popup::Part<ke::UIImage>(this, "Inner");
    if (!_iconReward) _iconReward = popup::Part<ke::UIImage>(this, "Icon");
    if (!_textRewardValue) _textRewardValue = popup::Part<ke::Text>(this, "Value");
    if (!_textRewardInfo) _textRewardInfo = popup::Part<ke::Text>(this, "Info");
    if (!_textFree) _textFree = popup::Object(this, "Free");
    if (!_groupCost) _groupCost = popup::Object(this, "Cost");
    if (!_iconCost) _iconCost = popup::Part<ke::UIImage>(this, "Cost/Icon");
    if (!_textCost) _textCost = popup::Part<ke::Text>(this, "Cost/Price");
    if (!_bestBadge) _bestBadge = popup::Object(this, "Best");
}

// An empty argument redraws the stored item, and with no item stored nothing happens.
void QZ_ShopItem::SetData(std::optional<ShopItem> data) {
    if (data) dataSet = std::move(data);
    if (!dataSet) return;
    const ShopItem& d = *dataSet;
    // Without a shop manager the card keeps the colours it has, and the rest is still drawn.
    if (const QZ_ShopManager* shop = QZ_ShopManager::instance.Get()) {
        switch (_type) {
            case SHOP_TYPE::DAILY: Tint(_bg, shop->color_daily), Tint(_bgInner, shop->color_daily_inner); break;
            case SHOP_TYPE::GEMS: Tint(_bg, shop->color_gem), Tint(_bgInner, shop->color_gem_inner); break;
            case SHOP_TYPE::COIN: Tint(_bg, shop->color_coin), Tint(_bgInner, shop->color_coin_inner); break;
            default: break;
        }
        // Comes after the switch so that it wins over the section: a free daily item gets the free
        // colours, not the daily ones.
        if (d._cost._type == RESOURCE_TYPE::FREE) Tint(_bg, shop->color_free), Tint(_bgInner, shop->color_free_inner);
    }
    // Label and price group are set in both branches, so a card can change from free to paid and
    // back without showing both.
    if (d._cost._type != RESOURCE_TYPE::FREE) {
        Show(_textFree, false);
        Show(_groupCost, true);
        const bool money = d._cost._type == RESOURCE_TYPE::MONEY;
        if (ke::UIImage* icon = _iconCost.Get()) {
            // Money has no icon, as its price string stands alone. An item for 100 coins shows the
            // coin icon with "100" at x 30.
            icon->gameObject()->SetActive(!money);
            if (!money) icon->sprite = d._cost._icon;
        }
        if (ke::Text* t = _textCost.Get()) {
            t->text = money ? d.sku_PriceString : fmt::format("{}", d._cost._value);
            // The label takes the icon's room when there is none.
            if (ke::RectTransform* rt = t->transform()->AsRect()) rt->SetAnchoredPosition({money ? 0.0f : 30.0f, rt->anchoredPosition().y});
        }
    } else {
        Show(_textFree, true);
        Show(_groupCost, false);
        // Nothing here activates the card again, so giving it another item later does not bring it
        // back into view.
        if (Taken(d)) gameObject()->SetActive(false);
    }
    if (ke::UIImage* icon = _iconReward.Get()) icon->sprite = d._reward._icon;
    if (ke::Text* t = _textRewardValue.Get()) t->text = fmt::format("{0}", d._reward._value);
    if (ke::Text* t = _textRewardInfo.Get()) t->text = d.text_info;
    Show(_bestBadge, d.isBestValue);
}

void QZ_ShopItem::Click_Action() {
    // Plays before the data check, so a card without an item still answers the tap.
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->Play_Buy();
    if (!dataSet) return;
    const ShopItem& d = *dataSet;
    switch (d._cost._type) {
        case RESOURCE_TYPE::FREE:
            // Hidden once taken; a tap that still reaches it takes nothing twice.
            if (Taken(d)) return;
            Grant_Reward();
            // Key and value must match what Taken reads: the info text and exactly 1. Free items
            // with the same text therefore count as taken together.
            ke::Prefs::SetInt(d.text_info, 1);
            gameObject()->SetActive(false);
            break;
        case RESOURCE_TYPE::COIN:
        case RESOURCE_TYPE::GEMS:
            // Pay comes first and its result decides, so a refused payment credits nothing.
            if (QZ_ShopManager::Pay(d._cost)) Grant_Reward();
            break;
        case RESOURCE_TYPE::MONEY:
            // One grant per tap sequence: taps while one is on its way add none.
            if (!IsInvoking("Grant_Reward")) KE_INVOKE(Grant_Reward, kMoneyGrantDelay);
            break;
        default: break;
    }
}

// Credits the item held when it runs, which for money is after the delay. It does not look at the
// cost, so callers must have settled that before.
void QZ_ShopItem::Grant_Reward() {
    if (!dataSet) return;
    QZ_ShopManager::Credit(dataSet->_reward, "shop item");
    QZ_ShopManager::PurchaseSucceeded();
}

}  // namespace kelvorn
