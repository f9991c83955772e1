/*
 * Runs the HUD of a level: its slide in and out, the power-up buttons, the restart button and the
 * level label. Start fills the label and calls Show, whose slide ends by starting the level checks
 * in QZ_GameManager, so on this path the level begins after the HUD has arrived.
 */
#include "game/board/QZ_InGame.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/View_HardLevel.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Timer.h"
#include "game/core/QZ_Toast.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Restart.h"
#include "game/services/Ads_Rewarded.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_InGame);

void QZ_InGame::Reflect(ke::TypeBuilder<QZ_InGame>& t) {
    t.Field("_PowerBtn_Slots", &QZ_InGame::_PowerBtn_Slots)
        .Field("_PowerBtn_Hammer", &QZ_InGame::_PowerBtn_Hammer)
        .Field("_PowerBtn_ToolBox", &QZ_InGame::_PowerBtn_ToolBox)
        .Field("_PowerBtn_FreezeTime", &QZ_InGame::_PowerBtn_FreezeTime)
        .Field("_resetLevel", &QZ_InGame::_resetLevel)
        .Field("_resetWithEnergy", &QZ_InGame::_resetWithEnergy)
        .Field("_resetWithAd", &QZ_InGame::_resetWithAd)
        .Field("_hardIndicator", &QZ_InGame::_hardIndicator)
        .Field("_toast", &QZ_InGame::_toast)
        .Field("_levelText", &QZ_InGame::_levelText)
        .Method("Click_Restart", &QZ_InGame::Click_Restart)
        .Method("Click_Back", &QZ_InGame::Click_Back)
        .Method("Click_HardIndicator", &QZ_InGame::Click_HardIndicator);
}

void QZ_InGame::Start() {
    if (ke::Text* label = _levelText.Get()) label->text = fmt::format("Level {}", QZ_StatsData::_LevelOn());
    SetResetIcon();
    if (ke::GameObject* mark = _hardIndicator.Get()) mark->SetActive(false);
    Show();
}

void QZ_InGame::Show() {
    gameObject()->SetActive(true);
    // Whole-pixel centre: a width of 1081 gives 540, not 540.5.
    float centre = static_cast<float>(static_cast<int>(ke::Application::ScreenSize().x) / 2);
    ke::DOMoveX(transform(), centre, kSlideSeconds).SetEase(ke::Ease::InOutCirc).OnComplete([] {
        // Each completed Show ends here, but Checks_Part1 acts once per load, so showing the HUD
        // again does not restart the level.
        if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->Checks_Part1();
    });
}

void QZ_InGame::Hide() {
    ke::Ref<ke::GameObject> self(gameObject());
    // Twice the screen width is the target, 2160 for a width of 1080. The object is switched off
    // after the slide, as doing so earlier would hide the motion.
    ke::DOMoveX(transform(), ke::Application::ScreenSize().x * 2, kSlideSeconds).SetEase(ke::Ease::InOutCirc).OnComplete([self] {
        if (ke::GameObject* go = self.Get()) go->SetActive(false);
    });
}

// Follows the same test as Click_Restart, so the icon matches what a tap will do: the ad at zero
// energy or below, otherwise the energy icon.
void QZ_InGame::SetResetIcon() {
    bool noEnergy = QZ_StatsData::_Energy() <= 0;
    if (ke::GameObject* g = _resetWithAd.Get()) g->SetActive(noEnergy);
    if (ke::GameObject* g = _resetWithEnergy.Get()) g->SetActive(!noEnergy);
}

void QZ_InGame::SetPowerVisibility(bool visible) {
    for (const auto& b : {_PowerBtn_Slots, _PowerBtn_Hammer, _PowerBtn_ToolBox})
        if (QZ_PowerBtn* btn = b.Get()) btn->SetVisible(visible);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    // This button needs a level countdown as well, so it stays hidden on untimed levels even when
    // the others show.
    if (QZ_PowerBtn* freeze = _PowerBtn_FreezeTime.Get()) freeze->SetVisible(visible && lm && lm->hasTimer);
    if (ke::GameObject* reset = _resetLevel.Get()) reset->SetActive(visible);
    SetResetIcon();
}

void QZ_InGame::PowerUpOFF() {
    // _PowerBtn_Slots is not switched off here, though SetPowerVisibility does cover it.
    for (const auto& b : {_PowerBtn_Hammer, _PowerBtn_ToolBox, _PowerBtn_FreezeTime})
        if (QZ_PowerBtn* btn = b.Get()) btn->SetPower_OFF();
}

void QZ_InGame::Click_Restart() {
    // Without energy, the restart waits for a completed rewarded ad; with energy, the popup opens
    // and nothing restarts yet.
    if (QZ_StatsData::_Energy() <= 0) {
        if (QZ_AdsManager* manager = QZ_AdsManager::instance.Get())
            if (Ads_Rewarded* ads = manager->_rewarded.Get())
                ads->ShowRewarded([](AD_STATUS status) {
                    // Closed early or failed: no restart.
                    if (status != AD_STATUS::COMPLETED) return;
                    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Restart();
                });
    } else if (QZ_Commons* hub = QZ_Commons::instance.Get()) {
        if (QZ_Popup_Restart* popup = hub->popupRestart.Get()) popup->Show();
    }
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_buttonTap, nullptr, 0.2f);
}

void QZ_InGame::Click_Back() {
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Click_Back();
}

void QZ_InGame::Click_HardIndicator() {
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (View_HardLevel* view = hub->_hardLevel.Get()) view->ShowView();
}

// Continueed_Playing calls this when a freeze was active at the loss. The countdown is reached
// through the freeze button, so without that button or its timer nothing resumes.
void QZ_InGame::ResumeFreezeTimer() {
    if (QZ_PowerBtn* freeze = _PowerBtn_FreezeTime.Get())
        if (QZ_Timer* countdown = freeze->_timer.Get()) countdown->ResumeTimer();
}

}  // namespace kelvorn
