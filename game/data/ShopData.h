#pragma once
// The offer catalogue (assets/resources/Data/Shop.json): every item and bundle
// the game sells or gives, in the shop, on the home screen and in the offer
// popups. Authored data: prices, labels, icons and identifiers live here.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

// One amount of one resource: as a reward the kind credited, as a cost the
// currency (FREE, COIN, GEMS or MONEY) and its price.
struct ShopBase {
    RESOURCE_TYPE _type = RESOURCE_TYPE::FREE;
    int _value = 0;
    ke::SpriteRef _icon;

    static void Reflect(ke::TypeBuilder<ShopBase>& t) {
        t.Field("_type", &ShopBase::_type).Field("_value", &ShopBase::_value).Field("_icon", &ShopBase::_icon);
    }
};

// A single offer. For a free item `text_info` is also the store key of its
// taken flag.
struct ShopItem {
    ShopBase _reward;
    ShopBase _cost;
    std::string text_info;
    bool isBestValue = false;
    bool isMostPopular = false;
    std::string sku_Id;
    std::string sku_PriceString = "nil";

    static void Reflect(ke::TypeBuilder<ShopItem>& t) {
        t.Field("_reward", &ShopItem::_reward)
            .Field("_cost", &ShopItem::_cost)
            .Field("text_info", &ShopItem::text_info)
            .Field("isBestValue", &ShopItem::isBestValue)
            .Field("isMostPopular", &ShopItem::isMostPopular)
            .Field("sku_Id", &ShopItem::sku_Id)
            .Field("sku_PriceString", &ShopItem::sku_PriceString);
    }
};

// A bundle offer: its rewards are credited in list order.
struct ShopOffersItem {
    std::vector<ShopBase> _rewardBundles;
    ShopBase _cost;
    std::string text_info;
    bool isBestValue = false;
    bool isMostPopular = false;
    bool hasTimer = false;
    float timerDuration = 0.0f;
    // The offer's identifier; for the home screen's one-time bundles also
    // the key of their owned flag.
    std::string sku_Id;
    std::string sku_PriceString = "nil";

    static void Reflect(ke::TypeBuilder<ShopOffersItem>& t) {
        t.Field("_rewardBundles", &ShopOffersItem::_rewardBundles)
            .Field("_cost", &ShopOffersItem::_cost)
            .Field("text_info", &ShopOffersItem::text_info)
            .Field("isBestValue", &ShopOffersItem::isBestValue)
            .Field("isMostPopular", &ShopOffersItem::isMostPopular)
            .Field("hasTimer", &ShopOffersItem::hasTimer)
            .Field("timerDuration", &ShopOffersItem::timerDuration)
            .Field("sku_Id", &ShopOffersItem::sku_Id)
            .Field("sku_PriceString", &ShopOffersItem::sku_PriceString);
    }
};

struct ShopData {
    ShopItem removeAds;
    ShopOffersItem removeAdsBundle;
    std::vector<ShopOffersItem> bundleItems;
    std::vector<ShopItem> dailyItems1;
    std::vector<ShopItem> gemItems;
    std::vector<ShopItem> coinItems;
    // The home screen's saver packs, one per checkpoint level in level order.
    std::vector<ShopOffersItem> checkPointBundles;
    ShopOffersItem starterBundle1;
    ShopOffersItem basicBundle1;
    ShopOffersItem christmasBundle;
    ShopOffersItem newyearsBundle;

    static constexpr std::string_view kPath = "Data/Shop";
    // The checkpoint levels whose saver packs the home screen offers.
    static constexpr int kCheckPoints = 3;

    // The catalogue from the resources, offer by offer: an offer that lacks
    // its cost or rewards (or a cost or reward its kind or amount), has a
    // field that does not read, an unknown or unnamed kind or a negative
    // amount is left out, each on one line naming the file and the field. A
    // list loses the entry; an offer read by position or name (the saver
    // packs, the home screen's bundles, remove-ads) is emptied in place, so
    // the others keep their places. An unreadable file gives no offers.
    static ShopData Load(std::string_view path = kPath);

    static void Reflect(ke::TypeBuilder<ShopData>& t) {
        t.Field("removeAds", &ShopData::removeAds)
            .Field("removeAdsBundle", &ShopData::removeAdsBundle)
            .Field("bundleItems", &ShopData::bundleItems)
            .Field("dailyItems1", &ShopData::dailyItems1)
            .Field("gemItems", &ShopData::gemItems)
            .Field("coinItems", &ShopData::coinItems)
            .Field("checkPointBundles", &ShopData::checkPointBundles)
            .Field("starterBundle1", &ShopData::starterBundle1)
            .Field("basicBundle1", &ShopData::basicBundle1)
            .Field("christmasBundle", &ShopData::christmasBundle)
            .Field("newyearsBundle", &ShopData::newyearsBundle);
    }
};

// What the screens that show the catalogue can hold; a count of -1 is not
// checked (a caller that does not know its cards).
struct ShopCapacity {
    int bundleCards = -1;
    int dailyCards = -1;
    int gemCards = -1;
    int coinCards = -1;
    // Reward cards on each shop bundle card.
    int bundleRewardCards = -1;
    // Rewards each popup layout shows, all of which must exist.
    int proRewards = 5;
    int starterRewards = 4;
    int plainRewards = 3;
    int festiveRewards = 3;
};

// One fault of the catalogue: which offer ("coinItems[2]", "starterBundle1";
// the list's own name for a fault of the list as a whole) and why.
struct ShopProblem {
    std::string offer;
    std::string why;
};

// Every fault that would let an offer misbehave: a taken or owned flag with
// an empty key, a key used twice or equal to another stored key (the offer
// would overwrite the player's coins or progress), too few rewards for the
// layout that shows them, more offers or rewards than cards, a cost that is
// not free, coins, gems or money, a negative amount.
std::vector<ShopProblem> CheckShopData(const ShopData& data, const ShopCapacity& capacity = {});

// The catalogue with every faulty offer left out, each logged on one line
// naming `file` (an offer the loader already left empty is not logged again).
// A shop list loses the entry; a record read by position or name (the saver
// packs, the home screen's bundles, remove-ads) is emptied in place, so the
// others keep their positions and the screens offer nothing there.
ShopData WithoutFaultyOffers(const ShopData& data, const ShopCapacity& capacity = {},
                             std::string_view file = "Data/Shop.json");

}  // namespace kelvorn
