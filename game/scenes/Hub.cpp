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
#include "game/screens/Popup_Feedback.h"
#include "game/screens/QZ_RateUsManager.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopupSlide.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/data/QuestData.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_ShopItem.h"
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

// The shop draws above the level-end popups (the defeat popup sends the
// player there) and below the message box and the toasts. Its cards are
// counted before the catalogue check, which leaves out what they cannot show.
QZ_ShopManager* BuildShop(const StandIns& standIns, ke::GameObject* fallback) {
    ke::GameObject* canvas = ke::GameObject::CreateUI("ShopCanvas");
    canvas->AddComponent<ke::Canvas>()->sortingOrder = 70;
    ke::GameObject* go = ke::Instantiate("UI/Popups/Shop", canvas->transform());
    // Without its screen the shop still holds the catalogue, on an object of
    // its own that opening and closing may switch.
    if (!go) go = ke::GameObject::Create("Shop", fallback->transform());
    QZ_ShopManager* shop = standIns.Add<QZ_ShopManager>(go);
    shop->FindCards();
    ke::ApplyConfig(shop, "QZ_ShopManager");
    shop->CheckCatalogue();
    // The shop's opening leaves the gem cards alone: they are drawn here,
    // once, from the catalogue's gem list.
    if (const ShopData* data = shop->shopData.get())
        for (size_t i = 0; i < data->gemItems.size() && i < shop->gemItems.size(); ++i)
            if (QZ_ShopItem* card = shop->gemItems[i].Get()) card->SetData(data->gemItems[i]);
    go->SetActive(false);
    return shop;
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
    commons->popupSettings = AddPopup<QZ_Popup_Settings>(standIns, "UI/Popups/Settings", pc, screens);
    // The rating prompt counts from the first frame of the launch; it asks
    // through the star popup, which waits with the others.
    QZ_RateUsManager* rateUs = standIns.Add<QZ_RateUsManager>(ke::GameObject::Create("QZ_RateUsManager"));
    rateUs->_popup = AddPopup<Popup_Feedback>(standIns, "UI/Popups/Feedback", pc, screens);
    commons->popupSpinWheel = AddClosed<KQ_SpinWheel>(standIns, "UI/Popups/SpinWheel", pc, screens);
    commons->popupGiftCard = AddClosed<KQ_GiftCard>(standIns, "UI/Popups/GiftCard", pc, screens);
    commons->popupRemoveAds = AddPopup<QZ_Popup_RemoveAds>(standIns, "UI/Popups/RemoveAds", pc, screens);
    // The home screen's bundle offers open in place.
    commons->popupSaveBundle = AddClosed<QZ_Popup_Bundle>(standIns, "UI/Popups/Bundle", pc, screens);
    commons->popupFestivePass = AddClosed<QZ_FestivePass>(standIns, "UI/Popups/FestivePass", pc, screens);
    // The win confetti shoots from the view's corners, in front of the board.
    ke::Instantiate("UI/Popups/ConfettiWin");
    commons->popupDaily7 = AddPopup<QZ_Popup_Daily7>(standIns, "UI/Popups/Daily7", pc, screens);
    commons->_shop = BuildShop(standIns, screens);
    // The board opens in place; its root stays active so the set's countdown
    // runs while the board is closed.
    ke::GameObject* board = ke::Instantiate("UI/Popups/Quests", pc);
    QZ_QuestManager* quests = standIns.Add<QZ_QuestManager>(board ? board : screens);
    quests->_questsData = QuestData::LoadSets();
    // The roadmap opens in place above the level-end popups, since the
    // victory's message box opens it over them.
    ke::GameObject* roadmapScreen = ke::Instantiate(QZ_RewardRoadmap::kTemplate, pc);
    QZ_RewardRoadmap* roadmap = standIns.Add<QZ_RewardRoadmap>(roadmapScreen ? roadmapScreen : screens);
    ke::ApplyConfig(roadmap, "QZ_RewardRoadmap");
    roadmap->_dataSet = RoadMap_Data::Load();
    if (roadmapScreen) {
        roadmap->BindScreen(roadmapScreen);
        roadmapScreen->SetActive(false);
    }
    // The level banners belong to the hub and outlive the level scenes; they
    // draw above the level's HUD.
    ke::GameObject* canvas = ke::GameObject::CreateUI("HubCanvas");
    canvas->AddComponent<ke::Canvas>()->sortingOrder = 50;
    if (ke::GameObject* v = ke::Instantiate("UI/View_HardLevel", canvas->transform())) commons->_hardLevel = v->GetComponent<View_HardLevel>();
    if (ke::GameObject* v = ke::Instantiate("UI/View_TimerLevel", canvas->transform())) commons->_timerLevel = v->GetComponent<View_TimerLevel>();
    return commons;
}

}  // namespace kelvorn
