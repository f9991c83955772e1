// The shop as the player meets it from the home screen: prices in coins and
// gems are charged before the grant and refused when short, free offers go
// once and for good, money offers arrive 0.5 s after the tap, every reward
// kind credits what it names, and closing the shop in a level shows the new
// power-up stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/ui/UIInput.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_BundleRow.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_ResourceCard.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_ShopBundle.h"
#include "game/screens/QZ_ShopItem.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

ShopBase Of(RESOURCE_TYPE type, int value) { return {type, value, nullptr}; }

ShopItem Item(ShopBase reward, ShopBase cost, std::string info = "Offer") {
    ShopItem i;
    i._reward = reward;
    i._cost = cost;
    i.text_info = std::move(info);
    i.sku_PriceString = "$1.99";
    return i;
}

ShopOffersItem Bundle(std::vector<ShopBase> rewards, ShopBase cost, std::string info = "Pack") {
    ShopOffersItem b;
    b._rewardBundles = std::move(rewards);
    b._cost = cost;
    b.text_info = std::move(info);
    b.sku_Id = "test.bundle";
    b.sku_PriceString = "$3.99";
    return b;
}

// A fresh install past the first level, launched to the home screen.
class ShopTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::SdkSettings sdk;
        sdk.ads = adFill;
        sdk.consent = ke::ConsentAnswer::Obtained;
        ke::SdkSettings::Install(sdk);
        ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
        QZ_StatsData::_LevelOn(7);
        Launch();
    }
    void TearDown() override {
        ke::SdkSettings::Install({});
        GameTest::TearDown();
    }
    void Launch() {
        engine->UseManualClock();
        StartGame({});
        StepSeconds(0.3f, 0.02f);
    }
    // The app closed and opened again on the same store.
    void Relaunch() {
        engine.reset();
        engine = std::make_unique<ke::Engine>();
        Launch();
    }
    QZ_ShopManager* Shop() const { return QZ_ShopManager::instance.Get(); }
    // No ad fills unless a test wants a banner to drop.
    ke::AdFill adFill = ke::AdFill::NoFill;
    // The shop opened on a catalogue of the test's own.
    void Open(ShopData data) {
        Shop()->shopData.asset = std::make_shared<const ShopData>(std::move(data));
        Shop()->Show();
    }
    QZ_ShopItem* Daily(size_t i) const { return Shop()->dailyItems.at(i).Get(); }
    QZ_ShopBundle* BundleCard(size_t i) const { return Shop()->bundleItems.at(i).Get(); }
    // The shop with one daily offer, or one bundle, shown on the first card.
    QZ_ShopItem* OpenItem(const ShopItem& item) {
        ShopData d;
        d.dailyItems1 = {item};
        Open(d);
        return Daily(0);
    }
    QZ_ShopBundle* OpenBundle(const ShopOffersItem& bundle) {
        ShopData d;
        d.bundleItems = {bundle};
        Open(d);
        return BundleCard(0);
    }
    std::vector<TOAST_COLOR> Toasts(const std::string& text) const {
        std::vector<TOAST_COLOR> found;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) found.push_back(t->_color);
        return found;
    }
    int Plays(const char* clip) const {
        const auto& played = ke::Audio::Device().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ke::PlayedSound& p) { return p.clip == clip; }));
    }
};

// ---- coin and gem prices --------------------------------------------------------

struct PriceCase {
    const char* name;
    RESOURCE_TYPE currency;
    int balance;
    bool bought;
};

const PriceCase kPrices[] = {
    {"CoinsShort", RESOURCE_TYPE::COIN, 499, false}, {"CoinsExact", RESOURCE_TYPE::COIN, 500, true},
    {"CoinsEnough", RESOURCE_TYPE::COIN, 750, true},  {"GemsShort", RESOURCE_TYPE::GEMS, 499, false},
    {"GemsExact", RESOURCE_TYPE::GEMS, 500, true},    {"GemsEnough", RESOURCE_TYPE::GEMS, 750, true},
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

int Balance(RESOURCE_TYPE currency) { return currency == RESOURCE_TYPE::COIN ? QZ_StatsData::_Coins() : QZ_StatsData::_Gems(); }
void SetBalance(RESOURCE_TYPE currency, int v) {
    if (currency == RESOURCE_TYPE::COIN) QZ_StatsData::_Coins(v);
    else QZ_StatsData::_Gems(v);
}
const char* ShortToast(RESOURCE_TYPE currency) { return currency == RESOURCE_TYPE::COIN ? "Not Enough Coins..." : "Not Enough Gems..."; }
TOAST_COLOR ShortColour(RESOURCE_TYPE currency) { return currency == RESOURCE_TYPE::COIN ? TOAST_COLOR::RED : TOAST_COLOR::GREY; }

class ShopPriceTest : public ShopTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPriceTest, AnItemIsChargedAndGrantedOnlyWhenTheBalanceCoversIt) {
    const PriceCase& c = GetParam();
    QZ_StatsData::_HammerOnGlass(2);
    SetBalance(c.currency, c.balance);
    OpenItem(Item(Of(RESOURCE_TYPE::HAMMER, 3), Of(c.currency, 500)))->Click_Action();
    EXPECT_EQ(Balance(c.currency), c.bought ? c.balance - 500 : c.balance);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), c.bought ? 5 : 2);
    EXPECT_EQ(Toasts("Purchase Success!"), c.bought ? std::vector<TOAST_COLOR>{TOAST_COLOR::YELLOW} : std::vector<TOAST_COLOR>{});
    EXPECT_EQ(Toasts(ShortToast(c.currency)), c.bought ? std::vector<TOAST_COLOR>{} : std::vector<TOAST_COLOR>{ShortColour(c.currency)});
    EXPECT_EQ(Plays("sfx_buy"), 1);
}

// Coin-priced bundles are charged like gem-priced ones, and a refusal keeps
// the card in the shop.
TEST_P(ShopPriceTest, ABundleIsChargedAndGrantedOnlyWhenTheBalanceCoversIt) {
    const PriceCase& c = GetParam();
    QZ_StatsData::_ExtraSlot(2);
    QZ_StatsData::_FreezeTime(2);
    SetBalance(c.currency, c.balance);
    QZ_ShopBundle* card = OpenBundle(Bundle({Of(RESOURCE_TYPE::SLOTS, 2), Of(RESOURCE_TYPE::FREEZE_TIME, 1)}, Of(c.currency, 500)));
    card->Click_Action();
    EXPECT_EQ(Balance(c.currency), c.bought ? c.balance - 500 : c.balance);
    EXPECT_EQ(QZ_StatsData::_ExtraSlot(), c.bought ? 4 : 2);
    EXPECT_EQ(QZ_StatsData::_FreezeTime(), c.bought ? 3 : 2);
    EXPECT_EQ(Toasts("Purchase Success!").size(), c.bought ? 1u : 0u);
    EXPECT_EQ(Toasts(ShortToast(c.currency)), c.bought ? std::vector<TOAST_COLOR>{} : std::vector<TOAST_COLOR>{ShortColour(c.currency)});
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(Plays("sfx_buy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prices, ShopPriceTest, ::testing::ValuesIn(kPrices), [](const auto& info) { return std::string(info.param.name); });

// The price leaves the balance before the reward arrives: a coin pack bought
// with coins shows the balance going down, then up.
TEST_F(ShopTest, ThePriceIsChargedBeforeTheRewardIsCredited) {
    QZ_StatsData::_Coins(500);
    std::vector<int> seen;
    QZ_StatsData::LiveEvents()->coinsSet.AddListener([&](int v) { seen.push_back(v); });
    OpenItem(Item(Of(RESOURCE_TYPE::COIN, 300), Of(RESOURCE_TYPE::COIN, 500)))->Click_Action();
    EXPECT_EQ(seen, (std::vector<int>{0, 300}));
}

// ---- free offers ----------------------------------------------------------------------

TEST_F(ShopTest, AFreeItemIsTakenOnceAndStaysHiddenAfterARestart) {
    QZ_StatsData::_Coins(250);
    QZ_ShopItem* card = OpenItem(Item(Of(RESOURCE_TYPE::COIN, 100), Of(RESOURCE_TYPE::FREE, 0), "Daily Coins"));
    EXPECT_TRUE(card->_textFree->activeSelf());
    EXPECT_FALSE(card->_groupCost->activeSelf());
    card->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), 350);
    EXPECT_EQ(ke::Prefs::GetInt("Daily Coins"), 1);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // A tap that still reaches the hidden card takes nothing more.
    card->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), 350);
    Relaunch();
    QZ_ShopItem* again = OpenItem(Item(Of(RESOURCE_TYPE::COIN, 100), Of(RESOURCE_TYPE::FREE, 0), "Daily Coins"));
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(ShopTest, AFreeBundleIsTakenOnceAndStaysHiddenAfterARestart) {
    QZ_StatsData::_Gems(10);
    QZ_ShopBundle* card = OpenBundle(Bundle({Of(RESOURCE_TYPE::GEMS, 5)}, Of(RESOURCE_TYPE::FREE, 0), "Free Pack"));
    card->Click_Action();
    card->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Gems(), 15);
    EXPECT_TRUE(BoolPrefs::GetBool("Free Pack"));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    Relaunch();
    EXPECT_FALSE(OpenBundle(Bundle({Of(RESOURCE_TYPE::GEMS, 5)}, Of(RESOURCE_TYPE::FREE, 0), "Free Pack"))->gameObject()->activeSelf());
}

// ---- money offers ----------------------------------------------------------------------

TEST_F(ShopTest, AMoneyItemShowsItsPriceLabelAndIsGrantedHalfASecondAfterTheTap) {
    QZ_StatsData::_Gems(10);
    QZ_ShopItem* card = OpenItem(Item(Of(RESOURCE_TYPE::GEMS, 65), Of(RESOURCE_TYPE::MONEY, 0)));
    EXPECT_EQ(card->_textCost->text, "$1.99");
    EXPECT_FALSE(card->_iconCost->gameObject()->activeSelf());
    card->Click_Action();
    StepSeconds(0.45f);
    EXPECT_EQ(QZ_StatsData::_Gems(), 10);
    EXPECT_TRUE(Toasts("Purchase Success!").empty());
    StepSeconds(0.1f);
    EXPECT_EQ(QZ_StatsData::_Gems(), 75);
    EXPECT_EQ(Toasts("Purchase Success!"), std::vector<TOAST_COLOR>{TOAST_COLOR::YELLOW});
}

// Taps while a grant is on its way add none; a purchase after it is a new one.
TEST_F(ShopTest, TapsOnAMoneyOfferWhileItsGrantIsPendingGrantItOnce) {
    QZ_StatsData::_Coins(0);
    QZ_ShopItem* card = OpenItem(Item(Of(RESOURCE_TYPE::COIN, 3000), Of(RESOURCE_TYPE::MONEY, 0)));
    card->Click_Action();
    StepSeconds(0.2f);
    card->Click_Action();
    card->Click_Action();
    StepSeconds(1.0f);
    EXPECT_EQ(QZ_StatsData::_Coins(), 3000);
    card->Click_Action();
    StepSeconds(0.6f);
    EXPECT_EQ(QZ_StatsData::_Coins(), 6000);
}

TEST_F(ShopTest, TapsOnAMoneyBundleWhileItsGrantIsPendingGrantItOnce) {
    QZ_StatsData::_HammerOnGlass(0);
    QZ_ShopBundle* card = OpenBundle(Bundle({Of(RESOURCE_TYPE::HAMMER, 4)}, Of(RESOURCE_TYPE::MONEY, 0)));
    EXPECT_EQ(card->_textCost->text, "$3.99");
    card->Click_Action();
    card->Click_Action();
    StepSeconds(0.45f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 4);
    StepSeconds(1.0f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 4);
    EXPECT_EQ(Toasts("Purchase Success!").size(), 1u);
}

// A money grant on its way still arrives when the shop is closed meanwhile.
TEST_F(ShopTest, AMoneyGrantArrivesAfterTheShopIsClosed) {
    QZ_StatsData::_Gems(0);
    OpenItem(Item(Of(RESOURCE_TYPE::GEMS, 20), Of(RESOURCE_TYPE::MONEY, 0)))->Click_Action();
    Shop()->Hide();
    StepSeconds(0.6f);
    EXPECT_EQ(QZ_StatsData::_Gems(), 20);
}

// ---- what each reward kind credits ------------------------------------------------

struct GrantCase {
    const char* name;
    RESOURCE_TYPE kind;
    int (*stock)();
    int expected;  // the stock after a grant of 60 on a stock of 2
};

const GrantCase kGrants[] = {
    {"Coins", RESOURCE_TYPE::COIN, &QZ_StatsData::_Coins, 62},
    {"Gems", RESOURCE_TYPE::GEMS, &QZ_StatsData::_Gems, 62},
    {"Slots", RESOURCE_TYPE::SLOTS, &QZ_StatsData::_ExtraSlot, 62},
    {"Hammer", RESOURCE_TYPE::HAMMER, &QZ_StatsData::_HammerOnGlass, 62},
    {"Toolbox", RESOURCE_TYPE::TOOLBOX, &QZ_StatsData::_ExtraToolBox, 62},
    {"FreezeTime", RESOURCE_TYPE::FREEZE_TIME, &QZ_StatsData::_FreezeTime, 62},
    // An hour of infinite energy, not sixty energy.
    {"EnergyIsMinutesOfInfiniteEnergy", RESOURCE_TYPE::ENERGY, &QZ_StatsData::_InfinityEnergy, 60},
    // The period fills the energy counter to its maximum, never past it.
    {"EnergyAddsNoEnergy", RESOURCE_TYPE::ENERGY, &QZ_StatsData::_Energy, 5},
    // A checkpoint has nothing to credit; the offer still counts as bought.
    {"CheckPointCreditsNothing", RESOURCE_TYPE::CHECK_POINT, &QZ_StatsData::_Coins, 2},
};

void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

void SetEveryStock(int v) {
    QZ_StatsData::_Coins(v);
    QZ_StatsData::_Gems(v);
    QZ_StatsData::_ExtraSlot(v);
    QZ_StatsData::_HammerOnGlass(v);
    QZ_StatsData::_ExtraToolBox(v);
    QZ_StatsData::_FreezeTime(v);
    QZ_StatsData::_Energy(v);
    QZ_StatsData::_InfinityEnergy(0);
}

class ShopGrantTest : public ShopTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(ShopGrantTest, AnItemCreditsItsRewardKind) {
    SetEveryStock(2);
    OpenItem(Item(Of(GetParam().kind, 60), Of(RESOURCE_TYPE::FREE, 0), "Gift"))->Click_Action();
    EXPECT_EQ(GetParam().stock(), GetParam().expected);
    EXPECT_EQ(Toasts("Purchase Success!").size(), 1u);
}

TEST_P(ShopGrantTest, ABundleCreditsItsRewardKind) {
    SetEveryStock(2);
    OpenBundle(Bundle({Of(GetParam().kind, 60)}, Of(RESOURCE_TYPE::GEMS, 0)))->Click_Action();
    EXPECT_EQ(GetParam().stock(), GetParam().expected);
    EXPECT_EQ(Toasts("Purchase Success!").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShopGrantTest, ::testing::ValuesIn(kGrants), [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, ABundleCreditsEveryRewardInOrder) {
    SetEveryStock(0);
    OpenBundle(Bundle({Of(RESOURCE_TYPE::COIN, 100), Of(RESOURCE_TYPE::HAMMER, 2), Of(RESOURCE_TYPE::ENERGY, 30)}, Of(RESOURCE_TYPE::GEMS, 0)))
        ->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), 100);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), 2);
    EXPECT_EQ(QZ_StatsData::_InfinityEnergy(), 30);
}

// Removing ads, from an item or a bundle: the flag, the banner and
// interstitial dropped, and the home screen's remove-ads button gone at once.
class ShopAdsTest : public ShopTest {
protected:
    void SetUp() override {
        adFill = ke::AdFill::Fill;
        ShopTest::SetUp();
    }
};

TEST_F(ShopAdsTest, RemovingAdsDropsTheAdsAndRedrawsTheHomeScreen) {
    for (bool bundle : {false, true}) {
        SCOPED_TRACE(bundle ? "bundle" : "item");
        QZ_StatsData::_AdRemoved(false);
        QZ_AdsManager::instance->LoadAds();
        StepSeconds(3.0f);
        ASSERT_NE(ke::Ads::Sdk().VisibleBanner(), nullptr);
        QZ_Home* home = QZ_Commons::instance->_menu_Home.Get();
        ASSERT_TRUE(home);
        home->SetUI();
        ASSERT_TRUE(home->btn_removeAds1->activeSelf());
        if (bundle) OpenBundle(Bundle({Of(RESOURCE_TYPE::REMOVEAD, 1)}, Of(RESOURCE_TYPE::GEMS, 0)))->Click_Action();
        else OpenItem(Item(Of(RESOURCE_TYPE::REMOVEAD, 1), Of(RESOURCE_TYPE::COIN, 0)))->Click_Action();
        EXPECT_TRUE(QZ_StatsData::_AdRemoved());
        EXPECT_FALSE(home->btn_removeAds1->activeSelf());
        EXPECT_EQ(ke::Ads::Sdk().VisibleBanner(), nullptr);
    }
}

// ---- cards, catalogue and closing ----------------------------------------------------

TEST_F(ShopTest, CardsShowPricesBadgesAndTheirKindsColours) {
    ShopData d;
    d.dailyItems1 = {Item(Of(RESOURCE_TYPE::HAMMER, 3), Of(RESOURCE_TYPE::COIN, 300)), Item(Of(RESOURCE_TYPE::COIN, 50), Of(RESOURCE_TYPE::FREE, 0), "Free")};
    d.dailyItems1[0].isBestValue = true;
    d.dailyItems1[0].isMostPopular = true;
    d.bundleItems = {Bundle({Of(RESOURCE_TYPE::COIN, 500), Of(RESOURCE_TYPE::REMOVEAD, 1), Of(RESOURCE_TYPE::CHECK_POINT, 1)}, Of(RESOURCE_TYPE::GEMS, 40))};
    d.bundleItems[0].isMostPopular = true;
    Open(d);
    QZ_ShopItem* paid = Daily(0);
    EXPECT_EQ(paid->_textCost->text, "300");
    EXPECT_TRUE(paid->_iconCost->gameObject()->activeSelf());
    EXPECT_EQ(paid->_textRewardValue->text, "3");
    EXPECT_TRUE(paid->_bestBadge->activeSelf());
    EXPECT_EQ(paid->_bg->color, Shop()->color_daily);
    EXPECT_EQ(paid->_bgInner->color, Shop()->color_daily_inner);
    EXPECT_EQ(Daily(1)->_bg->color, Shop()->color_free);
    EXPECT_FALSE(Daily(1)->_bestBadge->activeSelf());
    QZ_ShopBundle* bundle = BundleCard(0);
    EXPECT_EQ(bundle->_textCost->text, "40");
    EXPECT_TRUE(bundle->_popularBadge->activeSelf());
    EXPECT_FALSE(bundle->_bestBadge->activeSelf());
    std::vector<std::string> shown;
    for (const auto& card : bundle->_resouceList)
        if (card->gameObject()->activeSelf()) shown.push_back(card->_text->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"+500", "", "CHECK POINT!"}));
}

// The shipped catalogue fits the shop's cards: the check at start-up left
// nothing out, and the gem cards show the gem list though the shop's opening
// does not fill them.
TEST_F(ShopTest, TheShippedCatalogueFillsTheShopsCards) {
    ShopData shipped;
    ASSERT_TRUE(ke::Resources::LoadRecord(ShopData::kPath, shipped));
    EXPECT_TRUE(CheckShopData(shipped, Shop()->Capacity()).empty());
    const ShopData* held = Shop()->shopData.get();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->dailyItems1.size(), shipped.dailyItems1.size());
    EXPECT_EQ(held->bundleItems.size(), shipped.bundleItems.size());
    EXPECT_EQ(held->starterBundle1.sku_Id, shipped.starterBundle1.sku_Id);
    ASSERT_FALSE(shipped.gemItems.empty());
    Shop()->Show();
    for (size_t i = 0; i < shipped.gemItems.size(); ++i)
        EXPECT_EQ(Shop()->gemItems.at(i)->_textRewardInfo->text, shipped.gemItems[i].text_info) << i;
}

// The rewards a home-screen bundle needs are the cards its popup layout has.
TEST_F(ShopTest, TheLayoutsNeedAsManyRewardsAsTheirPopupsHaveCards) {
    ShopCapacity c = Shop()->Capacity();
    EXPECT_EQ(c.proRewards, 5);
    EXPECT_EQ(c.starterRewards, 4);
    EXPECT_EQ(c.plainRewards, 3);
    EXPECT_EQ(c.festiveRewards, 3);
    EXPECT_EQ(c.dailyCards, 6);
    EXPECT_EQ(c.bundleRewardCards, 4);
    // A third-row card fewer: the pro and starter layouts need one reward less.
    QZ_Popup_Bundle* popup = QZ_Commons::instance->popupSaveBundle.Get();
    ASSERT_TRUE(popup && popup->_row3);
    popup->_row3->_card3 = nullptr;
    c = Shop()->Capacity();
    EXPECT_EQ(c.proRewards, 4);
    EXPECT_EQ(c.starterRewards, 3);
    EXPECT_EQ(c.plainRewards, 3);
}

TEST_F(ShopTest, ClosingTheShopInALevelShowsTheNewPowerUpStock) {
    QZ_SceneManager::instance->LoadCustomScene("Game");
    StepSeconds(1.0f, 0.02f);
    QZ_InGame* hud = QZ_InGame::instance.Get();
    ASSERT_TRUE(hud);
    QZ_StatsData::_HammerOnGlass(2);
    hud->_PowerBtn_Hammer->SetCounters();
    OpenItem(Item(Of(RESOURCE_TYPE::HAMMER, 3), Of(RESOURCE_TYPE::FREE, 0), "Free Hammers"))->Click_Action();
    EXPECT_EQ(hud->_PowerBtn_Hammer->_textCounter->text, "2");
    Shop()->Hide();
    EXPECT_FALSE(Shop()->gameObject()->activeSelf());
    EXPECT_EQ(hud->_PowerBtn_Hammer->_textCounter->text, "5");
}

// A bundle that a home-screen offer of the same identifier already sold is
// not sold again, after a restart as well.
TEST_F(ShopTest, AnOwnedOneTimeBundleIsNotSoldAgain) {
    QZ_StatsData::OneTimeBundle_Set("test.bundle");
    Relaunch();
    QZ_StatsData::_Coins(0);
    QZ_ShopBundle* card = OpenBundle(Bundle({Of(RESOURCE_TYPE::COIN, 100)}, Of(RESOURCE_TYPE::FREE, 0)));
    EXPECT_FALSE(card->gameObject()->activeSelf());
    card->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), 0);
}

bool Shown(const ke::Ref<ke::Button>& b) { return b && b->gameObject()->activeSelf(); }

// The home screen's bundles stay owned across a restart: their buttons are
// gone at the next launch.
TEST_F(ShopTest, OwnedHomeBundlesStayOwnedAfterARestart) {
    QZ_StatsData::_LevelOn(20);
    QZ_Home* home = QZ_Commons::instance->_menu_Home.Get();
    home->SetUI();
    ASSERT_TRUE(Shown(home->btnBasicBundle));
    ASSERT_TRUE(Shown(home->btnStarterBundle));
    QZ_StatsData::OneTimeBundle_Set(Shop()->shopData->basicBundle1.sku_Id);
    Relaunch();
    home = QZ_Commons::instance->_menu_Home.Get();
    home->SetUI();
    EXPECT_FALSE(Shown(home->btnBasicBundle));
    EXPECT_TRUE(Shown(home->btnStarterBundle));
}

// An offer whose flag would land on another stored value (here the coins) is
// left out when the catalogue is taken: the home screen does not offer it
// and nothing can overwrite the balance through it.
TEST_F(ShopTest, AnOfferWithACollidingKeyIsLeftOutAndNotOffered) {
    QZ_StatsData::_LevelOn(20);
    ShopData d = *Shop()->shopData.get();
    d.basicBundle1.sku_Id = "_Coins";
    d.dailyItems1[0].text_info = "_Gems";
    const size_t daily = d.dailyItems1.size();
    Shop()->shopData.asset = std::make_shared<const ShopData>(d);
    Shop()->CheckCatalogue();
    EXPECT_TRUE(Shop()->shopData->basicBundle1.sku_Id.empty());
    EXPECT_EQ(Shop()->shopData->dailyItems1.size(), daily - 1);
    QZ_Home* home = QZ_Commons::instance->_menu_Home.Get();
    home->SetUI();
    EXPECT_FALSE(Shown(home->btnBasicBundle));
    EXPECT_TRUE(Shown(home->btnStarterBundle));
}

// Every key the game writes in a launch and a level is one that no offer may
// take for its flag: the catalogue check knows them all.
TEST_F(ShopTest, NoOfferMayTakeAKeyTheGameWrites) {
    std::set<std::string> written;
    store->SetWatcher([&](const ke::PrefStore::Change& c) {
        if (c.kind == ke::PrefStore::Change::Kind::Set) written.emplace(c.key);
    });
    Relaunch();
    QZ_SceneManager::instance->LoadCustomScene("Game");
    StepSeconds(2.0f, 0.02f);
    store->SetWatcher({});
    ASSERT_GT(written.size(), 5u);
    for (const std::string& key : written) {
        ShopData d;
        d.dailyItems1 = {Item(Of(RESOURCE_TYPE::COIN, 1), Of(RESOURCE_TYPE::FREE, 0), key)};
        d.checkPointBundles = {Bundle({Of(RESOURCE_TYPE::COIN, 1)}, Of(RESOURCE_TYPE::MONEY, 0)), Bundle({}, {}), Bundle({}, {})};
        d.checkPointBundles[0].sku_Id = key;
        bool daily = false, saver = false;
        for (const ShopProblem& p : CheckShopData(d)) {
            daily |= p.offer == "dailyItems1[0]" && p.why.find("already stores") != std::string::npos;
            saver |= p.offer == "checkPointBundles[0]" && p.why.find("already stores") != std::string::npos;
        }
        EXPECT_TRUE(daily && saver) << key;
    }
}

// Through the screen as the player taps it: the hub's shop button opens the
// shop at the daily deals, a tap on the free coins takes them, the close
// button closes it.
TEST_F(ShopTest, TheShopScreenAnswersTapsOnItsCardsAndItsCloseButton) {
    QZ_StatsData::_Coins(250);
    QZ_Commons::instance->Click_Shop();
    StepFrames(2);
    ASSERT_TRUE(Shop()->gameObject()->activeInHierarchy());
    auto tap = [](ke::Transform* at) {
        ke::Vec2 p = at->position().xy();
        ke::UIInput::Press(p);
        StepFrames(1);
        ke::UIInput::Release(p);
        StepFrames(1);
    };
    QZ_ShopItem* coins = Daily(0);
    ASSERT_EQ(coins->dataSet->_cost._type, RESOURCE_TYPE::FREE);
    tap(coins->transform());
    EXPECT_EQ(QZ_StatsData::_Coins(), 250 + coins->dataSet->_reward._value);
    EXPECT_FALSE(coins->gameObject()->activeSelf());
    tap(Shop()->transform()->Find("Header/Close"));
    EXPECT_FALSE(Shop()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kelvorn
