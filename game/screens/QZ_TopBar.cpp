/*
 * Draws the energy and coin counters and keeps the time stamps behind the energy periods. The
 * stamps live in the time manager under two keys, one for refilling and one for infinite energy,
 * and the counters count down from those keys.
 */
#include "game/screens/QZ_TopBar.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_TopBar);

void QZ_TopBar::Reflect(ke::TypeBuilder<QZ_TopBar>& t) {
    t.Field("_energy", &QZ_TopBar::_energy).Field("_coins", &QZ_TopBar::_coins);
}

void QZ_TopBar::Start() { SetResource(); }

void QZ_TopBar::SetResource() { RedrawCounters(_energy.Get(), _coins.Get()); }

void QZ_TopBar::SetResource(RESOURCE_TYPE type) { RedrawCounters(_energy.Get(), _coins.Get(), type); }

void QZ_TopBar::StampInfinitePeriod() {
    QZ_TimeManager* tm = QZ_TimeManager::Instance();
    tm->RemoveTime(QZ_Global::EnergyRefil_Key);
    tm->SaveTime(QZ_Global::EnergyInfinite_Key);
}

void QZ_TopBar::EnergyRefilTimer() {
    QZ_TimeManager* tm = QZ_TimeManager::Instance();
    // A new stamp is written only when no time is left. A spend five minutes into a period finds
    // ten minutes remaining and keeps the old stamp, so repeated spends cannot push the refill
    // back.
    if (tm->GetTimeRemaining(QZ_Global::EnergyRefil_Key, 0, 15).Ticks() <= 0) tm->SaveTime(QZ_Global::EnergyRefil_Key);
    if (QZ_ResourseItem* e = _energy.Get()) e->StartCountdown(QZ_Global::EnergyRefil_Key, 15);
}

void QZ_TopBar::Set_AddButtons(bool visible) {
    // The choice is recorded even if a counter or its button is not set.
    addButtonsVisible = visible;
    for (QZ_ResourseItem* item : {_energy.Get(), _coins.Get()})
        if (item)
            if (ke::GameObject* b = item->_button.Get()) b->SetActive(visible);
}

void QZ_TopBar::Set_Counters(bool visible) {
    ke::CanvasGroup* group = gameObject()->GetComponent<ke::CanvasGroup>();
    // The group is added on first need, so the bar's object does not have to carry one.
    if (!group) group = gameObject()->AddComponent<ke::CanvasGroup>();
    group->alpha = visible ? 1.0f : 0.0f;
    // Transparency alone would leave the unseen buttons catching taps meant for the play area.
    group->blocksRaycasts = visible;
    group->interactable = visible;
}

void QZ_TopBar::InfiniteEnergyTimer() {
    // The stamp must come before the countdown that uses its key, and isInfinite before SetEnergy
    // so that the redraw can see it.
    StampInfinitePeriod();
    if (QZ_ResourseItem* e = _energy.Get()) {
        e->StartCountdown(QZ_Global::EnergyInfinite_Key, QZ_StatsData::_InfinityEnergy());
        e->isInfinite = true;
        e->SetEnergy();
    }
}

}  // namespace kelvorn
