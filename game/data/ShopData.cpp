#include "game/data/ShopData.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace kelvorn {

namespace {

// Every fixed key the game stores besides the offers' own: player state,
// the rate-us counters, the time stamps. An offer flag under one of these
// would overwrite the player's data.
constexpr std::string_view kStoredKeys[] = {
    "_Energy", "_InfinityEnergy", "_Coins", "_Gems", "_LevelOn", "_SplLevelOn", "_WoodenLevelOn", "_ExtraSlot",
    "_HammerOnGlass", "_ExtraToolBox", "_FreezeTime", "_CoinsTemp", "_Win_Streak", "_Best_Streak", "_MusicVolume",
    "_SfxVolume", "_Notifications", "_Haptics", "_WelcomeUser", "_AdRemoved", "_NightMode", "_Feature_Shutter",
    "_Feature_Ice", "_Feature_Bombo", "_Feature_Rope", "_Feature_LockKey", "_Feature_TIMED", "_Feature_Pattern",
    "_QuestsIndex", "_SaleBundle1Shown", "_StarterShown", "_RoadMapIndex", "_GemsTemp", "_XP", "_XP_NEXT",
    "_USER_LEVEL", "_TutorialComplete", "_Feature_Chains", "ShowRateUs", "LaunchCount", "LevelsCompleted",
    "energyRefil", "energyInfinite", "keyDailyReward", "DailyRewardsParent", "DailySpinParent", "QuestsTimer",
};
// The composite keys ("_Daily{0}", "RPI_{0}_{1}", "QMI_{0}_{1}", "QMS_{0}_{1}",
// "Unlkd_{0}"): a key that starts like one may be one they make.
constexpr std::array<std::string_view, 5> kCompositeStems{"_Daily", "RPI_", "QMI_", "QMS_", "Unlkd_"};

bool IsStoredKey(std::string_view key) {
    if (std::find(std::begin(kStoredKeys), std::end(kStoredKeys), key) != std::end(kStoredKeys)) return true;
    return std::any_of(kCompositeStems.begin(), kCompositeStems.end(), [&](std::string_view stem) { return key.starts_with(stem); });
}

bool IsCostKind(RESOURCE_TYPE t) {
    return t == RESOURCE_TYPE::FREE || t == RESOURCE_TYPE::COIN || t == RESOURCE_TYPE::GEMS || t == RESOURCE_TYPE::MONEY;
}

// Walks the catalogue once, in a fixed order, so the first holder of a key
// keeps it and a later one is the fault.
class Checker {
public:
    explicit Checker(const ShopCapacity& capacity) : capacity_(capacity) {}

    std::vector<ShopProblem> Run(const ShopData& d) {
        Item("removeAds", d.removeAds);
        Bundles("bundleItems", d.bundleItems, capacity_.bundleCards);
        Items("dailyItems1", d.dailyItems1, capacity_.dailyCards);
        Items("gemItems", d.gemItems, capacity_.gemCards);
        Items("coinItems", d.coinItems, capacity_.coinCards);
        if (d.checkPointBundles.size() < static_cast<size_t>(ShopData::kCheckPoints))
            Fail("checkPointBundles", fmt::format("{} saver packs, one for each of the {} checkpoints wanted",
                                                  d.checkPointBundles.size(), ShopData::kCheckPoints));
        for (size_t i = 0; i < d.checkPointBundles.size(); ++i)
            OneTime(fmt::format("checkPointBundles[{}]", i), d.checkPointBundles[i], capacity_.plainRewards);
        OneTime("starterBundle1", d.starterBundle1, capacity_.proRewards);
        OneTime("basicBundle1", d.basicBundle1, capacity_.starterRewards);
        OneTime("christmasBundle", d.christmasBundle, capacity_.festiveRewards);
        return std::move(problems_);
    }

private:
    void Fail(std::string offer, std::string why) { problems_.push_back({std::move(offer), std::move(why)}); }

    void Key(const std::string& offer, const std::string& key, std::string_view what) {
        if (key.empty()) {
            Fail(offer, fmt::format("empty {}", what));
        } else if (IsStoredKey(key)) {
            Fail(offer, fmt::format("{} '{}' is a key the game already stores", what, key));
        } else if (auto [it, fresh] = keys_.emplace(key, offer); !fresh) {
            Fail(offer, fmt::format("{} '{}' is already the key of {}", what, key, it->second));
        }
    }

    void Cost(const std::string& offer, const ShopBase& cost) {
        if (!IsCostKind(cost._type)) Fail(offer, fmt::format("cost of kind {} is not free, coins, gems or money", cost._type));
        if (cost._value < 0) Fail(offer, fmt::format("price {} below zero", cost._value));
    }

    void Reward(const std::string& offer, const ShopBase& reward) {
        if (reward._value < 0) Fail(offer, fmt::format("reward {} {} below zero", reward._value, reward._type));
    }

    void Item(const std::string& offer, const ShopItem& item) {
        Cost(offer, item._cost);
        Reward(offer, item._reward);
        if (item._cost._type == RESOURCE_TYPE::FREE) Key(offer, item.text_info, "free offer's text_info");
    }

    void Items(const char* list, const std::vector<ShopItem>& items, int cards) {
        for (size_t i = 0; i < items.size(); ++i) {
            std::string offer = fmt::format("{}[{}]", list, i);
            Item(offer, items[i]);
            if (cards >= 0 && i >= static_cast<size_t>(cards)) Fail(offer, fmt::format("only {} cards to show {}", cards, list));
        }
    }

    void Bundle(const std::string& offer, const ShopOffersItem& b) {
        Cost(offer, b._cost);
        for (const ShopBase& r : b._rewardBundles) Reward(offer, r);
        if (b._cost._type == RESOURCE_TYPE::FREE) Key(offer, b.text_info, "free offer's text_info");
    }

    void Bundles(const char* list, const std::vector<ShopOffersItem>& bundles, int cards) {
        for (size_t i = 0; i < bundles.size(); ++i) {
            std::string offer = fmt::format("{}[{}]", list, i);
            Bundle(offer, bundles[i]);
            if (cards >= 0 && i >= static_cast<size_t>(cards)) Fail(offer, fmt::format("only {} cards to show {}", cards, list));
            const int perCard = capacity_.bundleRewardCards;
            if (perCard >= 0 && bundles[i]._rewardBundles.size() > static_cast<size_t>(perCard))
                Fail(offer, fmt::format("{} rewards on a card of {} reward cards", bundles[i]._rewardBundles.size(), perCard));
        }
    }

    // A home-screen bundle: owned under its sku_Id once bought, shown in a
    // layout that needs `needed` rewards.
    void OneTime(const std::string& offer, const ShopOffersItem& b, int needed) {
        Bundle(offer, b);
        Key(offer, b.sku_Id, "sku_Id");
        if (b._rewardBundles.size() < static_cast<size_t>(std::max(needed, 0)))
            Fail(offer, fmt::format("{} rewards, its layout shows {}", b._rewardBundles.size(), needed));
    }

    const ShopCapacity& capacity_;
    std::map<std::string, std::string, std::less<>> keys_;
    std::vector<ShopProblem> problems_;
};

template <class T>
void DropFaulty(std::vector<T>& list, std::string_view name, const std::set<std::string, std::less<>>& faulty) {
    std::vector<T> kept;
    for (size_t i = 0; i < list.size(); ++i)
        if (!faulty.contains(fmt::format("{}[{}]", name, i))) kept.push_back(std::move(list[i]));
    list = std::move(kept);
}

template <class T>
void EmptyFaulty(T& offer, const std::string& name, const std::set<std::string, std::less<>>& faulty) {
    if (faulty.contains(name)) offer = T{};
}

}  // namespace

std::vector<ShopProblem> CheckShopData(const ShopData& data, const ShopCapacity& capacity) { return Checker(capacity).Run(data); }

ShopData WithoutFaultyOffers(const ShopData& data, const ShopCapacity& capacity) {
    std::set<std::string, std::less<>> faulty;
    for (const ShopProblem& p : CheckShopData(data, capacity)) {
        ke::Log::Error("offer catalogue: {}: {}; left out", p.offer, p.why);
        faulty.insert(p.offer);
    }
    ShopData out = data;
    if (faulty.empty()) return out;
    EmptyFaulty(out.removeAds, "removeAds", faulty);
    DropFaulty(out.bundleItems, "bundleItems", faulty);
    DropFaulty(out.dailyItems1, "dailyItems1", faulty);
    DropFaulty(out.gemItems, "gemItems", faulty);
    DropFaulty(out.coinItems, "coinItems", faulty);
    for (size_t i = 0; i < out.checkPointBundles.size(); ++i)
        EmptyFaulty(out.checkPointBundles[i], fmt::format("checkPointBundles[{}]", i), faulty);
    EmptyFaulty(out.starterBundle1, "starterBundle1", faulty);
    EmptyFaulty(out.basicBundle1, "basicBundle1", faulty);
    EmptyFaulty(out.christmasBundle, "christmasBundle", faulty);
    return out;
}

}  // namespace kelvorn
