/*
 * Sells the removal of ads. Show takes the item from the hub's shop catalogue and slides the card
 * in, a tap on the price schedules GrantReward, and that stores the ad-removed flag, has the ads
 * manager clean up, redraws home and closes the card. The price text is written twice per opening:
 * a placeholder by SetUI, then the item's own price string.
 */
#include "game/screens/QZ_Popup_RemoveAds.h"

#include <fmt/format.h>

#include "engine/ui/PopupSlide.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/OfferGrant.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_ShopItem.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_RemoveAds);

void QZ_Popup_RemoveAds::Reflect(ke::TypeBuilder<QZ_Popup_RemoveAds>& t) {
    t.Field("_itemData", &QZ_Popup_RemoveAds::_itemData)
        .Field("animationTime", &QZ_Popup_RemoveAds::animationTime)
        .Field("_textPrice", &QZ_Popup_RemoveAds::_textPrice)
        .Method("Show", &QZ_Popup_RemoveAds::Show)
        .Method("Hide", &QZ_Popup_RemoveAds::Hide)
        .Method("Click_Purchase", &QZ_Popup_RemoveAds::Click_Purchase)
        .Method("GrantReward", &QZ_Popup_RemoveAds::GrantReward);
}

// The hub builds the popup off screen and closed, which is where a hide at
// start would put it; hiding again when it first wakes would undo the Show
// that woke it.
void QZ_Popup_RemoveAds::Awake() {
    if (!_textPrice) _textPrice = popup::Part<ke::Text>(this, "Card/Buy/Caption");
    popup::OnTap(this, "Card/Buy", &QZ_Popup_RemoveAds::Click_Purchase);
    popup::OnTap(this, "Card/Close", &QZ_Popup_RemoveAds::Click_Close);
}

void QZ_Popup_RemoveAds::Show() {
    QZ_Commons* hub = QZ_Commons::instance.Get();
    QZ_ShopManager* shop = hub ? hub->_shop.Get() : nullptr;
    // Without a hub, a shop or its catalogue, _itemData keeps what it held before.
    if (const ShopData* data = shop ? shop->shopData.get() : nullptr) _itemData = data->removeAds;
    gameObject()->SetActive(true);
    // The callbacks run after Show has returned, when the popup may be gone, so they hold a Ref
    // and look it up again.
    ke::Ref<QZ_Popup_RemoveAds> self(this);
    slide_ = ke::PopupSlide::Show(
        transform(), animationTime,
        [self] {
            if (QZ_Popup_RemoveAds* p = self.Get()) p->SetUI();
        },
        [self] {
            if (QZ_Popup_RemoveAds* p = self.Get())
                if (ke::Text* t = p->_textPrice.Get()) t->text = p->_itemData.sku_PriceString;
        });
}

void QZ_Popup_RemoveAds::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

void QZ_Popup_RemoveAds::Click_Close() {
    Hide();
    popup::Tap();
}

void QZ_Popup_RemoveAds::SetUI() {
    // Reads "$0" until the second callback in Show puts sku_PriceString in its place.
    if (ke::Text* t = _textPrice.Get()) t->text = fmt::format("${}", 0);
}

// Nothing is granted at the tap itself: GrantReward follows after kMoneyGrantDelay and closes the
// card.
void QZ_Popup_RemoveAds::Click_Purchase() {
    // One grant per purchase, however often the price is tapped meanwhile.
    if (!IsInvoking("GrantReward")) KE_INVOKE(GrantReward, QZ_ShopItem::kMoneyGrantDelay);
    popup::Tap();
}

void QZ_Popup_RemoveAds::GrantReward() {
    if (_itemData._reward._type == RESOURCE_TYPE::REMOVEAD) {
        // Stored first, so the clean-up and the home redraw already run with ads marked as
        // removed. An item of another type skips all three steps, yet the card still closes.
        QZ_StatsData::_AdRemoved(true);
        if (QZ_AdsManager* ads = QZ_AdsManager::instance.Get()) ads->CleanUp();
        offers::RedrawHome();
    }
    Hide();
}

}  // namespace kelvorn
