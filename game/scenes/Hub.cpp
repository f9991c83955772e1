#include "game/scenes/Hub.h"

#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "game/board/View_HardLevel.h"
#include "game/board/View_TimerLevel.h"

#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"

namespace kelvorn {

QZ_Commons* BuildHub(const StandIns& standIns) {
    ke::GameObject* hub = ke::GameObject::Create("Hub");
    auto* commons = standIns.Add<QZ_Commons>(hub);
    commons->popupVictory = standIns.Add<QZ_Popup_Victory>(hub);
    commons->popupContinue = standIns.Add<QZ_Popup_Continue>(hub);
    commons->popupDefeat = standIns.Add<QZ_Popup_Defeat>(hub);
    commons->popupRestart = standIns.Add<QZ_Popup_Restart>(hub);
    commons->popupBack = standIns.Add<QZ_Popup_Back>(hub);
    standIns.Add<QZ_QuestManager>(hub);
    // The level banners belong to the hub and outlive the level scenes; they
    // draw above the level's HUD.
    ke::GameObject* canvas = ke::GameObject::CreateUI("HubCanvas");
    canvas->AddComponent<ke::Canvas>()->sortingOrder = 50;
    if (ke::GameObject* v = ke::Instantiate("UI/View_HardLevel", canvas->transform())) commons->_hardLevel = v->GetComponent<View_HardLevel>();
    if (ke::GameObject* v = ke::Instantiate("UI/View_TimerLevel", canvas->transform())) commons->_timerLevel = v->GetComponent<View_TimerLevel>();
    return commons;
}

}  // namespace kelvorn
