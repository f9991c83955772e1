/*
 * Slides the home panel in and out, refreshes its buttons and starts levels. When the slide of
 * Show ends it runs SetUI, the rate-us check and the coin fly-in, in that order. The play buttons
 * differ only in the level path and scene they hand to Unified_LoadGame, which loads the scene and
 * lets the hub's ShowGame call Hide. Hide sets leaving_ and Show clears it, and no level starts
 * while it is set. The bundle buttons find their offers through the hub's shop.
 */
#include "game/screens/QZ_Home.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_GameManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/BoolPrefs.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/ResourceLoader.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_FestivePass.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_RateUsManager.h"
#include "game/screens/QZ_Popup_RemoveAds.h"
#include "game/screens/QZ_Popup_SpecialLevel.h"
#include "game/screens/QZ_Popup_SpecialLevels.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/screens/QZ_StageSelect_Type2.h"
#include "game/screens/FlyByUI.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/ConnectionChecker.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Home);

void QZ_Home::Reflect(ke::TypeBuilder<QZ_Home>& t) {
    t.Field("btn_removeAds1", &QZ_Home::btn_removeAds1)
        .Field("btn_daily", &QZ_Home::btn_daily)
        .Field("_rect_btnPlay", &QZ_Home::_rect_btnPlay)
        .Field("_textPlay", &QZ_Home::_textPlay)
        .Field("_indicator_disconnected", &QZ_Home::_indicator_disconnected)
        .Field("btnSaveBundle", &QZ_Home::btnSaveBundle)
        .Field("btnStarterBundle", &QZ_Home::btnStarterBundle)
        .Field("btnBasicBundle", &QZ_Home::btnBasicBundle)
        .Field("btnChristmasBundle", &QZ_Home::btnChristmasBundle)
        .Method("Click_Play", &QZ_Home::Click_Play)
        .Method("Click_PlayWooden", &QZ_Home::Click_PlayWooden)
        .Method("Click_PlaySpcecial", &QZ_Home::Click_PlaySpcecial)
        .Method("Click_Special", &QZ_Home::Click_Special)
        .Method("Click_RemoveAds", &QZ_Home::Click_RemoveAds)
        .Method("Click_Daily7", &QZ_Home::Click_Daily7)
        .Method("Click_SaleBundle", &QZ_Home::Click_SaleBundle)
        .Method("Click_StarterBundle", &QZ_Home::Click_StarterBundle)
        .Method("Click_SaveBundle", &QZ_Home::Click_SaveBundle)
        .Method("Click_ChristmasBundle", &QZ_Home::Click_ChristmasBundle);
}

namespace {
void PlayTap() {
    if (QZ_HapticsManager* s = QZ_HapticsManager::instance.Get()) s->PlayButtonTap();
}

void Toast(const std::string& text, TOAST_COLOR color) {
    if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get()) toasts->ShowToast(text, color);
}

// The connectivity watcher's answer; without a watcher the game counts as offline.
bool IsConnected() {
    ConnectionChecker* watcher = ConnectionChecker::instance.Get();
    return watcher && watcher->isConnected;
}

QZ_Commons* Hub() { return QZ_Commons::instance.Get(); }

// Null when the hub, its shop or the shop's data is missing, so callers test it before use. The
// shop keeps ownership; the pointer is fetched anew for each use and not stored.
const ShopData* Catalogue() {
    QZ_Commons* hub = Hub();
    QZ_ShopManager* shop = hub ? hub->_shop.Get() : nullptr;
    return shop ? shop->shopData.get() : nullptr;
}

QZ_Popup_Bundle* BundlePopup() {
    QZ_Commons* hub = Hub();
    return hub ? hub->popupSaveBundle.Get() : nullptr;
}

void SetShown(const ke::Ref<ke::Button>& button, bool shown) {
    if (ke::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

// An offer the catalogue check left out (no identifier) is never offered:
// it has nothing to sell and no key to own it under.
bool Owned(const ShopOffersItem& offer) { return offer.sku_Id.empty() || QZ_StatsData::OneTimeBundle_Get(offer.sku_Id); }

// The saver pack that fits the player's level: none up to level 100.
int SaverIndex() {
    // The limits are exclusive: level 100 gives -1, 101 to 200 give 0, 201 to 300 give 1, and 301
    // upwards gives 2. The catalogue may hold fewer packs, so callers also compare the index with
    // its size.
    int level = QZ_StatsData::_LevelOn();
    return level > 300 ? 2 : level > 200 ? 1 : level > 100 ? 0 : -1;
}
}  // namespace

void QZ_Home::Start() { SetUI(); }

void QZ_Home::Show() {
    // Cleared at once and not at the end of the slide, so a play tap is no longer refused by this
    // flag while the panel is still coming in.
    leaving_ = false;
    gameObject()->SetActive(true);
    // Ends a Hide that may still be running; its completion would switch the panel off again.
    slide_.Kill();
    // Half the screen width in whole pixels: a width of 1081 gives 540.
    float centre = static_cast<float>(static_cast<int>(ke::Application::ScreenSize().x) / 2);
    slide_ = ke::Tweens::Sequence();
    slide_.Append(ke::DOMoveX(transform(), centre, 0.5f));
    slide_.SetEase(ke::Ease::InOutCirc);
    slide_.SetTarget(ke::Ref<ke::Object>(this));
    slide_.OnComplete([this] {
        SetUI();
        if (QZ_RateUsManager* rateUs = QZ_RateUsManager::instance.Get()) rateUs->CheckAndShowRateUsPopup();
        FlyInBankedCoins();
    });
}

// Plays the coins banked in _CoinsTemp from the play label to the top bar's coin icon.
void QZ_Home::FlyInBankedCoins() {
    const int banked = QZ_StatsData::_CoinsTemp();
    if (banked <= 0) return;
    FlyByUI* fly = FlyByUI::instance.Get();
    QZ_TopBar* bar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* coins = bar ? bar->_coins.Get() : nullptr;
    ke::UIImage* icon = coins ? coins->_icon.Get() : nullptr;
    // Without the fly-by the coins stay banked for the next visit.
    if (!fly || !icon) return;
    // A missing play label does not stop the fly-by; it is then given no starting point.
    ke::Text* play = _textPlay.Get();
    fly->AnimateCoins(banked, RESOURCE_TYPE::COIN, play ? play->transform()->AsRect() : nullptr, icon->transform()->AsRect(),
                      icon->sprite);
    // Emptied only after the amount was handed to the fly-by, so the early returns above lose
    // nothing and the same coins do not fly twice.
    QZ_StatsData::_CoinsTemp(0);
}

void QZ_Home::Hide() {
    // Set before the slide begins, so a play tap on the departing panel is already refused.
    leaving_ = true;
    slide_.Kill();
    // Twice the screen width puts the panel beyond the right edge: 2160 on a screen 1080 wide.
    float out = 2 * ke::Application::ScreenSize().x;
    slide_ = ke::Tweens::Sequence();
    slide_.Append(ke::DOMoveX(transform(), out, 0.5f));
    slide_.SetEase(ke::Ease::InOutCirc);
    slide_.SetTarget(ke::Ref<ke::Object>(this));
    // The object stays active until the slide ends, otherwise the panel would vanish instead of
    // moving out.
    slide_.OnComplete([this] { gameObject()->SetActive(false); });
}

// Brings the whole panel in line with the saved state. It can also open popups by itself, and it
// runs both from Start and after each completed slide of Show.
void QZ_Home::SetUI() {
    if (ke::GameObject* b = btn_removeAds1.Get()) b->SetActive(!QZ_StatsData::_AdRemoved());
    if (QZ_TopBar* bar = QZ_TopBar::instance.Get()) {
        bar->Set_AddButtons(true);
        bar->Set_Counters(true);
    }
    SetWifiIndicator();
    CheckSaveBundle();
    if (const ShopData* data = Catalogue()) {
        SetShown(btnChristmasBundle, !data->christmasBundle.sku_Id.empty() && !Owned(data->christmasBundle));
        int level = QZ_StatsData::_LevelOn();
        // The basic bundle counts from level 3 and the starter bundle from level 16, while the
        // Christmas button has no level limit.
        if (level > 2) {
            SetShown(btnBasicBundle, !Owned(data->basicBundle1));
            if (!BoolPrefs::GetBool("_SaleBundle1Shown")) {
                // Stored before the popup call, so the bundle opens by itself only once and later
                // needs a tap.
                BoolPrefs::SetBool("_SaleBundle1Shown", true);
                Click_SaleBundle();
            }
        }
        if (level > 15) {
            SetShown(btnStarterBundle, !Owned(data->starterBundle1));
            if (!BoolPrefs::GetBool("_StarterShown")) {
                BoolPrefs::SetBool("_StarterShown", true);
                Click_StarterBundle();
            }
        }
    }
    if (ke::Text* t = _textPlay.Get()) t->text = fmt::format("Level {}", QZ_StatsData::_LevelOn());
    if (QZ_StageSelect_Type2* path = QZ_StageSelect_Type2::instance.Get()) path->SetList();
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) {
        // A special level was just played, so the list of special levels opens again. The flag is
        // cleared first, or each later refresh would open it too.
        if (gm->isSpecialLevel) {
            gm->isSpecialLevel = false;
            Click_Special();
        }
        gm->isWooden = false;
    }
    int special = QZ_StatsData::_SplLevelOn();
    // The offer appears when both level numbers add up to a multiple of 3 and the special level
    // exists: level 7 with special level 2 gives 9, so SP/SP2 is looked up.
    if ((QZ_StatsData::_LevelOn() + special) % 3 == 0 &&
        ResourceLoader::ResourceExists<ke::ObjectTemplate>(fmt::format("SP/SP{}", special)))
        if (QZ_Commons* hub = Hub())
            if (QZ_Popup_SpecialLevel* offer = hub->popupSpecialLevel.Get()) offer->Show();
}

void QZ_Home::SetWifiIndicator() {
    if (ke::GameObject* indicator = _indicator_disconnected.Get()) indicator->SetActive(!IsConnected());
}

void QZ_Home::Click_Play() {
    // The path is the series prefix plus the level number, so level 12 becomes Ni/Ni12. The wooden
    // and special buttons build theirs the same way from their own counters.
    Unified_LoadGame(fmt::format("Ni/Ni{}", QZ_StatsData::_LevelOn()), InfoMaster::Instance()->scene_game);
}

void QZ_Home::Click_PlayWooden() {
    Unified_LoadGame(fmt::format("WD/WD{}", QZ_StatsData::_WoodenLevelOn()), InfoMaster::Instance()->scene_wooden);
}

void QZ_Home::Click_PlaySpcecial() {
    Unified_LoadGame(fmt::format("SP/SP{}", QZ_StatsData::_SplLevelOn()), InfoMaster::Instance()->scene_special);
}

// Checks run in order and each failure returns before a scene is touched: a start under way, a
// level that does not exist, no connection, no energy.
void QZ_Home::Unified_LoadGame(const std::string& levelPath, const std::string& sceneName) {
    QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
    // A second tap while the first start is under way (the panel sliding
    // out, the level loading) starts nothing more.
    if (leaving_ || (sm && sm->IsSwitching())) return;
    if (!ResourceLoader::ResourceExists<ke::ObjectTemplate>(levelPath)) {
        Toast("Levels Completed! New Level on the way.", TOAST_COLOR::BLACK);
        PlayTap();
        return;
    }
    // A connection is required only as long as ads have not been removed.
    if (!QZ_StatsData::_AdRemoved() && !IsConnected()) {
        Toast("No internet connection", TOAST_COLOR::RED);
        return;
    }
    // Energy is only tested here, not spent: at least 1 is needed to enter, and the hub takes it
    // on restart or leave.
    if (QZ_StatsData::_Energy() <= 0) {
        if (Popup_Message* box = Popup_Message::instance.Get())
            box->ShowMessage("No Enengy", "Get more from Shop Now!", "Sure", MESSAGE_ACTIONS::SHOP);
        PlayTap();
        return;
    }
    sm->LoadCustomScene(sceneName);
    // This calls back into Hide, which sets leaving_ and so refuses further play taps until the
    // next Show.
    if (QZ_Commons* hub = Hub()) hub->ShowGame();
    PlayTap();
}

void QZ_Home::Click_Special() {
    // A special level number of 0 or less means none is unlocked yet.
    if (QZ_StatsData::_SplLevelOn() <= 0) {
        Toast("Complete pending task to unlock Special Levels", TOAST_COLOR::RED);
        return;
    }
    if (QZ_Commons* hub = Hub())
        if (QZ_Popup_SpecialLevels* list = hub->popupSpecialLevels.Get()) list->Show();
}

void QZ_Home::CheckSaveBundle() {
    int index = SaverIndex();
    const ShopData* data = Catalogue();
    // No pack for this level, no catalogue, or a catalogue shorter than the index: the button is
    // hidden in all three cases.
    if (index < 0 || !data || index >= static_cast<int>(data->checkPointBundles.size())) {
        SetShown(btnSaveBundle, false);
        return;
    }
    SetShown(btnSaveBundle, !Owned(data->checkPointBundles[static_cast<size_t>(index)]));
}

// SetUI also calls this without a tap, and no tap sound is played here.
void QZ_Home::Click_SaleBundle() {
    const ShopData* data = Catalogue();
    if (QZ_Popup_Bundle* popup = BundlePopup(); popup && data && !data->basicBundle1.sku_Id.empty())
        popup->ShowBundle(data->basicBundle1, "STARTER PACK", "x3", false, true);
}

void QZ_Home::Click_StarterBundle() {
    const ShopData* data = Catalogue();
    if (QZ_Popup_Bundle* popup = BundlePopup(); popup && data && !data->starterBundle1.sku_Id.empty())
        popup->ShowBundle(data->starterBundle1, "PRO BUNDLE", "x5", true, false);
}

void QZ_Home::Click_SaveBundle() {
    // The pack is chosen again from the current level, by the same rule that CheckSaveBundle uses
    // to show the button.
    int index = SaverIndex();
    const ShopData* data = Catalogue();
    if (index >= 0 && data && index < static_cast<int>(data->checkPointBundles.size()))
        if (QZ_Popup_Bundle* popup = BundlePopup())
            popup->ShowBundle(data->checkPointBundles[static_cast<size_t>(index)], "SAVER PACK", "x7", false, false);
    PlayTap();
}

void QZ_Home::Click_ChristmasBundle() {
    const ShopData* data = Catalogue();
    QZ_Commons* hub = Hub();
    // The pass is one-time: once owned it is not offered again.
    if (!data || Owned(data->christmasBundle)) return;
    // Needs both the hub and its pass popup; without either the tap has no effect.
    if (QZ_FestivePass* pass = hub ? hub->popupFestivePass.Get() : nullptr) pass->Show(data->christmasBundle);
}

void QZ_Home::Click_RemoveAds() {
    if (QZ_Commons* hub = Hub())
        if (QZ_Popup_RemoveAds* popup = hub->popupRemoveAds.Get()) popup->Show();
    PlayTap();
}

void QZ_Home::Click_Daily7() {
    if (QZ_Commons* hub = Hub())
        if (QZ_Popup_Daily7* popup = hub->popupDaily7.Get()) popup->Show();
    PlayTap();
}

}  // namespace kelvorn
