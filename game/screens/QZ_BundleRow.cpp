/*
 * Switches a row of reward cards on and off; Show activates only the row, leaving each card's own
 * state to whoever fills it.
 */
#include "game/screens/QZ_BundleRow.h"

#include "game/screens/QZ_ResourceCard.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_BundleRow);

void QZ_BundleRow::Reflect(ke::TypeBuilder<QZ_BundleRow>& t) {
    t.Field("_card1", &QZ_BundleRow::_card1)
        .Field("_card2", &QZ_BundleRow::_card2)
        .Field("_card3", &QZ_BundleRow::_card3)
        .Method("Show", &QZ_BundleRow::Show)
        .Method("Hide", &QZ_BundleRow::Hide);
}

void QZ_BundleRow::Show() { gameObject()->SetActive(true); }

void QZ_BundleRow::Hide() {
    // Cards keep their own active flag while the row is hidden, so without this old cards would
    // reappear at the next Show.
    for (auto* card : {_card1.Get(), _card2.Get(), _card3.Get()})
        if (card) card->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace kelvorn
