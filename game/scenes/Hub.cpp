#include "game/scenes/Hub.h"

#include "game/screens/KQ_GiftCard.h"
#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_NewFeature.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "engine/resources/Config.h"
#include "game/screens/QZ_FestivePass.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_Popup_RemoveAds.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopupSlide.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/data/QuestData.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_ShopManager.h"

namespace kelvorn {

namespace {
// The popup's behaviour goes on its template's root (a test's stand-in as
// well), where it finds its parts; it waits off screen until shown.
template <class T>
T* AddPopup(const StandIns& standIns, const char* path, ke::Transform* canvas, ke::GameObject* fallback) {
    ke::GameObject* go = ke::Instantiate(path, canvas);
    if (!go) return standIns.Add<T>(fallback);
    T* popup = standIns.Add<T>(go);
    ke::PopupSlide::PlaceOffscreen(go->transform());
    return popup;
}
// Popups that open in place, without a slide: built closed at the centre.
template <class T>
T* AddClosed(const StandIns& standIns, const char* path, ke::Transform* canvas, ke::GameObject* fallback) {
    ke::GameObject* go = ke::Instantiate(path, canvas);
    if (!go) return standIns.Add<T>(fallback);
    T* popup = standIns.Add<T>(go);
    go->SetActive(false);
    return popup;
}
}  // namespace

QZ_Commons* BuildHub(const StandIns& standIns, bool homeShowing) {
    ke::GameObject* hub = ke::GameObject::Create("Hub");
    auto* commons = standIns.Add<QZ_Commons>(hub);
    commons->onHome = homeShowing;
    // The screens live beside the hub, not on its object: the hub is kept
    // across loads with its whole object, they end with the home scene.
    ke::GameObject* screens = ke::GameObject::Create("HubScreens");
    // The level-end popups draw above the level banners, below the toasts.
    ke::GameObject* popups = ke::GameObject::CreateUI("PopupCanvas");
    popups->AddComponent<ke::Canvas>()->sortingOrder = 60;
    ke::Transform* pc = popups->transform();
    commons->popupVictory = AddPopup<QZ_Popup_Victory>(standIns, "UI/Popups/Victory", pc, screens);
    commons->popupContinue = AddPopup<QZ_Popup_Continue>(standIns, "UI/Popups/Continue", pc, screens);
    commons->popupDefeat = AddPopup<QZ_Popup_Defeat>(standIns, "UI/Popups/Defeat", pc, screens);
    commons->popupRestart = AddPopup<QZ_Popup_Restart>(standIns, "UI/Popups/Restart", pc, screens);
    commons->popupBack = AddPopup<QZ_Popup_Back>(standIns, "UI/Popups/Back", pc, screens);
    commons->popupNewFeature = AddPopup<QZ_Popup_NewFeature>(standIns, "UI/Popups/NewFeature", pc, screens);
    commons->popupSettings = standIns.Add<QZ_Popup_Settings>(screens);
    commons->popupSpinWheel = AddClosed<KQ_SpinWheel>(standIns, "UI/Popups/SpinWheel", pc, screens);
    commons->popupGiftCard = AddClosed<KQ_GiftCard>(standIns, "UI/Popups/GiftCard", pc, screens);
    commons->popupRemoveAds = standIns.Add<QZ_Popup_RemoveAds>(screens);
    commons->popupSaveBundle = standIns.Add<QZ_Popup_Bundle>(screens);
    commons->popupFestivePass = standIns.Add<QZ_FestivePass>(screens);
    // The win confetti shoots from the view's corners, in front of the board.
    ke::Instantiate("UI/Popups/ConfettiWin");
    commons->popupDaily7 = AddPopup<QZ_Popup_Daily7>(standIns, "UI/Popups/Daily7", pc, screens);
    QZ_ShopManager* shop = standIns.Add<QZ_ShopManager>(screens);
    ke::ApplyConfig(shop, "QZ_ShopManager");
    commons->_shop = shop;
    // The board opens in place; its root stays active so the set's countdown
    // runs while the board is closed.
    ke::GameObject* board = ke::Instantiate("UI/Popups/Quests", pc);
    QZ_QuestManager* quests = standIns.Add<QZ_QuestManager>(board ? board : screens);
    quests->_questsData = QuestData::LoadSets();
    // The level banners belong to the hub and outlive the level scenes; they
    // draw above the level's HUD.
    ke::GameObject* canvas = ke::GameObject::CreateUI("HubCanvas");
    canvas->AddComponent<ke::Canvas>()->sortingOrder = 50;
    if (ke::GameObject* v = ke::Instantiate("UI/View_HardLevel", canvas->transform())) commons->_hardLevel = v->GetComponent<View_HardLevel>();
    if (ke::GameObject* v = ke::Instantiate("UI/View_TimerLevel", canvas->transform())) commons->_timerLevel = v->GetComponent<View_TimerLevel>();
    return commons;
}

}  // namespace kelvorn
