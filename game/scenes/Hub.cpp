#include "game/scenes/Hub.h"

#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"

namespace kelvorn {

QZ_Commons* BuildHub(const StandIns& standIns) {
    ke::GameObject* hub = ke::GameObject::Create("Hub");
    auto* commons = standIns.Add<QZ_Commons>(hub);
    commons->popupVictory = standIns.Add<QZ_Popup_Victory>(hub);
    commons->popupContinue = standIns.Add<QZ_Popup_Continue>(hub);
    commons->popupDefeat = standIns.Add<QZ_Popup_Defeat>(hub);
    standIns.Add<QZ_QuestManager>(hub);
    return commons;
}

}  // namespace kelvorn
