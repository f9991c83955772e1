#include "game/board/QZ_PowerBtn.h"

#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/QZ_Global.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_PowerBtn);

void QZ_PowerBtn::Reflect(ke::TypeBuilder<QZ_PowerBtn>& t) { t.Field("_powerType", &QZ_PowerBtn::_powerType); }

void QZ_PowerBtn::SetVisible(bool v) {
    visible = v;
    gameObject()->SetActive(v);
}

void QZ_PowerBtn::SetPower_OFF() {
    if (_powerType == POWER_TYPE::EXTRA_TOOLBOX && QZ_Global::_extraToolBoxActive) {
        QZ_Global::_extraToolBoxActive = false;
        if (QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get()) tbm->SetNormalFlow();
    }
}

}  // namespace kelvorn
