/*
 * Forwards changes of the player's state to the top bar, the roadmap, the ads manager and the
 * quests. No listener keeps a pointer: each looks its receiver up when the event fires, so a
 * receiver that was replaced by a scene change is still found. The listeners capture nothing and
 * stay valid after this function returns.
 */
#include "game/scenes/StatsNotifications.h"

#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {

void BindStatsNotifications() {
    QZ_StatsData::Events* events = QZ_StatsData::LiveEvents();
    if (!events) return;
    // The new value is ignored here, as it is for coins; the item is only told to refresh itself.
    events->energySet.AddListener([](int) {
        if (QZ_TopBar* bar = QZ_TopBar::instance.Get())
            if (QZ_ResourseItem* e = bar->_energy.Get()) e->SetEnergy();
    });
    events->infinityEnergySet.AddListener([](int) {
        if (QZ_TopBar* bar = QZ_TopBar::instance.Get()) {
            bar->InfiniteEnergyTimer();
        } else {
            // No bar to show it, but the grant itself must not be lost.
            QZ_TopBar::StampInfinitePeriod();
        }
    });
    events->coinsSet.AddListener([](int) {
        if (QZ_TopBar* bar = QZ_TopBar::instance.Get())
            if (QZ_ResourseItem* c = bar->_coins.Get()) c->SetCoins();
    });
    events->levelOnSet.AddListener([](int level) {
        if (QZ_RewardRoadmap* r = QZ_RewardRoadmap::instance.Get()) r->GetCurrentReward(level);
    });
    events->sfxVolumeSet.AddListener([](float v) {
        if (QZ_AdsManager* a = QZ_AdsManager::instance.Get()) a->SetVolume(v);
    });
    // The streak itself is passed on as the progress value, not the change since the last write.
    events->winStreakSet.AddListener([](int v) {
        if (QZ_QuestManager* q = QZ_QuestManager::instance.Get())
            q->UpdateProgress(QUEST_TYPE::REACH_STREAK, v, true, COLOR_TYPE::Aqua);
    });
}

}  // namespace kelvorn
