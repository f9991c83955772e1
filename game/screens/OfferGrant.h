#pragma once
// What the home screen's offer popups share when they sell a bundle: the
// price label, paying in coins or gems, crediting the rewards and the
// purchase feedback, and the one pending money grant per offer.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/ShopData.h"

namespace kelvorn::offers {

// The label of a bundle's price: the store's price text for money, else the
// amount of coins or gems.
std::string PriceLabel(const ShopOffersItem& offer);

// A one-time bundle the player already owns.
bool Owned(const ShopOffersItem& offer);

// Takes a coin or gem price from the balance as the shop does; short of it,
// the currency's refusal toast, nothing taken, false.
bool Pay(const ShopBase& cost);

// Credits every reward of the bundle in list order through the shop's
// routine, then its success sound, "Purchase Success!" and the busy overlay hidden.
void CreditBundle(const ShopOffersItem& offer);

// Pays out a one-time bundle bought in a popup: credits it, closes the
// popup, marks the bundle owned and redraws the home screen. An owned bundle
// is not paid out again (false). The offer is a copy: the redraw may open
// another bundle in the same popup.
bool GrantOneTime(ShopOffersItem offer, ke::GameObject* popup);

// The home screen's refresh, which hides the buttons of owned bundles.
void RedrawHome();

// Money grants waiting for their delay, oldest first: one per offer, so
// repeated taps on a price schedule one grant.
class PendingGrants {
public:
    // False when the offer already waits.
    bool Add(const ShopOffersItem& offer);
    bool Waiting(const ShopOffersItem& offer) const;
    // The oldest waiting offer, taken off the list; none when nothing waits.
    bool TakeOldest(ShopOffersItem& out);

private:
    std::vector<ShopOffersItem> offers_;
};

}  // namespace kelvorn::offers
