/*
 * Fills the bundle popup from a shop offer and handles its purchase. ShowBundle sets the layout
 * flags and hands the offer to SetData, which keeps a copy in dataSet and places its rewards on
 * the row cards. Click_Action then works from that copy: coin, gem and free offers are granted
 * within the tap, while a money purchase waits in pending_ until the delayed Grant_Reward takes it
 * out.
 */
#include "game/screens/QZ_Popup_Bundle.h"

#include <array>

#include "game/core/BoolPrefs.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_BundleRow.h"
#include "game/screens/QZ_ResourceCard.h"
#include "game/screens/QZ_ShopItem.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Bundle);

void QZ_Popup_Bundle::Reflect(ke::TypeBuilder<QZ_Popup_Bundle>& t) {
    t.Field("_type", &QZ_Popup_Bundle::_type)
        .Field("_row1", &QZ_Popup_Bundle::_row1)
        .Field("_row2", &QZ_Popup_Bundle::_row2)
        .Field("_row3", &QZ_Popup_Bundle::_row3)
        .Field("_textCost", &QZ_Popup_Bundle::_textCost)
        .Field("_textInfo", &QZ_Popup_Bundle::_textInfo)
        .Field("_title", &QZ_Popup_Bundle::_title)
        .Field("_xValue", &QZ_Popup_Bundle::_xValue)
        .Field("_isProBundle", &QZ_Popup_Bundle::_isProBundle)
        .Field("_isStarterBundle", &QZ_Popup_Bundle::_isStarterBundle)
        .Method("Hide", &QZ_Popup_Bundle::Hide)
        .Method("Click_Action", &QZ_Popup_Bundle::Click_Action)
        .Method("Grant_Reward", &QZ_Popup_Bundle::Grant_Reward);
}

namespace {

// Where each reward of a layout goes, in reward order: row and card, from 1.
struct Place {
    int row;
    int card;
};
// The k-th reward goes to the k-th place: in the pro layout the reward at index 2 has place {3,
// 1}, so it lands on the first card of the third row.
constexpr std::array<Place, 5> kProPlaces{{{2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}}};
constexpr std::array<Place, 4> kStarterPlaces{{{1, 1}, {3, 1}, {3, 2}, {3, 3}}};
constexpr std::array<Place, 3> kPlainPlaces{{{1, 1}, {2, 1}, {2, 2}}};

// A card number other than 1 or 2 gives the third card; a missing row gives null, which SetData
// skips.
QZ_ResourceCard* CardOf(QZ_BundleRow* row, int card) {
    if (!row) return nullptr;
    const ke::Ref<QZ_ResourceCard>& ref = card == 1 ? row->_card1 : card == 2 ? row->_card2 : row->_card3;
    return ref.Get();
}

void SetText(const ke::Ref<ke::Text>& label, const std::string& text) {
    if (ke::Text* t = label.Get()) t->text = text;
}

}  // namespace

// The hub builds the popup from its template closed; its parts are found by name.
void QZ_Popup_Bundle::Awake() {
    // References that are already set stay; the lookup by name fills only the empty ones. The cost
    // icon is not a reflected field, so it is looked up unconditionally.
    if (!_row1) _row1 = popup::Part<QZ_BundleRow>(this, "Card/Rows/Row1");
    if (!_row2) _row2 = popup::Part<QZ_BundleRow>(this, "Card/Rows/Row2");
    if (!_row3) _row3 = popup::Part<QZ_BundleRow>(this, "Card/Rows/Row3");
    if (!_textCost) _textCost = popup::Part<ke::Text>(this, "Card/Buy/Caption");
    if (!_textInfo) _textInfo = popup::Part<ke::Text>(this, "Card/Info");
    if (!_title) _title = popup::Part<ke::Text>(this, "Card/Ribbon/Title");
    if (!_xValue) _xValue = popup::Part<ke::Text>(this, "Card/Value/Text");
    costIcon_ = popup::Part<ke::UIImage>(this, "Card/Buy/Icon");
    popup::OnTap(this, "Card/Buy", &QZ_Popup_Bundle::Click_Action);
    popup::OnTap(this, "Card/Close", &QZ_Popup_Bundle::Click_Close);
}

void QZ_Popup_Bundle::ShowBundle(const ShopOffersItem& offer, const std::string& title, const std::string& multiplier,
                                 bool pro, bool starter) {
    // Both flags must be set before SetData, which picks the layout from them. If both are true,
    // the pro layout wins.
    _isProBundle = pro;
    _isStarterBundle = starter;
    SetText(_title, title);
    SetText(_xValue, multiplier);
    SetData(&offer);
    gameObject()->SetActive(true);
}

void QZ_Popup_Bundle::Hide() { gameObject()->SetActive(false); }

void QZ_Popup_Bundle::Click_Close() {
    Hide();
    popup::Tap();
}

void QZ_Popup_Bundle::SetData(const ShopOffersItem* data) {
    // The offer is copied, so the popup does not depend on the caller's object afterwards. With no
    // argument and nothing kept from before, there is nothing to draw.
    if (data) dataSet = *data;
    if (!dataSet) return;
    const ShopOffersItem& offer = *dataSet;
    SetText(_textCost, offers::PriceLabel(offer));
    // Money and free offers show their label alone, with the currency icon switched off.
    const bool priced = offer._cost._type == RESOURCE_TYPE::COIN || offer._cost._type == RESOURCE_TYPE::GEMS;
    if (ke::UIImage* icon = costIcon_.Get()) {
        icon->gameObject()->SetActive(priced);
        if (priced) icon->sprite = offer._cost._icon;
    }
    // Each layout leaves one row unused: row 1 for pro, row 2 for starter, row 3 for plain. Hiding
    // all three first keeps a row of the previous offer from lingering.
    for (QZ_BundleRow* row : {_row1.Get(), _row2.Get(), _row3.Get()})
        if (row) row->Hide();
    const Place* places = kPlainPlaces.data();
    size_t count = kPlainPlaces.size();
    if (_isProBundle) {
        places = kProPlaces.data();
        count = kProPlaces.size();
    } else if (_isStarterBundle) {
        places = kStarterPlaces.data();
        count = kStarterPlaces.size();
    }
    QZ_BundleRow* rows[] = {_row1.Get(), _row2.Get(), _row3.Get()};
    // A card the bundle has no reward for stays hidden (the catalogue check
    // keeps shipped bundles long enough for their layout).
    for (size_t k = 0; k < count && k < offer._rewardBundles.size(); ++k) {
        const ShopBase& reward = offer._rewardBundles[k];
        if (QZ_ResourceCard* card = CardOf(rows[places[k].row - 1], places[k].card))
            card->SetData(reward._icon, reward._value, reward._type);
    }
    // This runs over the whole layout rather than the rewards present, so a short bundle still
    // shows its rows. A row with several places just gets Show again.
    for (size_t k = 0; k < count; ++k)
        if (QZ_BundleRow* row = rows[places[k].row - 1]) row->Show();
    SetText(_textInfo, offer.text_info);
}

void QZ_Popup_Bundle::Click_Action() {
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->Play_Buy();
    // An owned bundle, or a popup with no offer yet, gets only the sounds.
    if (dataSet && !offers::Owned(*dataSet)) {
        const ShopOffersItem& offer = *dataSet;
        switch (offer._cost._type) {
            case RESOURCE_TYPE::MONEY:
                // The delay starts only when the queue accepts the offer; a refused one schedules
                // no grant.
                if (pending_.Add(offer)) KE_INVOKE(Grant_Reward, QZ_ShopItem::kMoneyGrantDelay);
                break;
            case RESOURCE_TYPE::COIN:
            case RESOURCE_TYPE::GEMS:
                // Short of the price the popup stays open with its toast.
                if (offers::Pay(offer._cost)) offers::GrantOneTime(offer, gameObject());
                break;
            case RESOURCE_TYPE::FREE: {
                // The text is copied before the grant because offer refers into dataSet; the flag
                // is then saved under the text as it stood at the tap.
                const std::string taken = offer.text_info;
                offers::GrantOneTime(offer, gameObject());
                BoolPrefs::SetBool(taken, true);
                break;
            }
            default:
                break;
        }
    }
    popup::Tap();
}

void QZ_Popup_Bundle::Grant_Reward() {
    ShopOffersItem offer;
    // The popup may show another bundle by the time the delay ends, so the queued purchase goes
    // before dataSet.
    if (pending_.TakeOldest(offer)) {
        offers::GrantOneTime(offer, gameObject());
        return;
    }
    if (dataSet) offers::GrantOneTime(*dataSet, gameObject());
}

}  // namespace kelvorn
