/*
 * Builds the offer catalogue in two stages. ShopData::Load reads the file offer by offer through
 * RecordReader and logs each fault as it goes; WithoutFaultyOffers then runs Checker over the
 * loaded data for faults that show only across offers or against the screens, such as shared keys
 * and too few cards. The stages of that second pass are tied together by offer names like
 * "coinItems[2]": Checker writes them, and DropFaulty and EmptyFaulty format the same text to find
 * the offer again, so the spelling must match in both.
 */
#include "game/data/ShopData.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/data/RecordReader.h"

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

// Fixed keys must match whole, composite ones by their start: "_Coins" and "RPI_1_5" are both
// refused, while "_Coins2" passes. A new stored key has to be added to one of the two tables above
// to be protected here.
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
    // Keeps a reference, so the capacity must outlive the Checker. CheckShopData builds and runs
    // it in one expression, which also keeps a defaulted capacity alive long enough.
    explicit Checker(const ShopCapacity& capacity) : capacity_(capacity) {}

    // The order of these calls decides who keeps a shared key, so moving one changes which offer
    // is reported and left out. The problems are moved out at the end, and keys_ stays filled, so
    // a Checker serves for one run.
    std::vector<ShopProblem> Run(const ShopData& d) {
        Item("removeAds", d.removeAds);
        Bundles("bundleItems", d.bundleItems, capacity_.bundleCards);
        Items("dailyItems1", d.dailyItems1, capacity_.dailyCards);
        Items("gemItems", d.gemItems, capacity_.gemCards);
        Items("coinItems", d.coinItems, capacity_.coinCards);
        // This fault carries the list's own name, which matches no single pack: it is logged, but
        // the packs that do exist stay.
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

    // Claims the key for this offer, or notes why it cannot have it. Labels of free offers and
    // sku_Ids share one map, so they may not collide with each other either. If starterBundle1 and
    // basicBundle1 both use "pack1", starterBundle1 is visited first and keeps it; emplace leaves
    // that entry alone, and it->second names the holder in basicBundle1's problem.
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
        // The kind and the amount are tested separately, so one cost can give two problems. A
        // price of zero is accepted for each of the four kinds.
        if (!IsCostKind(cost._type)) Fail(offer, fmt::format("cost of kind {} is not free, coins, gems or money", cost._type));
        if (cost._value < 0) Fail(offer, fmt::format("price {} below zero", cost._value));
    }

    void Reward(const std::string& offer, const ShopBase& reward) {
        if (reward._value < 0) Fail(offer, fmt::format("reward {} {} below zero", reward._value, reward._type));
    }

    void Item(const std::string& offer, const ShopItem& item) {
        Cost(offer, item._cost);
        Reward(offer, item._reward);
        // Only a free offer's text_info is a store key; on a paid one it is just a label and may
        // repeat or be empty.
        if (item._cost._type == RESOURCE_TYPE::FREE) Key(offer, item.text_info, "free offer's text_info");
    }

    void Items(const char* list, const std::vector<ShopItem>& items, int cards) {
        for (size_t i = 0; i < items.size(); ++i) {
            std::string offer = fmt::format("{}[{}]", list, i);
            Item(offer, items[i]);
            // The sign is tested before the cast, since -1 as a size_t would be a huge count. With
            // 4 cards, entries 0 to 3 fit and the fault falls on entry 4 and each one after it.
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
            // A second limit, on the rewards inside one bundle; -1 switches it off as it does for
            // the cards.
            const int perCard = capacity_.bundleRewardCards;
            if (perCard >= 0 && bundles[i]._rewardBundles.size() > static_cast<size_t>(perCard))
                Fail(offer, fmt::format("{} rewards on a card of {} reward cards", bundles[i]._rewardBundles.size(), perCard));
        }
    }

    // A home-screen bundle: owned under its sku_Id once bought, shown in a
    // layout that needs `needed` rewards.
    void OneTime(const std::string& offer, const ShopOffersItem& b, int needed) {
        Bundle(offer, b);
        // Claimed whatever the cost is, unlike text_info. A free one-time bundle therefore claims
        // two keys, and they must differ from each other.
        Key(offer, b.sku_Id, "sku_Id");
        // Raising a negative count to 0 keeps the cast from turning -1 into a number no bundle
        // could reach. More rewards than needed are accepted: with 3 needed, 2 fail and 4 pass.
        if (b._rewardBundles.size() < static_cast<size_t>(std::max(needed, 0)))
            Fail(offer, fmt::format("{} rewards, its layout shows {}", b._rewardBundles.size(), needed));
    }

    const ShopCapacity& capacity_;
    // Each claimed key with the name of the offer that claimed it first.
    std::map<std::string, std::string, std::less<>> keys_;
    std::vector<ShopProblem> problems_;
};

// Copies the survivors to a new list so that i stays the position Checker saw. Erasing in place
// would shift the later entries and the names would no longer match: with "gemItems[1]" faulty out
// of three, entries 0 and 2 are kept.
template <class T>
void DropFaulty(std::vector<T>& list, std::string_view name, const std::set<std::string, std::less<>>& faulty) {
    std::vector<T> kept;
    for (size_t i = 0; i < list.size(); ++i)
        if (!faulty.contains(fmt::format("{}[{}]", name, i))) kept.push_back(std::move(list[i]));
    list = std::move(kept);
}

// Resets the offer to its defaults instead of removing it, for offers that are found by name or by
// position.
template <class T>
void EmptyFaulty(T& offer, const std::string& name, const std::set<std::string, std::less<>>& faulty) {
    if (faulty.contains(name)) offer = T{};
}

}  // namespace

namespace {

// The first amount of an offer that cannot be trusted, by its field: a
// negative price or reward, or a kind without a name.
std::string AmountProblem(const ShopBase& b, const std::string& where) {
    // Zero is allowed. A price of -5 in coinItems[2] gives "coinItems[2]._cost._value: -5 is
    // negative".
    if (b._value < 0) return fmt::format("{}._value: {} is negative", where, b._value);
    if (!RecordReader::IsNamed(b._type)) return where + "._type: names no resource kind";
    return {};
}

// Fields an amount must give: a default would sell for nothing or give nothing.
bool HasAmountFields(RecordReader& reader, const ke::Json& j, const std::string& where) {
    if (!j.is_object()) return true;  // reading it says what it is
    for (const char* f : {"_type", "_value"})
        if (!j.contains(f)) {
            reader.Problem(fmt::format("{}.{}: missing", where, f));
            return false;
        }
    return true;
}

// Checks that the parts are present, then reads, then checks the amounts, and stops at the first
// fault. `out` is written only at the end, so after a failure it still holds what the caller put
// in.
bool ReadOffer(RecordReader& reader, const ke::Json& j, const std::string& where, ShopItem& out) {
    // ReadEntry refuses anything but an object, so this notes the problem and returns false.
    if (!j.is_object()) return reader.ReadEntry(j, where, {}, out);
    for (const char* part : {"_reward", "_cost"}) {
        if (!j.contains(part)) {
            reader.Problem(fmt::format("{}.{}: missing", where, part));
            return false;
        }
        if (!HasAmountFields(reader, j[part], where + "." + part)) return false;
    }
    ShopItem item;
    // Nothing is listed as required because the two parts were checked above; the remaining fields
    // may be absent and keep their defaults.
    if (!reader.ReadEntry(j, where, {}, item)) return false;
    for (auto [part, amount] : {std::pair{"_reward", &item._reward}, std::pair{"_cost", &item._cost}})
        if (std::string why = AmountProblem(*amount, where + "." + part); !why.empty()) {
            reader.Problem(why);
            return false;
        }
    out = std::move(item);
    return true;
}

// Works like the ShopItem overload, with a list of rewards in place of one. An empty list passes
// here; how many rewards a layout needs is left to Checker.
bool ReadOffer(RecordReader& reader, const ke::Json& j, const std::string& where, ShopOffersItem& out) {
    if (!j.is_object()) return reader.ReadEntry(j, where, {}, out);
    for (const char* part : {"_rewardBundles", "_cost"})
        if (!j.contains(part)) {
            reader.Problem(fmt::format("{}.{}: missing", where, part));
            return false;
        }
    if (!HasAmountFields(reader, j["_cost"], where + "._cost")) return false;
    // A value that is not a list is passed over, since ReadEntry below is the one to report it.
    if (j["_rewardBundles"].is_array())
        for (size_t i = 0; i < j["_rewardBundles"].size(); ++i)
            if (!HasAmountFields(reader, j["_rewardBundles"][i], fmt::format("{}._rewardBundles[{}]", where, i))) return false;
    ShopOffersItem offer;
    if (!reader.ReadEntry(j, where, {}, offer)) return false;
    std::string why = AmountProblem(offer._cost, where + "._cost");
    // The loop condition stops at the first fault, so a bad cost is reported before any reward is
    // looked at.
    for (size_t i = 0; i < offer._rewardBundles.size() && why.empty(); ++i)
        why = AmountProblem(offer._rewardBundles[i], fmt::format("{}._rewardBundles[{}]", where, i));
    if (!why.empty()) {
        reader.Problem(why);
        return false;
    }
    out = std::move(offer);
    return true;
}

}  // namespace

// Handles the unknown fields first and then each offer by name, calling report after every step so
// that the faults are logged with the fallback that fits them.
ShopData ShopData::Load(std::string_view path) {
    ShopData data;
    RecordReader reader(path);
    const ke::Json* root = reader.Root();
    if (!root) {
        reader.Report("offer catalogue", "no offers are shown");
        return data;
    }
    // Each fault is its own line: one bad offer must not hide another.
    size_t reported = 0;
    auto report = [&](std::string_view fallback) {
        // `reported` counts the problems already logged, so each call writes only the new ones. If
        // two unknown fields were logged, the next call starts at index 2. A step that skipped its
        // report would have its faults logged under the next step's fallback.
        for (; reported < reader.Problems().size(); ++reported)
            ke::Log::Error("offer catalogue {}: {}; {}", reader.File(), reader.Problems()[reported], fallback);
    };
    static const char* const kOffers[] = {"removeAds",         "removeAdsBundle", "bundleItems",    "dailyItems1",
                                          "gemItems",          "coinItems",       "checkPointBundles", "starterBundle1",
                                          "basicBundle1",      "christmasBundle", "newyearsBundle"};
    // Fields besides the offers read as they are declared.
    for (auto it = root->begin(); it != root->end(); ++it) {
        // An offer missing from kOffers would be read here as a plain field, without ReadOffer's
        // checks, and one bad entry would cost the whole list. A new offer needs its name there
        // and its own call below.
        if (std::find(std::begin(kOffers), std::end(kOffers), it.key()) != std::end(kOffers)) continue;
        const ke::FieldInfo* field = ke::RecordInfo<ShopData>().FindField(it.key());
        if (!field) {
            reader.Problem(it.key() + ": unknown field");
            continue;
        }
        ke::ReadContext ctx;
        ctx.where = it.key();
        // Read into a copy, so a field that fails leaves the catalogue as it was.
        ShopData scratch = data;
        field->read(&scratch, it.value(), ctx);
        if (ctx.ok) data = std::move(scratch);
        else reader.Problem(ctx.error);
    }
    report("ignored");
    auto named = [&](const char* name, auto& offer) {
        auto it = root->find(name);
        if (it == root->end()) {
            reader.Problem(std::string(name) + ": missing");
        } else {
            // The result can be ignored: on failure ReadOffer leaves the offer at its defaults,
            // and the report below logs the reason.
            ReadOffer(reader, *it, name, offer);
        }
        report("nothing is offered there");
    };
    auto list = [&](const char* name, auto& offers, bool byPosition) {
        const ke::Json* entries = reader.List(name);
        // Comes before the null test so that a missing or empty list is logged with its own
        // fallback, not with the next step's.
        report("the shop shows none of them");
        if (!entries) return;
        for (size_t i = 0; i < entries->size(); ++i) {
            typename std::remove_reference_t<decltype(offers)>::value_type offer;
            bool ok = ReadOffer(reader, (*entries)[i], fmt::format("{}[{}]", name, i), offer);
            report("left out");
            // A failed offer is still at its defaults here. With entry 1 of three faulty, a list
            // by position keeps three entries with an empty one in the middle, and the others
            // shrink to two.
            if (ok || byPosition) offers.push_back(std::move(offer));
        }
    };
    named("removeAds", data.removeAds);
    named("removeAdsBundle", data.removeAdsBundle);
    list("bundleItems", data.bundleItems, false);
    list("dailyItems1", data.dailyItems1, false);
    list("gemItems", data.gemItems, false);
    list("coinItems", data.coinItems, false);
    // The saver packs go by checkpoint: a faulty one stays empty in its place.
    list("checkPointBundles", data.checkPointBundles, true);
    named("starterBundle1", data.starterBundle1);
    named("basicBundle1", data.basicBundle1);
    named("christmasBundle", data.christmasBundle);
    named("newyearsBundle", data.newyearsBundle);
    return data;
}

std::vector<ShopProblem> CheckShopData(const ShopData& data, const ShopCapacity& capacity) { return Checker(capacity).Run(data); }

namespace {

// An offer the loader left empty in its place: it was reported there, and
// saying again that it has no key or rewards would only bury that line.
bool LeftEmpty(const ShopItem& i) {
    // Recognises an emptied offer by its default values, there being no flag for it. An authored
    // offer with no identifier, label or amounts looks the same.
    return i.sku_Id.empty() && i.text_info.empty() && i._reward._value == 0 && i._cost._value == 0;
}
bool LeftEmpty(const ShopOffersItem& b) {
    return b.sku_Id.empty() && b.text_info.empty() && b._rewardBundles.empty() && b._cost._value == 0;
}

}  // namespace

// Collects the offers already known to be empty, runs the check, logs what is new and then removes
// the faulty offers from a copy; `data` itself is not changed.
ShopData WithoutFaultyOffers(const ShopData& data, const ShopCapacity& capacity, std::string_view file) {
    std::set<std::string, std::less<>> silent;
    if (LeftEmpty(data.removeAds)) silent.insert("removeAds");
    // With no packs at all the loader has already logged the list, so Checker's complaint about
    // their number stays quiet.
    if (data.checkPointBundles.empty()) silent.insert("checkPointBundles");
    for (size_t i = 0; i < data.checkPointBundles.size(); ++i)
        if (LeftEmpty(data.checkPointBundles[i])) silent.insert(fmt::format("checkPointBundles[{}]", i));
    for (auto [name, offer] : {std::pair{"starterBundle1", &data.starterBundle1}, std::pair{"basicBundle1", &data.basicBundle1},
                               std::pair{"christmasBundle", &data.christmasBundle}})
        if (LeftEmpty(*offer)) silent.insert(name);
    std::set<std::string, std::less<>> faulty;
    for (const ShopProblem& p : CheckShopData(data, capacity)) {
        if (!silent.contains(p.offer)) ke::Log::Error("offer catalogue {}: {}: {}; left out", file, p.offer, p.why);
        // Silent offers are added too; emptying an empty offer again changes nothing. An offer
        // with several faults is logged once for each but held here once.
        faulty.insert(p.offer);
    }
    ShopData out = data;
    if (faulty.empty()) return out;
    EmptyFaulty(out.removeAds, "removeAds", faulty);
    DropFaulty(out.bundleItems, "bundleItems", faulty);
    DropFaulty(out.dailyItems1, "dailyItems1", faulty);
    DropFaulty(out.gemItems, "gemItems", faulty);
    DropFaulty(out.coinItems, "coinItems", faulty);
    // Emptied one by one, not dropped, because a pack's position stands for its checkpoint.
    for (size_t i = 0; i < out.checkPointBundles.size(); ++i)
        EmptyFaulty(out.checkPointBundles[i], fmt::format("checkPointBundles[{}]", i), faulty);
    EmptyFaulty(out.starterBundle1, "starterBundle1", faulty);
    EmptyFaulty(out.basicBundle1, "basicBundle1", faulty);
    EmptyFaulty(out.christmasBundle, "christmasBundle", faulty);
    return out;
}

}  // namespace kelvorn
