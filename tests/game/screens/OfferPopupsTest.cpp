// The home screen's offer popups as the hub builds them from their templates:
// the bundle popup's three layouts, paying for a bundle in coins, gems, money
// or nothing, one-time ownership across a restart, the festive pass and the
// remove-ads popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/ui/Button.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_BundleRow.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_FestivePass.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_RemoveAds.h"
#include "game/screens/QZ_ResourceCard.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/services/ConnectionChecker.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

// Pairs a resource with its quantity. The same form serves as a cost and as a reward.
ShopBase Amount(RESOURCE_TYPE type, int value) {
    ShopBase b;
    b._type = type;
    b._value = value;
    return b;
}

// The sku is the key for one-time ownership, and text_info, built from it, is the key for a free
// bundle's taken flag, so offers with different skus never meet each other's records. The price
// string is what a MONEY cost displays; a coin or gem cost displays its number instead.
ShopOffersItem Offer(const std::string& sku, ShopBase cost, std::vector<ShopBase> rewards) {
    ShopOffersItem o;
    o.sku_Id = sku;
    o.text_info = "Test " + sku;
    o.sku_PriceString = "$1.99";
    o._cost = cost;
    o._rewardBundles = std::move(rewards);
    return o;
}

// Rewards of one coin, two coins, ... n coins: each card shows its index.
std::vector<ShopBase> Counted(int n) {
    std::vector<ShopBase> rewards;
    for (int i = 1; i <= n; ++i) rewards.push_back(Amount(RESOURCE_TYPE::COIN, i));
    return rewards;
}

// The game launched to its home view, beyond the level that starts by
// itself and past the offers that open by themselves.
class OfferPopupsTest : public test::LaunchTest {
protected:
    // The two flags and the level go into the store before Launch, so the home view comes up
    // already past its automatic openings. Set after the launch, they would come too late for it.
    void SetUp() override {
        LaunchTest::SetUp();
        BoolPrefs::SetBool("_SaleBundle1Shown", true);
        BoolPrefs::SetBool("_StarterShown", true);
        QZ_StatsData::_LevelOn(20);
        Launch();
    }
    // Both the first start and a restart come through here. The stepped time lets the scene settle
    // before a test reaches for the hub or a popup.
    void Launch() {
        StartGame();
        StepSeconds(0.3f, 0.02f);
    }
    // The app closed and opened again on the same store.
    void Relaunch() {
        // Values needed on both sides of the restart are copied beforehand, and popups are fetched
        // again through the accessors below.
        Reopen();
        Launch();
    }
    // Each accessor starts from the hub singleton at every call, so the same expression finds the
    // current popup after Relaunch. None of them tests for null on the way, so the game must have
    // been launched.
    static QZ_Commons* Hub() { return QZ_Commons::instance.Get(); }
    static QZ_Home* Home() { return Hub()->_menu_Home.Get(); }
    static QZ_Popup_Bundle* Bundle() { return Hub()->popupSaveBundle.Get(); }
    static QZ_FestivePass* Festive() { return Hub()->popupFestivePass.Get(); }
    static QZ_Popup_RemoveAds* RemoveAds() { return Hub()->popupRemoveAds.Get(); }
    static const ShopData& Catalogue() { return *Hub()->_shop->shopData.get(); }
    // Reads the button's own active flag, not that of its parents. The name must exist under
    // SafeArea, since the result of Find is used directly.
    static bool Shown(const char* button) {
        return Home()->transform()->Find(std::string("SafeArea/") + button)->gameObject()->activeSelf();
    }
    // The toasts shown so far with this text, and whether one had this colour.
    int Toasts(const std::string& text, TOAST_COLOR color) const {
        // Text and colour must match on the same toast, and each match adds one. A test that makes
        // several purchases compares with a count taken beforehand, because toasts from earlier
        // cases may still be in the total.
        int n = 0;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true)) n += t->_text && t->_text->text == text && t->_color == color;
        return n;
    }
    // A row as the player sees it: "" when hidden, else each card's text, "-" for a hidden card.
    static std::string Row(QZ_BundleRow* row) {
        // A hidden row reads as "" whatever its cards last held. A visible row with two of its
        // three cards filled reads "+1 +2 -". An unset card slot adds nothing at all, so it
        // shortens the text where a hidden card would leave a dash.
        if (!row || !row->gameObject()->activeSelf()) return "";
        std::string out;
        for (QZ_ResourceCard* card : {row->_card1.Get(), row->_card2.Get(), row->_card3.Get()}) {
            if (!card) continue;
            if (!out.empty()) out += " ";
            out += card->gameObject()->activeSelf() ? card->_text->text : "-";
        }
        return out;
    }
    // A tap on the popup's button at `path`, as the player makes it.
    static void Press(ke::Component* popup, const char* path) {
        // Goes through the template's button and its onClick, so the wiring is exercised along
        // with the handler. Most tests call the handler directly and would not notice an
        // unconnected button.
        popup->transform()->Find(path)->gameObject()->GetComponent<ke::Button>()->onClick.Invoke();
    }
    // With both layout flags false the popup takes the plain layout.
    void Open(const ShopOffersItem& offer) { Bundle()->ShowBundle(offer, "OFFER", "x2", false, false); }
};

TEST_F(OfferPopupsTest, EachLayoutFillsItsTwoRowsAndLeavesTheOtherHidden) {
    struct Case {
        const char* layout;
        bool pro, starter;
        int rewards;
        std::string row1, row2, row3;
    };
    // In turn on one popup, so each layout also clears what the one before showed.
    const Case cases[] = {
        {"pro", true, false, 5, "", "+1 +2 -", "+3 +4 +5"},
        {"starter", false, true, 4, "+1", "", "+2 +3 +4"},
        {"plain", false, false, 3, "+1", "+2 +3 -", ""},
        {"pro wins over starter", true, true, 5, "", "+1 +2 -", "+3 +4 +5"},
        {"short of rewards", true, false, 3, "", "+1 +2 -", "+3 - -"},
    };
    // Counted(5) gives 1 to 5. The pro layout puts 1 and 2 in the second row and 3, 4 and 5 in the
    // third; the starter layout puts 1 in the first row and 2, 3 and 4 in the third. With only
    // three rewards the pro layout keeps the same places and hides the two cards left without one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Bundle()->ShowBundle(Offer("kelvorn.test", Amount(RESOURCE_TYPE::MONEY, 0), Counted(c.rewards)), "TITLE", "x5", c.pro,
                             c.starter);
        EXPECT_TRUE(Bundle()->gameObject()->activeSelf());
        EXPECT_EQ(Row(Bundle()->_row1.Get()), c.row1);
        EXPECT_EQ(Row(Bundle()->_row2.Get()), c.row2);
        EXPECT_EQ(Row(Bundle()->_row3.Get()), c.row3);
        EXPECT_EQ(Bundle()->_title->text, "TITLE");
        EXPECT_EQ(Bundle()->_xValue->text, "x5");
        EXPECT_EQ(Bundle()->_textInfo->text, "Test kelvorn.test");
        // A MONEY cost shows the price string, not its value of 0.
        EXPECT_EQ(Bundle()->_textCost->text, "$1.99");
    }
}

TEST_F(OfferPopupsTest, ACoinOrGemBundleIsChargedWhenCoveredAndOtherwiseStaysOpenWithItsToast) {
    struct Case {
        RESOURCE_TYPE currency;
        int balance;
        bool bought;
    };
    const Case cases[] = {
        {RESOURCE_TYPE::COIN, 499, false}, {RESOURCE_TYPE::COIN, 500, true}, {RESOURCE_TYPE::COIN, 900, true},
        {RESOURCE_TYPE::GEMS, 499, false}, {RESOURCE_TYPE::GEMS, 500, true}, {RESOURCE_TYPE::GEMS, 900, true},
    };
    // Numbers the skus so that each case sells a bundle of its own. With a shared one, the
    // purchase at 500 would leave the case at 900 already owned.
    int n = 0;
    for (const Case& c : cases) {
        const bool coins = c.currency == RESOURCE_TYPE::COIN;
        SCOPED_TRACE(std::string(coins ? "coins " : "gems ") + std::to_string(c.balance));
        auto balance = [&] { return coins ? QZ_StatsData::_Coins() : QZ_StatsData::_Gems(); };
        // With an argument these accessors set the balance; without one they read it.
        coins ? QZ_StatsData::_Coins(c.balance) : QZ_StatsData::_Gems(c.balance);
        const int hammers = QZ_StatsData::_HammerOnGlass();
        const std::string refusal = coins ? "Not Enough Coins..." : "Not Enough Gems...";
        const TOAST_COLOR refusalColor = coins ? TOAST_COLOR::RED : TOAST_COLOR::GREY;
        // Counts from before the tap, since the refusal and success toasts of earlier cases share
        // these texts and colours.
        const int refusals = Toasts(refusal, refusalColor), successes = Toasts("Purchase Success!", TOAST_COLOR::YELLOW);
        const ShopOffersItem offer = Offer("kelvorn.test" + std::to_string(n++), Amount(c.currency, 500),
                                           {Amount(RESOURCE_TYPE::HAMMER, 2)});
        Open(offer);
        EXPECT_EQ(Bundle()->_textCost->text, "500");
        Bundle()->Click_Action();
        // The limit is inclusive: 499 is refused and stays 499, 500 leaves 0, and 900 leaves 400.
        EXPECT_EQ(balance(), c.bought ? c.balance - 500 : c.balance);
        EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + (c.bought ? 2 : 0));
        EXPECT_EQ(Bundle()->gameObject()->activeSelf(), !c.bought);
        EXPECT_EQ(QZ_StatsData::OneTimeBundle_Get(offer.sku_Id), c.bought);
        EXPECT_EQ(Toasts(refusal, refusalColor), refusals + (c.bought ? 0 : 1));
        EXPECT_EQ(Toasts("Purchase Success!", TOAST_COLOR::YELLOW), successes + (c.bought ? 1 : 0));
        // A second tap finds the bundle owned (or still unaffordable): nothing more moves.
        Bundle()->Click_Action();
        EXPECT_EQ(balance(), c.bought ? c.balance - 500 : c.balance);
        EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + (c.bought ? 2 : 0));
        // A refused bundle is still open here, so it is closed before the next case.
        Bundle()->Hide();
    }
}

TEST_F(OfferPopupsTest, TheBalanceIsCheckedBeforeTheBundlesOwnCoinsAreCredited) {
    // 499 is refused although the 1000 coins in the bundle would cover the price. With 500 the
    // charge leaves 0 and the reward brings the balance to 1000; crediting first would have let
    // the 499 through.
    QZ_StatsData::_Coins(499);
    Open(Offer("kelvorn.coins", Amount(RESOURCE_TYPE::COIN, 500), {Amount(RESOURCE_TYPE::COIN, 1000)}));
    Bundle()->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), 499);
    QZ_StatsData::_Coins(500);
    Bundle()->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Coins(), 1000);
}

TEST_F(OfferPopupsTest, AMoneyBundleIsGrantedOnceHalfASecondAfterTheTapAndItsButtonGoes) {
    const ShopOffersItem& pro = Catalogue().starterBundle1;
    // These checks hold the catalogue to what the sums below rest on: a money price, and coins as
    // the first reward.
    ASSERT_EQ(pro._cost._type, RESOURCE_TYPE::MONEY);
    ASSERT_FALSE(pro._rewardBundles.empty());
    ASSERT_EQ(pro._rewardBundles[0]._type, RESOURCE_TYPE::COIN);
    Home()->SetUI();
    ASSERT_TRUE(Shown("StarterBundle"));
    const int coins = QZ_StatsData::_Coins();
    Home()->Click_StarterBundle();
    ASSERT_TRUE(Bundle()->gameObject()->activeSelf());
    EXPECT_EQ(Bundle()->_textCost->text, pro.sku_PriceString);
    Bundle()->Click_Action();
    // The grant falls between 0.4 s and 0.6 s after the first tap. The second tap, at 0.4 s, must
    // neither restart that wait nor add a grant of its own: the reward is in by 0.6 s, and another
    // second later the balance has not moved.
    StepSeconds(0.4f);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    EXPECT_TRUE(Bundle()->gameObject()->activeSelf());
    Bundle()->Click_Action();  // the impatient second tap
    StepSeconds(0.2f);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + pro._rewardBundles[0]._value);
    EXPECT_FALSE(Bundle()->gameObject()->activeSelf());
    EXPECT_TRUE(QZ_StatsData::OneTimeBundle_Get(pro.sku_Id));
    EXPECT_EQ(Toasts("Purchase Success!", TOAST_COLOR::YELLOW), 1);
    EXPECT_FALSE(Shown("StarterBundle"));
    StepSeconds(1.0f);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + pro._rewardBundles[0]._value);
}

TEST_F(OfferPopupsTest, RepeatedTapsOnAMoneyBundleWithoutAnIdentifierScheduleOneGrant) {
    const int gems = QZ_StatsData::_Gems();
    Open(Offer("", Amount(RESOURCE_TYPE::MONEY, 0), {Amount(RESOURCE_TYPE::GEMS, 9)}));
    // All three taps come before any frame is stepped, so the first grant is still pending at the
    // second and third. One grant adds 9 gems; three would add 27.
    for (int tap = 0; tap < 3; ++tap) Bundle()->Click_Action();
    StepSeconds(1.0f);
    EXPECT_EQ(QZ_StatsData::_Gems(), gems + 9);
}

TEST_F(OfferPopupsTest, AFreeBundleIsTakenAtOnceAndItsTakenFlagStored) {
    const ShopOffersItem offer = Offer("kelvorn.free", Amount(RESOURCE_TYPE::FREE, 0), {Amount(RESOURCE_TYPE::GEMS, 7)});
    const int gems = QZ_StatsData::_Gems();
    Open(offer);
    Bundle()->Click_Action();
    // No time is stepped between the tap and these checks, so the reward, both records and the
    // hiding all have to happen inside Click_Action, unlike the delayed grant of a money bundle.
    EXPECT_EQ(QZ_StatsData::_Gems(), gems + 7);
    // Two separate records are written: the taken flag under text_info, here "Test kelvorn.free",
    // and the ownership under the sku.
    EXPECT_TRUE(BoolPrefs::GetBool(offer.text_info));
    EXPECT_TRUE(QZ_StatsData::OneTimeBundle_Get(offer.sku_Id));
    EXPECT_FALSE(Bundle()->gameObject()->activeSelf());
}

TEST_F(OfferPopupsTest, AnOwnedBundleStaysOwnedAfterARestartAndIsNotSoldAgain) {
    // Copied as a string, because it is compared again after the restart has rebuilt the hub and
    // its catalogue.
    const std::string sku = Catalogue().basicBundle1.sku_Id;
    Home()->Click_SaleBundle();
    Bundle()->Click_Action();
    StepSeconds(0.6f);
    ASSERT_TRUE(QZ_StatsData::OneTimeBundle_Get(sku));
    const ShopOffersItem gemPack = Offer("kelvorn.gempack", Amount(RESOURCE_TYPE::GEMS, 10), {Amount(RESOURCE_TYPE::COIN, 50)});
    // 25 gems less the price of 10 leaves 15, enough for a second pack. That matters after the
    // restart.
    QZ_StatsData::_Gems(25);
    Open(gemPack);
    Bundle()->Click_Action();
    ASSERT_EQ(QZ_StatsData::_Gems(), 15);
    // Read after both purchases, so their coins are already in this figure and any later rise
    // would be a second grant.
    const int coins = QZ_StatsData::_Coins();

    Relaunch();
    EXPECT_TRUE(QZ_StatsData::OneTimeBundle_Get(sku));
    EXPECT_FALSE(Shown("BasicBundle"));
    // Even brought up again, the popup pays nothing out for it.
    Home()->Click_SaleBundle();
    Bundle()->Click_Action();
    StepSeconds(0.6f);
    // Called past the tap's own handling, to show that the grant itself also refuses an owned
    // bundle.
    Bundle()->Grant_Reward();
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
    // The 15 gems would still cover the price of 10, so an unchanged balance means that ownership
    // stopped the sale and not a lack of gems.
    Open(gemPack);
    Bundle()->Click_Action();
    EXPECT_EQ(QZ_StatsData::_Gems(), 15);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins);
}

TEST_F(OfferPopupsTest, TheFestivePassIsGrantedWhateverItsCostSaysAndChargesNothing) {
    for (RESOURCE_TYPE currency : {RESOURCE_TYPE::COIN, RESOURCE_TYPE::GEMS}) {
        SCOPED_TRACE(static_cast<int>(currency));
        // With both balances at 0 the price of 500 could not be met, yet the pass ends up granting
        // its 30 coins and 4 gems. The cost only shows as text on the button.
        QZ_StatsData::_Coins(0);
        QZ_StatsData::_Gems(0);
        // Each round needs its own sku, or the second pass would already be owned.
        const std::string sku = currency == RESOURCE_TYPE::COIN ? "kelvorn.fest.coin" : "kelvorn.fest.gems";
        Festive()->Show(Offer(sku, Amount(currency, 500), {Amount(RESOURCE_TYPE::COIN, 30), Amount(RESOURCE_TYPE::GEMS, 4)}));
        EXPECT_EQ(Row(Festive()->_row3.Get()), "+30 +4 -");
        EXPECT_EQ(Festive()->_textCost->text, "500");
        Festive()->Click_Action();
        StepSeconds(0.6f);
        EXPECT_EQ(QZ_StatsData::_Coins(), 30);
        EXPECT_EQ(QZ_StatsData::_Gems(), 4);
        EXPECT_FALSE(Festive()->gameObject()->activeSelf());
        EXPECT_TRUE(QZ_StatsData::OneTimeBundle_Get(sku));
    }
}

TEST_F(OfferPopupsTest, TheFestiveEntryOpensThePassUntilItIsOwnedThenGoes) {
    const ShopOffersItem& pass = Catalogue().christmasBundle;
    Home()->SetUI();
    ASSERT_TRUE(Shown("FestivePass"));
    const int coins = QZ_StatsData::_Coins();
    Home()->Click_ChristmasBundle();
    ASSERT_TRUE(Festive()->gameObject()->activeSelf());
    // Both taps land before the grant is due, and the sum below allows for only one.
    Festive()->Click_Action();
    Festive()->Click_Action();
    StepSeconds(0.6f);
    const int granted = QZ_StatsData::_Coins() - coins;
    // Holds only while the first reward is the pass's whole coin amount. The at() call throws on
    // an empty list instead of reading past it.
    EXPECT_EQ(granted, pass._rewardBundles.at(0)._value);
    EXPECT_FALSE(Shown("FestivePass"));

    // The home handler checks ownership itself, so calling it with its button gone still opens
    // nothing. The popup has to be shown directly to try the tap again.
    Home()->Click_ChristmasBundle();
    EXPECT_FALSE(Festive()->gameObject()->activeSelf());
    // Opened all the same, the owned pass is not granted again.
    Festive()->Show(pass);
    Festive()->Click_Action();
    StepSeconds(0.6f);
    EXPECT_EQ(QZ_StatsData::_Coins() - coins, granted);
}

TEST_F(OfferPopupsTest, RemoveAdsReadsNoughtDuringItsSlideThenSellsTheRemoval) {
    const ShopItem& item = Catalogue().removeAds;
    ASSERT_EQ(item._reward._type, RESOURCE_TYPE::REMOVEAD);
    Home()->SetUI();
    ASSERT_TRUE(Shown("NoAds"));
    Home()->Click_RemoveAds();
    // At 0.2 s the slide is still running and the price reads "$0"; by 0.5 s the catalogue's price
    // string has taken its place.
    StepSeconds(0.2f);
    EXPECT_EQ(RemoveAds()->_textPrice->text, "$0");
    StepSeconds(0.3f);
    EXPECT_EQ(RemoveAds()->_textPrice->text, item.sku_PriceString);
    RemoveAds()->Click_Purchase();
    // The purchase is delayed as well: nothing is removed 0.4 s after the tap, and by 0.9 s the
    // flag is set and both the home button and the popup are gone.
    StepSeconds(0.4f);
    EXPECT_FALSE(QZ_StatsData::_AdRemoved());
    StepSeconds(0.5f);
    EXPECT_TRUE(QZ_StatsData::_AdRemoved());
    EXPECT_FALSE(Shown("NoAds"));
    EXPECT_FALSE(RemoveAds()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kelvorn

namespace kelvorn {
namespace {

// Runs all three popups through the button paths of their templates. The gem balance carries over
// between the steps: 10 pays for the first bundle and leaves 0, and the festive pass then brings
// it to 3.
TEST_F(OfferPopupsTest, EachPopupsBuyAndCloseButtonsReachItsHandlers) {
    QZ_StatsData::_Gems(10);
    Open(Offer("kelvorn.tapped", Amount(RESOURCE_TYPE::GEMS, 10), {Amount(RESOURCE_TYPE::HAMMER, 1)}));
    Press(Bundle(), "Card/Buy");
    EXPECT_EQ(QZ_StatsData::_Gems(), 0);
    // The reward list can stay empty, as this offer is only closed, never bought.
    Open(Offer("kelvorn.closed", Amount(RESOURCE_TYPE::GEMS, 10), {}));
    Press(Bundle(), "Card/Close");
    EXPECT_FALSE(Bundle()->gameObject()->activeSelf());

    Festive()->Show(Offer("kelvorn.fest", Amount(RESOURCE_TYPE::MONEY, 0), {Amount(RESOURCE_TYPE::GEMS, 3)}));
    Press(Festive(), "Card/Buy");
    StepSeconds(0.6f);
    EXPECT_EQ(QZ_StatsData::_Gems(), 3);
    Festive()->Show(Catalogue().christmasBundle);
    Press(Festive(), "Card/Close");
    EXPECT_FALSE(Festive()->gameObject()->activeSelf());

    RemoveAds()->Show();
    // The popup gets time to finish its slide before the press. Its closing is checked 0.4 s
    // later, whereas the other two popups must be inactive as soon as the press returns.
    StepSeconds(0.5f);
    Press(RemoveAds(), "Card/Close");
    StepSeconds(0.4f);
    EXPECT_FALSE(RemoveAds()->gameObject()->activeSelf());
    RemoveAds()->Show();
    StepSeconds(0.5f);
    Press(RemoveAds(), "Card/Buy");
    StepSeconds(0.6f);
    EXPECT_TRUE(QZ_StatsData::_AdRemoved());
}

}  // namespace
}  // namespace kelvorn
