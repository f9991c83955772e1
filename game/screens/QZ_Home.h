#pragma once
// The home screen: the play buttons of the three lines of levels, the level
// path, the remove-ads and seven-day-reward buttons, the offline indicator,
// and the one routine every start of a level from the home side goes through.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace kelvorn {

class QZ_Home : public ke::Component {
public:
    ke::Ref<ke::GameObject> btn_removeAds1;
    ke::Ref<ke::GameObject> btn_daily;
    ke::Ref<ke::RectTransform> _rect_btnPlay;
    ke::Ref<ke::Text> _textPlay;
    ke::Ref<ke::GameObject> _indicator_disconnected;
    ke::Ref<ke::Button> btnSaveBundle;
    ke::Ref<ke::Button> btnStarterBundle;
    ke::Ref<ke::Button> btnBasicBundle;
    // The festive pass, a one-time bundle: shown until it is owned.
    ke::Ref<ke::Button> btnChristmasBundle;

    void Show();
    void Hide();
    void SetUI();
    // The coins won since the last visit fly into the coin counter.
    void FlyInBankedCoins();
    void SetWifiIndicator();
    void Click_Play();
    void Click_PlayWooden();
    void Click_PlaySpcecial();
    void Unified_LoadGame(const std::string& levelPath, const std::string& sceneName);
    void Click_Special();
    void Click_RemoveAds();
    void Click_Daily7();
    void CheckSaveBundle();
    void Click_SaleBundle();
    void Click_StarterBundle();
    void Click_SaveBundle();
    void Click_ChristmasBundle();

    static void Reflect(ke::TypeBuilder<QZ_Home>& t);

protected:
    void Start() override;

private:
    // The panel's one slide: Show and Hide replace each other's.
    ke::Sequence slide_;
    // Hidden or on its way out: a start is under way.
    bool leaving_ = false;
};

}  // namespace kelvorn
