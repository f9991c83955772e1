#pragma once
// The offer catalogue (assets/resources/Data/Shop.json), as far as the home
// screen reads it: its one-time bundles. The shop's own items and bundle
// cards join it with the shop screen.
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace kelvorn {

struct ShopOffersItem {
    std::string text_info;
    // The offer's identifier; for the home screen's one-time bundles also
    // the key of their owned flag.
    std::string sku_Id;
    std::string sku_PriceString = "nil";

    static void Reflect(ke::TypeBuilder<ShopOffersItem>& t) {
        t.Field("text_info", &ShopOffersItem::text_info)
            .Field("sku_Id", &ShopOffersItem::sku_Id)
            .Field("sku_PriceString", &ShopOffersItem::sku_PriceString);
    }
};

struct ShopData {
    std::vector<ShopOffersItem> checkPointBundles;
    ShopOffersItem starterBundle1;
    ShopOffersItem basicBundle1;
    ShopOffersItem christmasBundle;

    static void Reflect(ke::TypeBuilder<ShopData>& t) {
        t.Field("checkPointBundles", &ShopData::checkPointBundles)
            .Field("starterBundle1", &ShopData::starterBundle1)
            .Field("basicBundle1", &ShopData::basicBundle1)
            .Field("christmasBundle", &ShopData::christmasBundle);
    }
};

}  // namespace kelvorn
