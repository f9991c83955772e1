/*
 * Moves the game between its home view and its play area and routes menu taps to the screen or
 * popup that answers them. ShowHome and ShowGame build their camera move in the same pan_
 * sequence, and onHome changes only when a pan completes, so it lags behind the request. Restart
 * and Click_LeaveGame first check that no level is ending, then pay energy before they touch the
 * scene. ShowFeaturePopup puts itself off through isFeaturePending while onHome is set, and the
 * end of ShowGame's pan picks the request up.
 */
#include "game/screens/QZ_Commons.h"

#include "engine/tween/Tweens.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"
#include "game/core/BoolPrefs.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/KQ_GiftCard.h"
#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_NewFeature.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "game/screens/QZ_FestivePass.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_Popup_RemoveAds.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "game/screens/QZ_Popup_SpecialLevel.h"
#include "game/screens/QZ_Popup_SpecialLevels.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/screens/QZ_SpriteBg.h"
#include "game/screens/QZ_SubMenu.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/NotificationManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Commons);

// onHome, isFeaturePending and pan_ are run-time state and are not registered here.
void QZ_Commons::Reflect(ke::TypeBuilder<QZ_Commons>& t) {
    t.Field("popupVictory", &QZ_Commons::popupVictory)
        .Field("popupContinue", &QZ_Commons::popupContinue)
        .Field("popupDefeat", &QZ_Commons::popupDefeat)
        .Field("popupRestart", &QZ_Commons::popupRestart)
        .Field("popupBack", &QZ_Commons::popupBack)
        .Field("popupSettings", &QZ_Commons::popupSettings)
        .Field("popupRemoveAds", &QZ_Commons::popupRemoveAds)
        .Field("popupSaveBundle", &QZ_Commons::popupSaveBundle)
        .Field("popupFestivePass", &QZ_Commons::popupFestivePass)
        .Field("popupDaily7", &QZ_Commons::popupDaily7)
        .Field("popupSpinWheel", &QZ_Commons::popupSpinWheel)
        .Field("popupGiftCard", &QZ_Commons::popupGiftCard)
        .Field("popupSpecialLevel", &QZ_Commons::popupSpecialLevel)
        .Field("popupSpecialLevels", &QZ_Commons::popupSpecialLevels)
        .Field("popupNewFeature", &QZ_Commons::popupNewFeature)
        .Field("_menu_Home", &QZ_Commons::_menu_Home)
        .Field("_subMenu", &QZ_Commons::_subMenu)
        .Field("_shop", &QZ_Commons::_shop)
        .Field("_camera", &QZ_Commons::_camera)
        .Field("_hardLevel", &QZ_Commons::_hardLevel)
        .Field("_timerLevel", &QZ_Commons::_timerLevel)
        .Method("ShowHome", &QZ_Commons::ShowHome)
        .Method("ShowGame", &QZ_Commons::ShowGame)
        .Method("Restart", &QZ_Commons::Restart)
        .Method("Click_LeaveGame", &QZ_Commons::Click_LeaveGame)
        .Method("Click_Shop", &QZ_Commons::Click_Shop)
        .Method("Click_Menu", &QZ_Commons::Click_Menu)
        .Method("Click_Back", &QZ_Commons::Click_Back)
        .Method("Click_RoadMap", &QZ_Commons::Click_RoadMap)
        .Method("Click_SpinWheel", &QZ_Commons::Click_SpinWheel)
        .Method("Click_Quests", &QZ_Commons::Click_Quests);
}

void QZ_Commons::Start() {
    // A hub without a home screen (the level-only path of tests and tools)
    // has no launch to run: the level is loaded by its caller.
    QZ_Home* home = _menu_Home.Get();
    if (!home) return;
    if (QZ_StatsData::_LevelOn() == 1) {
        // A new player goes straight into the first level.
        home->Click_Play();
    } else {
        ShowHome();
    }
    // The daily reward cards compare their own day with this number, so it decides which card is
    // today's and which ones were missed.
    QZ_Global::_today = QZ_TimeManager::instance->Days_GamePlayed(QZ_Global::KEY_DAILY);
    App_Lauched();
}

// Reached only when Start found a home screen, so a hub without one schedules no reminders and
// logs no app-open event.
void QZ_Commons::App_Lauched() {
    if (NotificationManager* reminders = NotificationManager::instance.Get()) reminders->ScheduleDaily();
    AnalyticsManager::Instance()->LogEvent(EVENT_NAME::APP_OPEN);
}

void QZ_Commons::PlayTap() {
    if (QZ_HapticsManager* s = QZ_HapticsManager::instance.Get()) s->PlayButtonTap();
}

void QZ_Commons::ShowHome() {
    // The running pan is ended before a new one is built, since two live sequences would pull the
    // camera's x towards 25 and 0 at once.
    pan_.Kill();
    pan_ = ke::Tweens::Sequence();
    if (ke::Camera* cam = _camera.Get()) pan_.Append(ke::DOMoveX(cam->transform(), kHomeX, 0.5f));
    pan_.SetEase(ke::Ease::InOutCirc);
    // The flag flips at the end of the move, not at the request: a feature popup asked for while
    // the camera is still travelling is judged by the old value.
    pan_.OnComplete([this] {
        onHome = true;
        if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->KillTutorial_Timer();
    });
    pan_.SetTarget(ke::Ref<ke::Object>(this));
    // The panel slides in alongside the camera: both moves take 0.5 with the same ease.
    if (QZ_Home* home = _menu_Home.Get()) home->Show();
    if (QZ_SpriteBg* bg = QZ_SpriteBg::instance.Get()) bg->Show(true);
}

void QZ_Commons::ShowGame() {
    if (QZ_Home* home = _menu_Home.Get()) home->Hide();
    pan_.Kill();
    pan_ = ke::Tweens::Sequence();
    // The wait matches the 0.5 that the home panel needs to slide out, so the camera sets off once
    // the panel is gone. With a camera the whole change takes 0.5 + 0.5 = 1.
    pan_.AppendInterval(0.5f);
    if (ke::Camera* cam = _camera.Get()) pan_.Append(ke::DOMoveX(cam->transform(), kPlayX, 0.5f));
    pan_.SetEase(ke::Ease::InOutCirc);
    pan_.OnComplete([this] {
        // Must be cleared before ShowFeaturePopup runs below, which would otherwise see the home
        // view, mark itself pending again and open nothing.
        onHome = false;
        if (isFeaturePending) {
            isFeaturePending = false;
            ShowFeaturePopup();
        }
        if (QZ_SpriteBg* bg = QZ_SpriteBg::instance.Get()) bg->Hide(true);
    });
    pan_.SetTarget(ke::Ref<ke::Object>(this));
}

// Takes one energy, so 5 becomes 4, and then calls the refill timer, which therefore runs after
// the lower count is stored. Without a top bar the energy counts as finite: it is still paid, but
// no timer call is made.
void QZ_Commons::SpendEnergy() {
    QZ_TopBar* bar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* energy = bar ? bar->_energy.Get() : nullptr;
    if (energy && energy->isInfinite) return;
    QZ_StatsData::_Energy(QZ_StatsData::_Energy() - 1);
    if (bar) bar->EnergyRefilTimer();
}

void QZ_Commons::Restart() {
    // A level already won waits for its popup: it is not restarted under it.
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm && gm->IsLevelEnding()) return;
    // Paid after the ending check, so a refused restart costs nothing.
    SpendEnergy();
    if (QZ_InGame* hud = QZ_InGame::instance.Get()) hud->PowerUpOFF();
    if (gm) gm->KillTutorial_Timer();
    QZ_SceneManager::instance->LoadCurrentScene();
}

// Pays and tidies up in the same order as Restart, but unloads the scenes and pans home instead of
// reloading. The tap effect comes last, so an ignored tap stays silent.
void QZ_Commons::Click_LeaveGame() {
    QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
    // A second tap while the leave (or another switch) runs spends nothing more.
    if (sm->IsSwitching()) return;
    // A level already won waits for its popup: it is not left under it.
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm && gm->IsLevelEnding()) return;
    // Both refusals sit above this line; moving the payment up would charge for taps that do
    // nothing.
    SpendEnergy();
    if (QZ_InGame* hud = QZ_InGame::instance.Get()) hud->PowerUpOFF();
    if (gm) gm->KillTutorial_Timer();
    sm->UnloadAllScenes();
    ShowHome();
    PlayTap();
}

// This handler and those for the menu, road map, spin wheel and quests share one shape: a screen
// that is not there is skipped, and the tap is still played.
void QZ_Commons::Click_Shop() {
    if (QZ_ShopManager* shop = _shop.Get()) shop->Show();
    PlayTap();
}

void QZ_Commons::Click_Menu() {
    if (QZ_SubMenu* menu = _subMenu.Get()) menu->Show();
    PlayTap();
}

// Unlike the other menu buttons this one can refuse, and then it plays no tap either. Without a
// game manager no level can be ending, so the popup opens.
void QZ_Commons::Click_Back() {
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm && gm->IsLevelEnding()) return;
    if (QZ_Popup_Back* back = popupBack.Get()) back->Show();
    PlayTap();
}

void QZ_Commons::Click_RoadMap() {
    if (QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get()) roadmap->Show();
    PlayTap();
}

void QZ_Commons::Click_SpinWheel() {
    if (KQ_SpinWheel* wheel = popupSpinWheel.Get()) wheel->Show();
    PlayTap();
}

void QZ_Commons::Click_Quests() {
    if (QZ_QuestManager* quests = QZ_QuestManager::instance.Get()) quests->Show();
    PlayTap();
}

bool QZ_Commons::ShowFeaturePopup() {
    // Held back while the home view shows; made when the pan to the play area ends.
    if (onHome) {
        isFeaturePending = true;
        return false;
    }
    const std::optional<FeatureItem>& last = QZ_Global::feature_Last;
    // A feature is picked up on the level right after its own: with at_Level 9 it is taken at
    // level 10, not at 9 or 11. One already held in feature_unlocked is kept and not replaced.
    if (!QZ_Global::feature_unlocked && last && QZ_StatsData::_LevelOn() == last->at_Level + 1)
        QZ_Global::feature_unlocked = last;
    if (!QZ_Global::feature_unlocked) return false;
    // The level waits for the popup's tap only when a popup is there to take it.
    bool opened = false;
    // A feature without a popup still goes on to the tutorial text below, but the result stays
    // false.
    if (QZ_Global::feature_unlocked->hasPopup)
        if (QZ_Popup_NewFeature* p = popupNewFeature.Get()) {
            p->ShowFeature();
            opened = true;
        }
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->SetTutorialText();
    return opened;
}

// This key is the memory of what was announced. Changing the prefix, or the way a type is
// formatted, would make old unlocks appear as new.
std::string QZ_Commons::UnlockedKey(RESOURCE_TYPE type) { return fmt::format("Unlkd_{0}", type); }

void QZ_Commons::PlayUnlocked() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_unlocked, hm->hfc_unlocked, 0.5f);
}

void QZ_Commons::UnlockedResource(RESOURCE_TYPE type) {
    const std::string key = UnlockedKey(type);
    if (BoolPrefs::GetBool(key)) return;
    // Stored before the announcement, so a second call for the same type returns above, even if no
    // message box was there to show the first one.
    BoolPrefs::SetBool(key, true);
    // Sound first, then the box; without a message box only the sound is left.
    auto message = [](const char* text, const char* button) {
        PlayUnlocked();
        if (Popup_Message* box = Popup_Message::instance.Get())
            box->ShowMessage("UNLOCKED!", text, button, MESSAGE_ACTIONS::NONE);
    };
    switch (type) {
        case RESOURCE_TYPE::SLOTS:
            message("Extra Buffer Slots Power Up Unlocked, Add more buffer slots.", "NICE");
            // Among these cases only the slots unlock also moves a quest forward, by 1. The stored
            // key above keeps it from counting again.
            if (QZ_QuestManager* quests = QZ_QuestManager::instance.Get())
                quests->UpdateProgress(QUEST_TYPE::UNLOCK_BOOSTER, 1, false, COLOR_TYPE::Aqua);
            break;
        case RESOURCE_TYPE::HAMMER:
            message("Hammer Power Up Unlocked. When Stuck, Break the Glass.", "COOL");
            break;
        case RESOURCE_TYPE::TOOLBOX:
            message("Extra ToolBox Power Up Unlocked, Activate two Toolbox at a time", "WOW");
            break;
        case RESOURCE_TYPE::QUEST:
            // Quests are announced by a toast, not by the message box, so the sound that the
            // lambda would play is called directly.
            PlayUnlocked();
            if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get())
                toasts->ShowToast("Quests Unlocked!", TOAST_COLOR::YELLOW);
            break;
        default: break;
    }
}

// The three result calls below do nothing when their popup is not set, so a caller cannot tell
// from them whether anything opened.
void QZ_Commons::ShowVictory() {
    if (QZ_Popup_Victory* p = popupVictory.Get()) p->Show();
}

void QZ_Commons::ShowDefeat() {
    if (QZ_Popup_Defeat* p = popupDefeat.Get()) p->Show();
}

void QZ_Commons::ShowContinue(GAMEOVER_REASON reason) {
    if (QZ_Popup_Continue* p = popupContinue.Get()) p->Show(reason);
}

}  // namespace kelvorn
