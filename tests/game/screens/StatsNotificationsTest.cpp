/*
 * Checks that writes to the stats store reach the energy and coin displays, the reward roadmap,
 * the quests and the ads volume, and that the writes stand when none of these is registered.
 * Recording subclasses append a line to one shared log at each call, and a table of writes with
 * their expected lines drives two of the tests. The log is cleared before each write, but stored
 * stats carry over from case to case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/scenes/StatsNotifications.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

std::vector<std::string> g_calls;

class RecordingItem : public QZ_ResourseItem {
public:
    std::string tag;
    // Reads the stat during the call, so the log shows what the store held at that moment and not
    // merely that a call came.
    void SetEnergy() override { g_calls.push_back(tag + ".SetEnergy(" + std::to_string(QZ_StatsData::_Energy()) + ")"); }
    void SetCoins() override { g_calls.push_back(tag + ".SetCoins(" + std::to_string(QZ_StatsData::_Coins()) + ")"); }
};
class RecordingRoadmap : public QZ_RewardRoadmap {
public:
    std::optional<RoadMap_Item> GetCurrentReward(int level) override {
        g_calls.push_back("roadmap(" + std::to_string(level) + ")");
        return std::nullopt;
    }
};
class RecordingQuests : public QZ_QuestManager {
public:
    void UpdateProgress(QUEST_TYPE t, int amount, bool isOverride, COLOR_TYPE c) override {
        g_calls.push_back(std::string("quest(") + std::string(ToString(t)) + "," + std::to_string(amount) + "," +
                          (isOverride ? "set" : "add") + "," + std::string(ToString(c)) + ")");
    }
};
class RecordingAds : public QZ_AdsManager {
public:
    // Logged as a whole percentage, 0.5 as 50. The cast drops any fraction.
    void SetVolume(float v) override { g_calls.push_back("ads(" + std::to_string(static_cast<int>(v * 100)) + ")"); }
};

class StatsNotificationsTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The log is global and outlives each fixture, so lines from an earlier test would
        // otherwise remain.
        g_calls.clear();
        engine->UseManualClock();
        // As the game host binds them at every launch.
        BindStatsNotifications();
    }
    // Kept out of SetUp so that a test can run without receivers. Both displays share one class,
    // and only the tag tells them apart in the log.
    void Register() {
        auto* go = ke::GameObject::Create("hub");
        auto* energy = go->AddComponent<RecordingItem>();
        energy->tag = "energy";
        auto* coins = go->AddComponent<RecordingItem>();
        coins->tag = "coins";
        auto* bar = go->AddComponent<QZ_TopBar>();
        bar->_energy = energy;
        bar->_coins = coins;
        QZ_RewardRoadmap::instance = go->AddComponent<RecordingRoadmap>();
        QZ_QuestManager::instance = go->AddComponent<RecordingQuests>();
        QZ_AdsManager::instance = go->AddComponent<RecordingAds>();
    }
};

// The write is a plain function pointer, so its lambda cannot capture anything. The expected lines
// are the whole log, so an extra call or another order fails.
struct NotifyCase {
    const char* name;
    void (*write)();
    std::vector<std::string> withReceivers;
};

// Energy 12 is logged as 5 because the store caps it. The infinite case starts from 0 and logs 0,
// then 5, so the first notice comes before the refill. Cases that need a starting value clear the
// log after setting it, so only the last setter is judged.
const NotifyCase kCases[] = {
    {"energy", [] { QZ_StatsData::_Energy(12); }, {"energy.SetEnergy(5)"}},
    {"coins", [] { QZ_StatsData::_Coins(300); }, {"coins.SetCoins(300)"}},
    {"level", [] { QZ_StatsData::_LevelOn(4); }, {"roadmap(4)"}},
    {"sfx", [] { QZ_StatsData::_SfxVolume(0.5f); }, {"ads(50)"}},
    {"streak", [] { QZ_StatsData::_LevelOn(3); g_calls.clear(); QZ_StatsData::_Win_Streak(4); },
     {"quest(REACH_STREAK,4,set,Aqua)"}},
    {"infinite", [] { QZ_StatsData::_Energy(0); g_calls.clear(); QZ_StatsData::_InfinityEnergy(30); },
     {"energy.SetEnergy(0)", "energy.SetEnergy(5)"}},
};

TEST_F(StatsNotificationsTest, SettersNotifyRegisteredReceiversInOrder) {
    Register();
    for (const auto& c : kCases) {
        g_calls.clear();
        c.write();
        EXPECT_EQ(g_calls, c.withReceivers) << c.name;
    }
}

TEST_F(StatsNotificationsTest, WithoutReceiversTheStoreWritesStillHappen) {
    for (const auto& c : kCases) {
        g_calls.clear();
        c.write();
        EXPECT_TRUE(g_calls.empty()) << c.name;
    }
    // The last case sets energy to 0 before its grant, so this 5 comes from the grant and not from
    // the capped 12 of the first case.
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
    EXPECT_EQ(QZ_StatsData::_Coins(), 300);
    EXPECT_EQ(QZ_StatsData::_Win_Streak(), 4);
    // An infinite-energy grant with no bar registered keeps its stamps.
    EXPECT_EQ(QZ_StatsData::_InfinityEnergy(), 30);
    EXPECT_TRUE(ke::Prefs::HasKey(QZ_Global::EnergyInfinite_Key));
    EXPECT_FALSE(ke::Prefs::HasKey(QZ_Global::EnergyRefil_Key));
}

TEST_F(StatsNotificationsTest, InfiniteGrantDropsTheRefillPeriod) {
    Register();
    // Saved first, so that the key's absence below proves the grant removed it. Energy 2 likewise
    // makes the final 5 a visible refill.
    QZ_TimeManager::Instance()->SaveTime(QZ_Global::EnergyRefil_Key);
    QZ_StatsData::_Energy(2);
    QZ_StatsData::_InfinityEnergy(30);
    EXPECT_FALSE(ke::Prefs::HasKey(QZ_Global::EnergyRefil_Key));
    EXPECT_TRUE(ke::Prefs::HasKey(QZ_Global::EnergyInfinite_Key));
    EXPECT_TRUE(QZ_TopBar::instance->_energy->isInfinite);
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);
}

}  // namespace
}  // namespace kelvorn
