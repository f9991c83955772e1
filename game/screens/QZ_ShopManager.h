#pragma once
// The shop of coin, gem, power-up and bundle offers, and the holder of the
// offer catalogue that every other offer screen reads through the hub.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/resources/AssetRef.h"
#include "engine/ui/Text.h"
#include "game/core/InstanceOF.h"
#include "game/data/ShopData.h"

namespace kelvorn {

class QZ_ShopBundle;
class QZ_ShopItem;

class QZ_ShopManager : public InstanceOF<QZ_ShopManager> {
public:
    ke::AssetRef<ShopData> shopData;
    std::vector<ke::Ref<QZ_ShopBundle>> bundleItems;
    std::vector<ke::Ref<QZ_ShopItem>> dailyItems;
    std::vector<ke::Ref<QZ_ShopItem>> gemItems;
    std::vector<ke::Ref<QZ_ShopItem>> coinItems;
    ke::Color color_free = ke::Color::White();
    ke::Color color_free_inner = ke::Color::White();
    ke::Color color_daily = ke::Color::White();
    ke::Color color_daily_inner = ke::Color::White();
    ke::Color color_gem = ke::Color::White();
    ke::Color color_gem_inner = ke::Color::White();
    ke::Color color_coin = ke::Color::White();
    ke::Color color_coin_inner = ke::Color::White();

    // Opens the shop: shows it and redraws every card from the catalogue.
    virtual void Show();
    // The close button: during a level the power-up counters show what was
    // bought at once.
    void Hide();
    void SetupShop();

    // Takes the cards of the shop's screen below this object: bundle cards,
    // and single-item cards by their kind, in screen order.
    void FindCards();
    // Leaves the catalogue's faulty offers out (each logged), so no screen
    // offers them; called once the catalogue and the cards are set.
    void CheckCatalogue();
    // What the cards can show, for the catalogue check: the shop's cards and
    // the reward cards of the hub's bundle popup and festive pass.
    ShopCapacity Capacity() const;
    // The shop's own coin and gem counters.
    void ShowBalances();

    // What every offer's purchase shares, in the shop and the offer popups.
    // Charges a coin or gem price; short of it, the toast ("Not Enough
    // Coins..." red, "Not Enough Gems..." grey) and false. Free and money
    // costs charge nothing here.
    static bool Pay(const ShopBase& cost);
    // Credits one reward: the shared reward table, and for REMOVEAD the ads
    // removed (banner and interstitial dropped, the home screen redrawn).
    // False for a kind with nothing to credit.
    static bool Credit(const ShopBase& reward, std::string_view source);
    // After the credit: the success sound and toast, the busy overlay hidden,
    // the shop's counters redrawn.
    static void PurchaseSucceeded();

    static void Reflect(ke::TypeBuilder<QZ_ShopManager>& t);

private:
    ke::Ref<ke::Text> coinsText_;
    ke::Ref<ke::Text> gemsText_;
};

}  // namespace kelvorn
