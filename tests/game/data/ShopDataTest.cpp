// The offer catalogue: the shipped file reads and passes its check; the check
// finds each kind of fault on the offer that has it, and a faulty offer is
// left out while the rest stay where the screens look for them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/data/ShopData.h"

namespace kelvorn {
namespace {

ShopBase Give(RESOURCE_TYPE type, int value) { return {type, value, nullptr}; }
// The value defaults to 0, which suits FREE and MONEY costs here; prices in coins or gems pass
// their amount.
ShopBase Price(RESOURCE_TYPE kind, int value = 0) { return {kind, value, nullptr}; }

// Rewards are coins in rising amounts, so 3 rewards give 100, 200 and 300. Every bundle gets the
// same text_info, which is harmless while it is paid for, because its key is then the sku_Id.
ShopOffersItem Bundle(std::string sku, int rewards, ShopBase cost = Price(RESOURCE_TYPE::MONEY)) {
    ShopOffersItem b;
    for (int i = 0; i < rewards; ++i) b._rewardBundles.push_back(Give(RESOURCE_TYPE::COIN, 100 * (i + 1)));
    b._cost = cost;
    b.text_info = "Bundle";
    b.sku_Id = std::move(sku);
    return b;
}

ShopItem Item(std::string info, ShopBase cost) {
    ShopItem i;
    i._reward = Give(RESOURCE_TYPE::COIN, 50);
    i._cost = cost;
    i.text_info = std::move(info);
    return i;
}

// A small catalogue with nothing wrong: two free daily offers, coin and gem
// offers, every home-screen bundle with the rewards of its layout.
ShopData Sound() {
    ShopData d;
    d.removeAds = Item("No ads", Price(RESOURCE_TYPE::MONEY));
    d.removeAds._reward = Give(RESOURCE_TYPE::REMOVEAD, 1);
    d.bundleItems = {Bundle("shop.a", 4, Price(RESOURCE_TYPE::GEMS, 40)), Bundle("shop.b", 2, Price(RESOURCE_TYPE::FREE))};
    // This bundle is free, so its text_info serves as its key and must differ from the keys of the
    // free daily offers.
    d.bundleItems[1].text_info = "Free Bundle";
    d.dailyItems1 = {Item("Free Coins", Price(RESOURCE_TYPE::FREE)), Item("Free Hammer", Price(RESOURCE_TYPE::FREE)),
                     Item("Hammers", Price(RESOURCE_TYPE::COIN, 300))};
    d.gemItems = {Item("Gems", Price(RESOURCE_TYPE::MONEY))};
    d.coinItems = {Item("Coins", Price(RESOURCE_TYPE::GEMS, 10)), Item("Coins", Price(RESOURCE_TYPE::GEMS, 20))};
    // Three saver packs with three rewards each are what the check accepts; the fault table takes
    // away one pack or one reward to break that.
    d.checkPointBundles = {Bundle("saver.1", 3), Bundle("saver.2", 3), Bundle("saver.3", 3)};
    d.starterBundle1 = Bundle("pro", 5);
    d.basicBundle1 = Bundle("starter", 4);
    d.christmasBundle = Bundle("festive", 3);
    return d;
}

// These capacities fit the sound catalogue exactly: 2 bundles, 3 daily offers, 1 gem offer, 2 coin
// offers and 4 rewards on the largest bundle. One more of any of them is therefore a fault. A
// change to the sound catalogue's counts has to be matched here.
const ShopCapacity kCards{.bundleCards = 2, .dailyCards = 3, .gemCards = 1, .coinCards = 2, .bundleRewardCards = 4};

// One way to break the sound catalogue, with the single problem it must cause. The offer is
// compared whole, while the reason only has to contain the given text, so the rest of its wording
// may change.
struct Fault {
    const char* name;
    std::function<void(ShopData&)> spoil;
    const char* offer;  // where the check must find it
    const char* why;    // part of the reason given
};

// Each change must cause exactly one problem, or the test fails on the count. That is why an added
// bundle brings a new sku, while a coin or gem offer can be added as a plain copy: it is paid for,
// so its repeated text is no key. Where two offers share a key, the one blamed is the later one:
// with "Free Coins" on both dailyItems1[0] and dailyItems1[1], the problem is on [1] and its
// reason names [0].
const Fault kFaults[] = {
    {"EmptyFreeKey", [](ShopData& d) { d.dailyItems1[1].text_info.clear(); }, "dailyItems1[1]", "empty"},
    {"EmptyFreeBundleKey", [](ShopData& d) { d.bundleItems[1].text_info.clear(); }, "bundleItems[1]", "empty"},
    {"EmptySku", [](ShopData& d) { d.basicBundle1.sku_Id.clear(); }, "basicBundle1", "empty sku_Id"},
    {"RepeatedFreeKey", [](ShopData& d) { d.dailyItems1[1].text_info = "Free Coins"; }, "dailyItems1[1]", "already the key of dailyItems1[0]"},
    {"RepeatedSku", [](ShopData& d) { d.checkPointBundles[2].sku_Id = "saver.1"; }, "checkPointBundles[2]", "already the key of"},
    {"SkuEqualToFreeKey", [](ShopData& d) { d.christmasBundle.sku_Id = "Free Hammer"; }, "christmasBundle", "already the key of dailyItems1[1]"},
    {"FreeKeyIsTheCoins", [](ShopData& d) { d.dailyItems1[0].text_info = "_Coins"; }, "dailyItems1[0]", "already stores"},
    {"SkuIsATimeStamp", [](ShopData& d) { d.starterBundle1.sku_Id = "energyInfinite"; }, "starterBundle1", "already stores"},
    {"SkuIsARateUsKey", [](ShopData& d) { d.basicBundle1.sku_Id = "ShowRateUs"; }, "basicBundle1", "already stores"},
    {"FreeKeyIsAnUnlock", [](ShopData& d) { d.dailyItems1[0].text_info = "Unlkd_HAMMER"; }, "dailyItems1[0]", "already stores"},
    {"SkuIsARoadmapStep", [](ShopData& d) { d.checkPointBundles[0].sku_Id = "RPI_1_10"; }, "checkPointBundles[0]", "already stores"},
    {"SkuIsAQuestProgress", [](ShopData& d) { d.checkPointBundles[1].sku_Id = "QMI_0_2"; }, "checkPointBundles[1]", "already stores"},
    {"FreeKeyIsADailyClaim", [](ShopData& d) { d.dailyItems1[1].text_info = "_Daily3"; }, "dailyItems1[1]", "already stores"},
    {"TwoSaverPacks", [](ShopData& d) { d.checkPointBundles.pop_back(); }, "checkPointBundles", "checkpoints"},
    {"ProBundleShort", [](ShopData& d) { d.starterBundle1._rewardBundles.pop_back(); }, "starterBundle1", "4 rewards, its layout shows 5"},
    {"StarterPackShort", [](ShopData& d) { d.basicBundle1._rewardBundles.pop_back(); }, "basicBundle1", "3 rewards, its layout shows 4"},
    {"SaverPackShort", [](ShopData& d) { d.checkPointBundles[1]._rewardBundles.pop_back(); }, "checkPointBundles[1]", "2 rewards"},
    {"FestiveShort", [](ShopData& d) { d.christmasBundle._rewardBundles.resize(2); }, "christmasBundle", "2 rewards"},
    {"MoreCoinOffersThanCards", [](ShopData& d) { d.coinItems.push_back(d.coinItems[0]); }, "coinItems[2]", "only 2 cards"},
    {"MoreDailyOffersThanCards", [](ShopData& d) { d.dailyItems1.push_back(Item("Slots", Price(RESOURCE_TYPE::COIN, 9))); }, "dailyItems1[3]", "only 3 cards"},
    {"MoreGemOffersThanCards", [](ShopData& d) { d.gemItems.push_back(d.gemItems[0]); }, "gemItems[1]", "only 1 cards"},
    {"MoreBundlesThanCards", [](ShopData& d) { d.bundleItems.push_back(Bundle("shop.c", 1)); }, "bundleItems[2]", "only 2 cards"},
    {"MoreRewardsThanBundleCards", [](ShopData& d) { d.bundleItems[0]._rewardBundles.resize(5); }, "bundleItems[0]", "5 rewards on a card of 4"},
    {"CostOfNoCurrency", [](ShopData& d) { d.coinItems[0]._cost._type = RESOURCE_TYPE::HAMMER; }, "coinItems[0]", "not free, coins, gems or money"},
    {"NegativePrice", [](ShopData& d) { d.dailyItems1[2]._cost._value = -300; }, "dailyItems1[2]", "below zero"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ShopCheckTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ShopCheckTest, FindsTheFaultOnItsOffer) {
    // Every case spoils a fresh catalogue, so no fault carries over to the next.
    ShopData d = Sound();
    GetParam().spoil(d);
    auto problems = CheckShopData(d, kCards);
    // The message is built only when the count is not 1. It is then either 0, which prints "none",
    // or at least 2, so problems[1] exists and shows the unexpected extra problem.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems[1].offer + ": " + problems[1].why);
    EXPECT_EQ(problems[0].offer, GetParam().offer);
    EXPECT_NE(problems[0].why.find(GetParam().why), std::string::npos) << problems[0].why;
}

// The fault names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, ShopCheckTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShopDataTest, ASoundCatalogueHasNoFault) {
    auto problems = CheckShopData(Sound(), kCards);
    // The streamed text is evaluated only on failure, when the list has a first element, so
    // front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().offer << ": " << problems.front().why;
}

// Texts that are only labels may repeat: a paid offer's text_info is no key.
TEST(ShopDataTest, PaidOffersMayShareTheirLabel) {
    ShopData d = Sound();
    // Both coin offers cost gems, and they take the very text that is the key of the free
    // dailyItems1[0]. Neither the repeat between them nor the match with that key may count as a
    // fault.
    d.coinItems[1].text_info = d.coinItems[0].text_info = "Free Coins";
    EXPECT_TRUE(CheckShopData(d, kCards).empty());
}

// Shop lists close the gap a dropped offer leaves, but the home offers are found by their place or
// field, so a faulty one stays there with its sku and rewards cleared.
TEST(ShopDataTest, AFaultyShopOfferIsDroppedAndAHomeOfferEmptiedInPlace) {
    ShopData d = Sound();
    d.dailyItems1[0].text_info = "_Coins";
    d.checkPointBundles[1]._rewardBundles.clear();
    d.starterBundle1.sku_Id = "_Gems";
    ShopData kept = WithoutFaultyOffers(d, kCards);
    // Of three daily offers the first is dropped, so "Free Hammer" moves from index 1 to index 0.
    ASSERT_EQ(kept.dailyItems1.size(), 2u);
    EXPECT_EQ(kept.dailyItems1[0].text_info, "Free Hammer");
    // The size stays 3 and "saver.3" stays at index 2. Removing the middle pack instead would put
    // it in the wrong place.
    ASSERT_EQ(kept.checkPointBundles.size(), 3u);
    EXPECT_EQ(kept.checkPointBundles[0].sku_Id, "saver.1");
    EXPECT_TRUE(kept.checkPointBundles[1].sku_Id.empty());
    EXPECT_EQ(kept.checkPointBundles[2].sku_Id, "saver.3");
    EXPECT_TRUE(kept.starterBundle1.sku_Id.empty());
    EXPECT_TRUE(kept.starterBundle1._rewardBundles.empty());
    EXPECT_EQ(kept.basicBundle1.sku_Id, "starter");
}

TEST(ShopDataTest, TheShippedCatalogueReadsAndPassesItsCheck) {
    ShopData d;
    ASSERT_TRUE(ke::Resources::LoadRecord(ShopData::kPath, d));
    // No capacities are passed, so the shipped file is checked against the default ones and not
    // against the small set used above.
    auto problems = CheckShopData(d);
    // ADD_FAILURE does not stop the test, so one run lists every faulty offer.
    for (const ShopProblem& p : problems) ADD_FAILURE() << p.offer << ": " << p.why;
    EXPECT_EQ(d.checkPointBundles.size(), 3u);
    EXPECT_EQ(d.removeAds._reward._type, RESOURCE_TYPE::REMOVEAD);
    EXPECT_FALSE(d.coinItems.empty());
    EXPECT_FALSE(d.gemItems.empty());
    EXPECT_FALSE(d.dailyItems1.empty());
    EXPECT_FALSE(d.bundleItems.empty());
}

}  // namespace
}  // namespace kelvorn
