#pragma once
// The hub of the home scene: the references to every screen and popup, the
// launch decision, the pans between the home view (world x 25) and the play
// area (world x 0), restart and leave under the energy rule, and the menu
// buttons.
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_Popup_Victory;
class QZ_Popup_Continue;
class QZ_Popup_Defeat;
class QZ_Popup_Restart;
class QZ_Popup_Back;
class QZ_Popup_Settings;
class QZ_Popup_RemoveAds;
class QZ_Popup_Bundle;
class QZ_FestivePass;
class QZ_Popup_Daily7;
class QZ_Popup_SpecialLevel;
class QZ_Popup_SpecialLevels;
class QZ_Popup_NewFeature;
class QZ_Home;
class QZ_SubMenu;
class QZ_ShopManager;
class KQ_SpinWheel;
class KQ_GiftCard;
class View_HardLevel;
class View_TimerLevel;

class QZ_Commons : public Singleton<QZ_Commons> {
public:
    static constexpr float kHomeX = 25;
    static constexpr float kPlayX = 0;

    bool onHome = true;
    bool isFeaturePending = false;

    ke::Ref<QZ_Popup_Victory> popupVictory;
    ke::Ref<QZ_Popup_Continue> popupContinue;
    ke::Ref<QZ_Popup_Defeat> popupDefeat;
    ke::Ref<QZ_Popup_Restart> popupRestart;
    ke::Ref<QZ_Popup_Back> popupBack;
    ke::Ref<QZ_Popup_Settings> popupSettings;
    ke::Ref<QZ_Popup_RemoveAds> popupRemoveAds;
    ke::Ref<QZ_Popup_Bundle> popupSaveBundle;
    ke::Ref<QZ_FestivePass> popupFestivePass;
    ke::Ref<QZ_Popup_Daily7> popupDaily7;
    ke::Ref<KQ_SpinWheel> popupSpinWheel;
    ke::Ref<KQ_GiftCard> popupGiftCard;
    ke::Ref<QZ_Popup_SpecialLevel> popupSpecialLevel;
    ke::Ref<QZ_Popup_SpecialLevels> popupSpecialLevels;
    ke::Ref<QZ_Popup_NewFeature> popupNewFeature;
    ke::Ref<QZ_Home> _menu_Home;
    ke::Ref<QZ_SubMenu> _subMenu;
    ke::Ref<QZ_ShopManager> _shop;
    ke::Ref<ke::Camera> _camera;
    ke::Ref<View_HardLevel> _hardLevel;
    ke::Ref<View_TimerLevel> _timerLevel;

    void ShowHome();
    void ShowGame();
    // Spends one energy (none while infinite energy runs), ends the power-ups
    // and reloads the running level's scene.
    virtual void Restart();
    void Click_LeaveGame();
    void Click_Shop();
    void Click_Menu();
    // The in-game back button: asks before leaving the level.
    virtual void Click_Back();
    void Click_RoadMap();
    void Click_SpinWheel();
    void Click_Quests();

    // Announces the level's new feature; true when its popup opened.
    virtual bool ShowFeaturePopup();
    // Announces a power-up's or the quests' unlock, once per installation.
    void UnlockedResource(RESOURCE_TYPE type);
    static std::string UnlockedKey(RESOURCE_TYPE type);
    void ShowVictory();
    void ShowDefeat();
    void ShowContinue(GAMEOVER_REASON reason);

    static void Reflect(ke::TypeBuilder<QZ_Commons>& t);

protected:
    void Start() override;

private:
    void App_Lauched();
    void SpendEnergy();
    void PlayTap();
    static void PlayUnlocked();

    // The one pan that runs: a new pan replaces it, so onHome, the camera and
    // the home panel agree.
    ke::Sequence pan_;
};

}  // namespace kelvorn
