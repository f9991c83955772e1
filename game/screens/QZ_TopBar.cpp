#include "game/screens/QZ_TopBar.h"

#include "game/core/QZ_Global.h"
#include "game/core/QZ_TimeManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_TopBar);

void QZ_TopBar::Reflect(ke::TypeBuilder<QZ_TopBar>& t) {
    t.Field("_energy", &QZ_TopBar::_energy).Field("_coins", &QZ_TopBar::_coins);
}

void QZ_TopBar::StampInfinitePeriod() {
    QZ_TimeManager* tm = QZ_TimeManager::Instance();
    tm->RemoveTime(QZ_Global::EnergyRefil_Key);
    tm->SaveTime(QZ_Global::EnergyInfinite_Key);
}

void QZ_TopBar::EnergyRefilTimer() {
    QZ_TimeManager* tm = QZ_TimeManager::Instance();
    if (tm->GetTimeRemaining(QZ_Global::EnergyRefil_Key, 0, 15).Ticks() <= 0) tm->SaveTime(QZ_Global::EnergyRefil_Key);
}

void QZ_TopBar::Set_AddButtons(bool visible) { addButtonsVisible = visible; }

void QZ_TopBar::InfiniteEnergyTimer() {
    StampInfinitePeriod();
    if (QZ_ResourseItem* e = _energy.Get()) {
        e->isInfinite = true;
        e->SetEnergy();
    }
}

}  // namespace kelvorn
