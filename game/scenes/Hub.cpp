#include "game/scenes/Hub.h"

#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_ShopManager.h"

namespace kelvorn {

QZ_Commons* BuildHub(const StandIns& standIns, bool homeShowing) {
    ke::GameObject* hub = ke::GameObject::Create("Hub");
    auto* commons = standIns.Add<QZ_Commons>(hub);
    commons->onHome = homeShowing;
    // The screens live beside the hub, not on its object: the hub is kept
    // across loads with its whole object, they end with the home scene.
    ke::GameObject* screens = ke::GameObject::Create("HubScreens");
    commons->popupVictory = standIns.Add<QZ_Popup_Victory>(screens);
    commons->popupContinue = standIns.Add<QZ_Popup_Continue>(screens);
    commons->popupDefeat = standIns.Add<QZ_Popup_Defeat>(screens);
    commons->popupBack = standIns.Add<QZ_Popup_Back>(screens);
    commons->popupSettings = standIns.Add<QZ_Popup_Settings>(screens);
    commons->popupSpinWheel = standIns.Add<KQ_SpinWheel>(screens);
    commons->_shop = standIns.Add<QZ_ShopManager>(screens);
    standIns.Add<QZ_QuestManager>(screens);
    return commons;
}

}  // namespace kelvorn
