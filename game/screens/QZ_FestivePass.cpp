/*
 * Shows a shop offer with up to three reward cards and grants it after a delay. Show stores a copy
 * of the offer and opens the panel. Click_Action queues the offer in pending_ and schedules
 * Grant_Reward, which takes it from there, so a later change of dataSet does not alter what was
 * bought.
 */
#include "game/screens/QZ_FestivePass.h"

#include "game/screens/PopupParts.h"
#include "game/screens/QZ_BundleRow.h"
#include "game/screens/QZ_ResourceCard.h"
#include "game/screens/QZ_ShopItem.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_FestivePass);

void QZ_FestivePass::Reflect(ke::TypeBuilder<QZ_FestivePass>& t) {
    t.Field("_type", &QZ_FestivePass::_type)
        .Field("_row3", &QZ_FestivePass::_row3)
        .Field("_textCost", &QZ_FestivePass::_textCost)
        .Method("Hide", &QZ_FestivePass::Hide)
        .Method("Click_Action", &QZ_FestivePass::Click_Action)
        .Method("Grant_Reward", &QZ_FestivePass::Grant_Reward);
}

void QZ_FestivePass::Awake() {
    if (!_row3) _row3 = popup::Part<QZ_BundleRow>(this, "Card/Rows/Row3");
    if (!_textCost) _textCost = popup::Part<ke::Text>(this, "Card/Buy/Caption");
    popup::OnTap(this, "Card/Buy", &QZ_FestivePass::Click_Action);
    popup::OnTap(this, "Card/Close", &QZ_FestivePass::Click_Close);
}

void QZ_FestivePass::Show(const ShopOffersItem& offer) {
    SetData(&offer);
    gameObject()->SetActive(true);
}

void QZ_FestivePass::Hide() { gameObject()->SetActive(false); }

void QZ_FestivePass::Click_Close() {
    Hide();
    popup::Tap();
}

// A null argument redraws the offer already held; with none held nothing happens.
void QZ_FestivePass::SetData(const ShopOffersItem* data) {
    if (data) dataSet = *data;
    if (!dataSet) return;
    if (ke::Text* t = _textCost.Get()) t->text = offers::PriceLabel(*dataSet);
    QZ_BundleRow* row = _row3.Get();
    if (!row) return;
    const ke::Ref<QZ_ResourceCard>* cards[] = {&row->_card1, &row->_card2, &row->_card3};
    for (size_t k = 0; k < 3; ++k) {
        QZ_ResourceCard* card = cards[k]->Get();
        if (!card) continue;
        // An offer with two rewards fills the first two cards and switches the third off; a fourth
        // reward would have no card.
        if (k < dataSet->_rewardBundles.size()) {
            const ShopBase& reward = dataSet->_rewardBundles[k];
            card->SetData(reward._icon, reward._value, reward._type);
        } else {
            card->gameObject()->SetActive(false);
        }
    }
}

// Ownership is tested before the offer is queued, so an owned pass never enters pending_. The
// sounds play either way.
void QZ_FestivePass::Click_Action() {
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->Play_Buy();
    // Owned already (the pass is one-time) or its grant already waits: nothing more.
    if (dataSet && !offers::Owned(*dataSet) && pending_.Add(*dataSet)) KE_INVOKE(Grant_Reward, QZ_ShopItem::kMoneyGrantDelay);
    popup::Tap();
}

void QZ_FestivePass::Grant_Reward() {
    ShopOffersItem offer;
    if (!pending_.TakeOldest(offer)) {
        // With nothing queued, as when this is called directly, the offer on display is granted
        // instead.
        if (!dataSet) return;
        offer = *dataSet;
    }
    offers::GrantOneTime(offer, gameObject());
}

}  // namespace kelvorn
