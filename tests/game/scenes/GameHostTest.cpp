// The game host as every executable builds it, with the player-state
// notifications bound to whatever receivers are registered, and the home
// scene's hub with its popups and quest manager, stand-ins where a test asks
// for them.
#include <gtest/gtest.h>

#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

class WatchedQuests : public QZ_QuestManager {
public:
    void UpdateProgress(QUEST_TYPE type, int amount, bool isOverride, COLOR_TYPE) override {
        if (type == QUEST_TYPE::REACH_STREAK && isOverride) streak = amount;
    }
    int streak = -1;
};

class WatchedVictory : public QZ_Popup_Victory {};

class WatchedRoadmap : public QZ_RewardRoadmap {
public:
    std::optional<RoadMap_Item> GetCurrentReward(int level) override {
        lastLevel = level;
        return std::nullopt;
    }
    int lastLevel = 0;
};

class GameHostTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine->UseManualClock();
    }
};

TEST_F(GameHostTest, TheHubReachesTheLevelEndPopupsAndTheQuests) {
    BuildGameHost();
    BuildHub();
    ke::test::StepFrames(1);
    QZ_Commons* hub = QZ_Commons::instance.Get();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->popupVictory && hub->popupContinue && hub->popupDefeat);
    EXPECT_TRUE(QZ_QuestManager::instance);
    hub->ShowContinue(GAMEOVER_REASON::NoSlotsLeft);
    EXPECT_EQ(hub->popupContinue->shownCount, 1);
    EXPECT_EQ(hub->popupContinue->_reason, GAMEOVER_REASON::NoSlotsLeft);
}

TEST_F(GameHostTest, AStandInTakesTheGameComponentsPlaceAndRegistration) {
    StandIns standIns;
    standIns.Use<QZ_QuestManager, WatchedQuests>().Use<QZ_Popup_Victory, WatchedVictory>();
    BuildGameHost();
    BuildHub(standIns);
    ke::test::StepFrames(1);
    auto* quests = dynamic_cast<WatchedQuests*>(QZ_QuestManager::instance.Get());
    ASSERT_TRUE(quests);
    EXPECT_TRUE(dynamic_cast<WatchedVictory*>(QZ_Commons::instance->popupVictory.Get()));
    // What it is not given stays the game's own.
    EXPECT_EQ(typeid(*QZ_Commons::instance->popupDefeat.Get()), typeid(QZ_Popup_Defeat));
    // And the host's notifications reach it as the registered quest manager.
    QZ_StatsData::_LevelOn(3);
    QZ_StatsData::_Win_Streak(4);
    EXPECT_EQ(quests->streak, 4);
}

TEST_F(GameHostTest, NotificationsReachReceiversThatComeLater) {
    BuildGameHost();
    ke::test::StepFrames(1);
    QZ_StatsData::_LevelOn(4);  // no roadmap yet: nobody hears, nothing breaks
    auto* roadmap = ke::GameObject::Create("Roadmap")->AddComponent<WatchedRoadmap>();
    QZ_StatsData::_LevelOn(5);
    EXPECT_EQ(roadmap->lastLevel, 5);
}

}  // namespace
}  // namespace kelvorn
