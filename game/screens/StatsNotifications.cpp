// Who hears about a player-state write: the setters call these after the
// store write, and each reaches a registered component only when one is
// registered (a notification never creates one).
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/QZ_AdsManager.h"

namespace kelvorn {
namespace {

bool Wire() {
    auto& h = QZ_StatsData::hooks;
    h.energySet = [](int) {
        if (QZ_TopBar* bar = QZ_TopBar::instance.Get())
            if (QZ_ResourseItem* e = bar->_energy.Get()) e->SetEnergy();
    };
    h.infinityEnergySet = [](int) {
        if (QZ_TopBar* bar = QZ_TopBar::instance.Get()) {
            bar->InfiniteEnergyTimer();
        } else {
            // No bar to show it, but the grant itself must not be lost.
            QZ_TopBar::StampInfinitePeriod();
        }
    };
    h.coinsSet = [](int) {
        if (QZ_TopBar* bar = QZ_TopBar::instance.Get())
            if (QZ_ResourseItem* c = bar->_coins.Get()) c->SetCoins();
    };
    h.levelOnSet = [](int level) {
        if (QZ_RewardRoadmap* r = QZ_RewardRoadmap::instance.Get()) r->GetCurrentReward(level);
    };
    h.sfxVolumeSet = [](float v) {
        if (QZ_AdsManager* a = QZ_AdsManager::instance.Get()) a->SetVolume(v);
    };
    h.winStreakSet = [](int v) {
        if (QZ_QuestManager* q = QZ_QuestManager::instance.Get())
            q->UpdateProgress(QUEST_TYPE::REACH_STREAK, v, true, COLOR_TYPE::Aqua);
    };
    return true;
}

[[maybe_unused]] const bool kWired = Wire();

}  // namespace
}  // namespace kelvorn
