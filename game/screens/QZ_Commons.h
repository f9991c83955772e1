#pragma once
// The hub of the home scene: screens, popups, and the switch between the
// home view and the play area.
#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_Popup_Victory;
class QZ_Popup_Continue;
class QZ_Popup_Defeat;
class QZ_Popup_Restart;
class QZ_Popup_Back;
class View_HardLevel;
class View_TimerLevel;

class QZ_Commons : public Singleton<QZ_Commons> {
public:
    bool onHome = false;
    ke::Ref<QZ_Popup_Victory> popupVictory;
    ke::Ref<QZ_Popup_Continue> popupContinue;
    ke::Ref<QZ_Popup_Defeat> popupDefeat;
    ke::Ref<QZ_Popup_Restart> popupRestart;
    ke::Ref<QZ_Popup_Back> popupBack;
    ke::Ref<View_HardLevel> _hardLevel;
    ke::Ref<View_TimerLevel> _timerLevel;

    // Announces the level's new feature; true when its popup opened.
    virtual bool ShowFeaturePopup();
    void ShowVictory();
    void ShowDefeat();
    void ShowContinue(GAMEOVER_REASON reason);
    // Spends one energy (none while infinite energy runs), ends the power-ups
    // and reloads the running level's scene.
    virtual void Restart();
    // The in-game back button: asks before leaving the level.
    virtual void Click_Back();

    static void Reflect(ke::TypeBuilder<QZ_Commons>& t);
};

}  // namespace kelvorn
