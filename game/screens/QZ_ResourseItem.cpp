/*
 * Draws one currency counter and, for energy, runs the countdown of the current period. SetEnergy
 * picks the period from the saved time stamps, and EnergyTimerComplete removes those stamps when
 * it ends. RedrawCounters lets the bars holding an energy and coin pair redraw both or one.
 */
#include "game/screens/QZ_ResourseItem.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/screens/QZ_Commons.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ResourseItem);

void QZ_ResourseItem::Reflect(ke::TypeBuilder<QZ_ResourseItem>& t) {
    t.Field("_type", &QZ_ResourseItem::_type)
        .Field("_icon", &QZ_ResourseItem::_icon)
        .Field("_text", &QZ_ResourseItem::_text)
        .Field("_button", &QZ_ResourseItem::_button)
        .Field("infinityTime", &QZ_ResourseItem::infinityTime)
        .Field("_infinityIcon", &QZ_ResourseItem::_infinityIcon)
        .Field("_timer", &QZ_ResourseItem::_timer)
        .Method("Click_Add", &QZ_ResourseItem::Click_Add)
        .Method("EnergyTimerComplete", &QZ_ResourseItem::EnergyTimerComplete);
}

// Hooks the button up to the shop. The listener keeps a Ref and resolves it at each tap, so a tap
// does nothing once the counter no longer resolves.
void QZ_ResourseItem::Start() {
    ke::GameObject* go = _button.Get();
    ke::Button* b = go ? go->GetComponent<ke::Button>() : nullptr;
    if (!b) return;
    ke::Ref<QZ_ResourseItem> self(this);
    b->onClick.AddListener([self] {
        if (QZ_ResourseItem* item = self.Get()) item->Click_Add();
    });
}

// Works from the saved stamp rather than a full period, so a redraw halfway through continues the
// countdown instead of starting it over.
void QZ_ResourseItem::StartCountdown(std::string_view key, int minutes) {
    QZ_Timer* timer = _timer.Get();
    if (!timer) return;
    timer->StartTimer(QZ_TimeManager::Instance()->GetTimeRemaining(key, 0, minutes));
}

void QZ_ResourseItem::SetEnergy() {
    if (ke::Text* t = _text.Get()) t->text = fmt::format("{}", QZ_StatsData::_Energy());
    QZ_TimeManager* tm = QZ_TimeManager::Instance();
    // The infinite period is checked first and so wins when both stamps are saved. Its length in
    // minutes comes from the stats, while the refill period is fixed at 15.
    if (tm->GetSavedTime(QZ_Global::EnergyInfinite_Key)) {
        StartCountdown(QZ_Global::EnergyInfinite_Key, QZ_StatsData::_InfinityEnergy());
        isInfinite = true;
    } else if (tm->GetSavedTime(QZ_Global::EnergyRefil_Key)) {
        StartCountdown(QZ_Global::EnergyRefil_Key, 15);
    } else if (QZ_StatsData::_Energy() == QZ_Global::MAX_ENERGY) {
        // Energy is full and no period is saved, so there is nothing left to count down.
        if (QZ_Timer* timer = _timer.Get()) timer->KillTimer();
        isInfinite = false;
    }
    // The infinity icon and the number exclude each other: one is shown exactly when the other is
    // hidden.
    if (ke::GameObject* icon = _infinityIcon.Get()) icon->SetActive(isInfinite);
    if (ke::Text* t = _text.Get()) t->gameObject()->SetActive(!isInfinite);
}

void QZ_ResourseItem::SetCoins() {
    if (ke::Text* t = _text.Get()) t->text = AbbrevationUtility::AbbreviateNumber(QZ_StatsData::_Coins());
}

void QZ_ResourseItem::SetGems() {
    if (ke::Text* t = _text.Get()) t->text = AbbrevationUtility::AbbreviateNumber(QZ_StatsData::_Gems());
}

void QZ_ResourseItem::Click_Add() {
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Click_Shop();
}

void QZ_ResourseItem::EnergyTimerComplete() {
    QZ_TimeManager* tm = QZ_TimeManager::Instance();
    // Both stamps go because either period may have been the one counting; one left behind would
    // make the next SetEnergy start its countdown again.
    tm->RemoveTime(QZ_Global::EnergyRefil_Key);
    tm->RemoveTime(QZ_Global::EnergyInfinite_Key);
    QZ_StatsData::_Energy(QZ_StatsData::_Energy() + QZ_Global::MAX_ENERGY);
}

void RedrawCounters(QZ_ResourseItem* energy, QZ_ResourseItem* coins) {
    if (energy) energy->SetEnergy();
    if (coins) coins->SetCoins();
}

// Kinds other than coins and energy redraw nothing.
void RedrawCounters(QZ_ResourseItem* energy, QZ_ResourseItem* coins, RESOURCE_TYPE type) {
    if (type == RESOURCE_TYPE::COIN) {
        if (coins) coins->SetCoins();
    } else if (type == RESOURCE_TYPE::ENERGY) {
        if (energy) energy->SetEnergy();
    }
}

}  // namespace kelvorn
