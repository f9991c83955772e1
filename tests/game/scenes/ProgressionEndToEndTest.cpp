// The meta-game on real data through real play: a fresh install launched,
// levels won by the automatic player from the home screen's play button;
// the quests and a power-up unlocking on the way, the roadmap's first
// milestone announced at its level and claimed through the message's button
// (its coins flying into the counter), then an earned quest claimed on the
// quest board.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/sdk/SdkSettings.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/core/BoolPrefs.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/data/QuestData.h"
#include "game/data/RoadMap_Data.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_NewFeature.h"
#include "game/screens/QZ_Popup_SpecialLevel.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_Quest_Item.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_RoadMapItem.h"
#include "game/screens/QZ_SceneManager.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

class ProgressionEndToEndTest : public test::LaunchTest {
protected:
    static QZ_Commons* Hub() { return QZ_Commons::instance.Get(); }
    bool ToastShown(const std::string& text) const {
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) return true;
        return false;
    }
    // Plays the level now loaded to its win and takes the victory's way home.
    void WinTheLoadedLevel() {
        StepSeconds(1.2f, 0.02f);
        // A new obstacle's announcement waits for its tap before play.
        if (QZ_Popup_NewFeature* p = Hub()->popupNewFeature.Get())
            if (p->gameObject()->activeSelf()) {
                p->Click_Hide();
                StepSeconds(0.6f, 0.02f);
            }
        // So does a power-up's unlock message over the board.
        Popup_Message* box = Popup_Message::instance.Get();
        if (box->_parent->activeSelf() && box->_title->text == "UNLOCKED!") {
            box->Click_Close();
            StepSeconds(0.6f, 0.02f);
        }
        const int level = QZ_StatsData::_LevelOn();
        AutoPlayResult result = PlayLoadedLevel();
        ASSERT_TRUE(result.won) << "level " << level << ": " << result.reason;
        StepSeconds(1.0f, 0.02f);
        QZ_Popup_Victory* victory = Hub()->popupVictory.Get();
        ASSERT_TRUE(victory->gameObject()->activeSelf());
        victory->Click_Continue();
        EXPECT_EQ(QZ_StatsData::_LevelOn(), level + 1);
        StepSeconds(4.0f, 0.02f);
    }
    // The offers the home screen opens on arrival are closed, as a player would.
    void PlayFromHome() {
        if (QZ_Popup_Bundle* offer = Hub()->popupSaveBundle.Get())
            if (offer->gameObject()->activeSelf()) offer->Hide();
        if (QZ_Popup_SpecialLevel* offer = Hub()->popupSpecialLevel.Get())
            if (offer->gameObject()->activeSelf()) offer->Hide();
        StepSeconds(0.6f, 0.02f);
        Hub()->_menu_Home->Click_Play();
        WinTheLoadedLevel();
    }
};

TEST_F(ProgressionEndToEndTest, LevelsWonFromLaunchUnlockQuestsAndPayAMilestoneAndAQuestOnce) {
    const RoadMap_Item first = RoadMap_Data::Load().rewardItems.at(0);
    ASSERT_EQ(first.type, RESOURCE_TYPE::COIN);
    StartGame();
    StepSeconds(0.3f, 0.02f);
    // A first run online starts level 1 by itself.
    WinTheLoadedLevel();
    while (QZ_StatsData::_LevelOn() < first.endLevel) {
        if (::testing::Test::HasFatalFailure()) return;
        PlayFromHome();
    }
    if (::testing::Test::HasFatalFailure()) return;
    // On the way the quests opened at their level, and the extra slots at theirs.
    EXPECT_TRUE(BoolPrefs::GetBool(QZ_Commons::UnlockedKey(RESOURCE_TYPE::QUEST)));
    EXPECT_TRUE(BoolPrefs::GetBool(QZ_Commons::UnlockedKey(RESOURCE_TYPE::SLOTS)));

    // The milestone's level: its message waits, the roadmap button's dot is lit.
    Popup_Message* box = Popup_Message::instance.Get();
    EXPECT_EQ(box->_title->text, "Reward Available");
    EXPECT_EQ(box->_message->text, fmt::format("Progress Reward Available COIN : {}", first.value));
    QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get();
    ASSERT_TRUE(roadmap);
    ASSERT_TRUE(roadmap->_indicator);
    EXPECT_TRUE(roadmap->_indicator->activeSelf());

    // Its button opens the roadmap, which pays a second later; the coins count on landing.
    const int coins = QZ_StatsData::_Coins();
    box->Click_Action();
    StepSeconds(1.2f, 0.02f);
    EXPECT_TRUE(roadmap->_parent->activeSelf());
    EXPECT_FALSE(roadmap->_indicator->activeSelf());
    EXPECT_TRUE(QZ_StatsData::GetRoadMapStatus(first.startLevel, first.endLevel));
    EXPECT_TRUE(ToastShown(fmt::format("Earned {} COIN", first.value)));
    StepSeconds(4.0f, 0.02f);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + first.value);
    EXPECT_TRUE(roadmap->_roadMapList.at(0)->_checkBox->activeSelf());

    // Closed and opened again on the same level: nothing more.
    roadmap->Hide();
    Hub()->Click_RoadMap();
    StepSeconds(5.0f, 0.02f);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + first.value);
    roadmap->Hide();

    // The levels won since the quests opened earned "win levels": claimed on
    // the board, it pays once.
    ASSERT_TRUE(QZ_QuestManager::_dataSet);
    const QuestData& set = *QZ_QuestManager::_dataSet;
    const Quest_Item* wins = nullptr;
    for (const Quest_Item& q : set.questItems)
        if (q.task._type == QUEST_TYPE::WIN_LEVELS) wins = &q;
    ASSERT_TRUE(wins);
    ASSERT_EQ(wins->reward._type, RESOURCE_TYPE::HAMMER);
    for (int guard = 0; guard < 10 && QZ_QuestManager::GetQuest_Status(set.id, wins->id) != static_cast<int>(QUEST_STATUS::EARNED); ++guard) {
        PlayFromHome();
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(QZ_QuestManager::GetQuest_Status(set.id, wins->id), static_cast<int>(QUEST_STATUS::EARNED));
    Hub()->Click_Quests();
    StepSeconds(1.0f, 0.02f);
    QZ_QuestManager* quests = QZ_QuestManager::instance.Get();
    ASSERT_TRUE(quests);
    QZ_Quest_Item* row = quests->RowOf(wins->id);
    ASSERT_TRUE(row);
    const int hammers = QZ_StatsData::_HammerOnGlass();
    row->Click_Claim();
    row->Click_Claim();
    StepSeconds(1.0f, 0.02f);
    EXPECT_EQ(QZ_StatsData::_HammerOnGlass(), hammers + wins->reward._value);
    EXPECT_EQ(QZ_QuestManager::GetQuest_Status(set.id, wins->id), static_cast<int>(QUEST_STATUS::CLAIMED));
}

}  // namespace
}  // namespace kelvorn

