/*
 * Drives a two-state card from one flag, giftOpen: Show puts the card back in its wrapped state,
 * and Click_GiftCard reads the flag to choose between unwrapping and hiding.
 */
#include "game/screens/KQ_GiftCard.h"

#include "game/screens/PopupParts.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(KQ_GiftCard);

void KQ_GiftCard::Reflect(ke::TypeBuilder<KQ_GiftCard>& t) {
    t.Field("giftOpen", &KQ_GiftCard::giftOpen).Method("Click_GiftCard", &KQ_GiftCard::Click_GiftCard);
}

void KQ_GiftCard::Awake() {
    _giftCard = popup::Object(this, "Card/Wrap");
    popup::OnTap(this, "Card/Tap", &KQ_GiftCard::Click_GiftCard);
}

void KQ_GiftCard::Show() {
    // Flag and wrap are reset together, so a card closed after unwrapping can be shown again from
    // the start.
    giftOpen = false;
    if (ke::GameObject* wrap = _giftCard.Get()) wrap->SetActive(true);
    gameObject()->SetActive(true);
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_buttonTap, nullptr, 0.5f);
}

void KQ_GiftCard::Hide() { gameObject()->SetActive(false); }

void KQ_GiftCard::Click_GiftCard() {
    if (!giftOpen) {
        giftOpen = true;
        if (ke::GameObject* wrap = _giftCard.Get()) wrap->SetActive(false);
    } else {
        Hide();
    }
    popup::Tap();
}

}  // namespace kelvorn
