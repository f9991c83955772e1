/*
 * Deals the catalogue's offers out to the shop's cards and settles what is bought. FindCards
 * gathers the cards, Capacity measures what they and the hub's popups can show, and CheckCatalogue
 * filters the catalogue by that, so they belong in that order and before SetupShop pairs offers
 * with cards. A purchase runs through Pay, then Credit, then PurchaseSucceeded; these are static
 * and keep no state here, so a popup can use them without a shop. The balances live in
 * QZ_StatsData, and the header's counters are copies that ShowBalances redraws.
 */
#include "game/screens/QZ_ShopManager.h"

#include <fmt/format.h>

#include <memory>

#include "engine/ui/ScrollRect.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/RewardCredit.h"
#include "game/core/View_JustLoading.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_BundleRow.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_FestivePass.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_ResourceCard.h"
#include "game/screens/QZ_ShopBundle.h"
#include "game/screens/QZ_ShopItem.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ShopManager);

void QZ_ShopManager::Reflect(ke::TypeBuilder<QZ_ShopManager>& t) {
    t.Field("shopData", &QZ_ShopManager::shopData)
        .Field("color_free", &QZ_ShopManager::color_free)
        .Field("color_free_inner", &QZ_ShopManager::color_free_inner)
        .Field("color_daily", &QZ_ShopManager::color_daily)
        .Field("color_daily_inner", &QZ_ShopManager::color_daily_inner)
        .Field("color_gem", &QZ_ShopManager::color_gem)
        .Field("color_gem_inner", &QZ_ShopManager::color_gem_inner)
        .Field("color_coin", &QZ_ShopManager::color_coin)
        .Field("color_coin_inner", &QZ_ShopManager::color_coin_inner)
        .Method("Show", &QZ_ShopManager::Show)
        .Method("Hide", &QZ_ShopManager::Hide);
}

namespace {
// Without a toast manager the message is dropped, and the caller's result stays the same.
void Toast(const char* text, TOAST_COLOR colour) {
    if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get()) toasts->ShowToast(text, colour);
}
void Counters(const ke::Ref<QZ_PowerBtn>& button) {
    if (QZ_PowerBtn* b = button.Get()) b->SetCounters();
}
// The cards a popup row has among the first `upTo`.
int Cards(const ke::Ref<QZ_BundleRow>& ref, int upTo) {
    const QZ_BundleRow* row = ref.Get();
    if (!row) return 0;
    // Each set card within the limit adds one. With upTo 2 and only the first and third cards set
    // the sum is 1, since the third counts only from upTo 3.
    return (upTo >= 1 && row->_card1) + (upTo >= 2 && row->_card2) + (upTo >= 3 && row->_card3);
}
}  // namespace

void QZ_ShopManager::FindCards() {
    // The lists are emptied first, so a second call rebuilds them instead of listing each card
    // twice.
    bundleItems.clear();
    dailyItems.clear();
    gemItems.clear();
    coinItems.clear();
    for (QZ_ShopBundle* b : gameObject()->GetComponentsInChildren<QZ_ShopBundle>(true)) bundleItems.emplace_back(b);
    for (QZ_ShopItem* card : gameObject()->GetComponentsInChildren<QZ_ShopItem>(true)) {
        // The card's own kind picks its list. A card of another kind joins none, so it is neither
        // counted in Capacity nor filled by SetupShop.
        switch (card->_type) {
            case SHOP_TYPE::DAILY: dailyItems.emplace_back(card); break;
            case SHOP_TYPE::GEMS: gemItems.emplace_back(card); break;
            case SHOP_TYPE::COIN: coinItems.emplace_back(card); break;
            default: break;
        }
    }
    popup::OnTap(this, "Header/Close", &QZ_ShopManager::Hide);
    coinsText_ = popup::Part<ke::Text>(this, "Header/Coins/Value");
    gemsText_ = popup::Part<ke::Text>(this, "Header/Gems/Value");
}

ShopCapacity QZ_ShopManager::Capacity() const {
    ShopCapacity c;
    c.bundleCards = static_cast<int>(bundleItems.size());
    c.dailyCards = static_cast<int>(dailyItems.size());
    c.gemCards = static_cast<int>(gemItems.size());
    c.coinCards = static_cast<int>(coinItems.size());
    // The bundle card with the fewest reward cards bounds them all.
    for (const auto& ref : bundleItems)
        if (const QZ_ShopBundle* b = ref.Get()) {
            int n = static_cast<int>(b->_resouceList.size());
            // A negative count means no bundle card has been measured yet, so the first one sets
            // it. Cards with 5, 3 and 4 reward slots end at 3, the number that each of them can
            // show.
            if (c.bundleRewardCards < 0 || n < c.bundleRewardCards) c.bundleRewardCards = n;
        }
    // A home-screen bundle must fill every card its popup layout shows: the
    // rows' cards as the hub's popups have them (without the popups, the
    // layouts' usual five, four, three and three).
    const QZ_Commons* hub = QZ_Commons::instance.Get();
    // All three rows must be set before any count is replaced; otherwise the three defaults stay
    // together.
    if (const QZ_Popup_Bundle* popup = hub ? hub->popupSaveBundle.Get() : nullptr;
        popup && popup->_row1 && popup->_row2 && popup->_row3) {
        // With every card set these come to 2 + 3 = 5, 1 + 3 = 4 and 1 + 2 = 3. If the second row
        // lacked its second card, the first count would drop to 4 and the last to 2.
        c.proRewards = Cards(popup->_row2, 2) + Cards(popup->_row3, 3);
        c.starterRewards = Cards(popup->_row1, 1) + Cards(popup->_row3, 3);
        c.plainRewards = Cards(popup->_row1, 1) + Cards(popup->_row2, 2);
    }
    if (const QZ_FestivePass* pass = hub ? hub->popupFestivePass.Get() : nullptr; pass && pass->_row3)
        c.festiveRewards = Cards(pass->_row3, 3);
    return c;
}

void QZ_ShopManager::CheckCatalogue() {
    if (!shopData) return;
    // The filtered catalogue is a new object that takes the old one's place in shopData. Leaving
    // an offer out can shift the index of those after it, so cards bound earlier by index need
    // SetupShop again.
    shopData.asset = std::make_shared<const ShopData>(WithoutFaultyOffers(*shopData.get(), Capacity(), shopData.path + ".json"));
}

void QZ_ShopManager::Show() {
    gameObject()->SetActive(true);
    SetupShop();
    // Every opening starts at the top, with the daily deals.
    if (ke::ScrollRect* list = popup::Part<ke::ScrollRect>(this, "List")) {
        // Any leftover scrolling is stopped first, or it could carry the list away from the top
        // again.
        list->StopMovement();
        list->SetVerticalNormalizedPosition(1);
    }
}

void QZ_ShopManager::SetupShop() {
    // The balances come before the catalogue check, so they are right even when there are no
    // offers to draw.
    ShowBalances();
    const ShopData* data = shopData.get();
    if (!data) return;
    // Offers and cards pair by index and the shorter list ends the loop: with 4 offers and 6
    // cards, cards 0 to 3 are set and the last two are left as they were. The order of the cards
    // on screen therefore decides which offer each one shows.
    for (size_t i = 0; i < data->bundleItems.size() && i < bundleItems.size(); ++i)
        if (QZ_ShopBundle* card = bundleItems[i].Get()) card->SetData(data->bundleItems[i]);
    for (size_t i = 0; i < data->dailyItems1.size() && i < dailyItems.size(); ++i)
        if (QZ_ShopItem* card = dailyItems[i].Get()) card->SetData(data->dailyItems1[i]);
    for (size_t i = 0; i < data->coinItems.size() && i < coinItems.size(); ++i)
        if (QZ_ShopItem* card = coinItems[i].Get()) card->SetData(data->coinItems[i]);
}

void QZ_ShopManager::Hide() {
    gameObject()->SetActive(false);
    if (QZ_InGame* hud = QZ_InGame::instance.Get()) {
        Counters(hud->_PowerBtn_Hammer);
        Counters(hud->_PowerBtn_Slots);
        Counters(hud->_PowerBtn_ToolBox);
        Counters(hud->_PowerBtn_FreezeTime);
    }
    popup::Tap();
}

void QZ_ShopManager::ShowBalances() {
    if (ke::Text* t = coinsText_.Get()) t->text = fmt::format("{}", QZ_StatsData::_Coins());
    if (ke::Text* t = gemsText_.Get()) t->text = fmt::format("{}", QZ_StatsData::_Gems());
}

// The balance is checked before anything is taken, so a refusal changes nothing. A price equal to
// the balance passes: 100 coins against a price of 100 leave 0, while 101 is refused and leaves
// 100. Callers should credit only on true; the counters are not redrawn here.
bool QZ_ShopManager::Pay(const ShopBase& cost) {
    const int price = cost._value;
    if (cost._type == RESOURCE_TYPE::COIN) {
        if (QZ_StatsData::_Coins() < price) {
            Toast("Not Enough Coins...", TOAST_COLOR::RED);
            return false;
        }
        QZ_StatsData::_Coins(QZ_StatsData::_Coins() - price);
    } else if (cost._type == RESOURCE_TYPE::GEMS) {
        if (QZ_StatsData::_Gems() < price) {
            Toast("Not Enough Gems...", TOAST_COLOR::GREY);
            return false;
        }
        QZ_StatsData::_Gems(QZ_StatsData::_Gems() - price);
    }
    return true;
}

bool QZ_ShopManager::Credit(const ShopBase& reward, std::string_view source) {
    if (reward._type != RESOURCE_TYPE::REMOVEAD) return CreditReward(reward._type, reward._value, source);
    // The flag is stored before the ads are dropped and the home screen is redrawn, so both run
    // with the new state in place. A missing ads manager or home screen is skipped, and the reward
    // still counts as credited.
    QZ_StatsData::_AdRemoved(true);
    if (QZ_AdsManager* ads = QZ_AdsManager::instance.Get()) ads->CleanUp();
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (QZ_Home* home = hub->_menu_Home.Get()) home->SetUI();
    return true;
}

// Call this after the credit, since ShowBalances reads the stored amounts at that moment. Each
// helper is looked up and skipped when absent, so a purchase from a popup finishes even with no
// shop registered.
void QZ_ShopManager::PurchaseSucceeded() {
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->Play_PurchaseSuccess();
    Toast("Purchase Success!", TOAST_COLOR::YELLOW);
    if (View_JustLoading* busy = View_JustLoading::instance.Get()) busy->Hide();
    if (QZ_ShopManager* shop = instance.Get()) shop->ShowBalances();
}

}  // namespace kelvorn
