#include "game/board/QZ_InGame.h"

#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"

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
        .Field("_toast", &QZ_InGame::_toast);
}

void QZ_InGame::SetResetIcon() {
    bool noEnergy = QZ_StatsData::_Energy() <= 0;
    if (ke::GameObject* g = _resetWithAd.Get()) g->SetActive(noEnergy);
    if (ke::GameObject* g = _resetWithEnergy.Get()) g->SetActive(!noEnergy);
}

void QZ_InGame::SetPowerVisibility(bool visible) {
    for (const auto& b : {_PowerBtn_Slots, _PowerBtn_Hammer, _PowerBtn_ToolBox})
        if (QZ_PowerBtn* btn = b.Get()) btn->SetVisible(visible);
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    if (QZ_PowerBtn* freeze = _PowerBtn_FreezeTime.Get()) freeze->SetVisible(visible && lm && lm->hasTimer);
    if (ke::GameObject* reset = _resetLevel.Get()) reset->SetActive(visible);
    SetResetIcon();
}

void QZ_InGame::PowerUpOFF() {
    for (const auto& b : {_PowerBtn_Hammer, _PowerBtn_ToolBox, _PowerBtn_FreezeTime})
        if (QZ_PowerBtn* btn = b.Get()) btn->SetPower_OFF();
}

void QZ_InGame::ResumeFreezeTimer() {}

}  // namespace kelvorn
