// The unlocks players are told of: the new-feature popup that holds a level's
// start until it is tapped away, and the padlocks over the power-ups and the
// quests that announce their unlock once per installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/resources/Config.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/render/Sprite.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/BoolPrefs.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/data/FeatureData.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_FeatureProgress.h"
#include "game/screens/QZ_Popup_NewFeature.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_UnlockAt.h"
#include "game/services/ConnectionChecker.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

std::map<QUEST_TYPE, int> g_quests;

class CountingQuests : public QZ_QuestManager {
public:
    void UpdateProgress(QUEST_TYPE type, int amount, bool, COLOR_TYPE) override { g_quests[type] += amount; }
};

class FeatureUnlocksTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        standIns.Use<QZ_QuestManager, CountingQuests>();
        g_quests.clear();
        BoardTest::SetUp();
        for (int n : {9, 10, 11, 12}) WriteLevel(n, ke::test::NineScrewLevel());
    }
    QZ_GameManager* Gm() const { return QZ_GameManager::instance.Get(); }
    QZ_Commons* Hub() const { return QZ_Commons::instance.Get(); }
    QZ_Popup_NewFeature* Popup() const { return Hub()->popupNewFeature.Get(); }
    int Plays(const char* clip) const {
        const auto& played = ke::Audio::Device().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ke::PlayedSound& p) { return p.clip == clip; }));
    }
    // The toasts up with that text, by colour.
    std::vector<TOAST_COLOR> Toasts(const std::string& text) const {
        std::vector<TOAST_COLOR> found;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) found.push_back(t->_color);
        return found;
    }
    // ICE, the catalogue's feature at level 10, is announced on the level after
    // it by a popup or by its toast alone.
    FeatureItem UseIceAt10(bool hasPopup) {
        auto data = std::make_shared<FeatureData>();
        FeatureItem shutter;
        shutter._cover = SCREW_COVER::SHUTTER;
        shutter.at_Level = 5;
        data->featureItems.push_back(shutter);
        FeatureItem ice;
        ice._cover = SCREW_COVER::ICE;
        ice.at_Level = 10;
        ice.hasPopup = hasPopup;
        ice.icon_Feature = ke::DefaultSprites().Get("ice");
        ice.text_info = "Tap the screws around the ice to break it.";
        ice.text_tutorial = "Break the ice!";
        data->featureItems.push_back(ice);
        QZ_AssetsManager::instance->featureData.asset = data;
        return ice;
    }
    QZ_UnlockAt* AddPadlock(RESOURCE_TYPE type, int level) {
        ke::GameObject* go = ke::GameObject::CreateUI("Padlock");
        ke::GameObject* label = ke::GameObject::CreateUI("Level");
        label->transform()->SetParent(go->transform());
        auto* lock = go->AddComponent<QZ_UnlockAt>();
        lock->_type = type;
        lock->unlockLevel = level;
        lock->_levelText = label->AddComponent<ke::Text>();
        return lock;
    }
    void SetOnline(bool online) { ConnectionChecker::instance->isConnected = online; }
};

TEST_F(FeatureUnlocksTest, TheNewFeaturePopupHoldsTheLevelStartUntilItsTap) {
    const FeatureItem ice = UseIceAt10(true);
    // The power-ups' unlocks, due by this level, were announced before.
    for (RESOURCE_TYPE t : {RESOURCE_TYPE::SLOTS, RESOURCE_TYPE::HAMMER, RESOURCE_TYPE::TOOLBOX})
        BoolPrefs::SetBool(QZ_Commons::UnlockedKey(t), true);
    const int unlockedSounds = Plays("sfx_unlocked");
    LoadLevel(11);
    QZ_Popup_NewFeature* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->_iconFeature->sprite, ice.icon_Feature);
    EXPECT_EQ(popup->_textInfo->text, ice.text_info);
    EXPECT_EQ(Plays("sfx_unlocked"), unlockedSounds + 1);
    EXPECT_EQ(Toasts("Break the ice!").size(), 1u);
    EXPECT_FALSE(Gm()->LevelStarted());

    const int taps = Plays("sfx_buttonTap");
    popup->Click_Hide();
    EXPECT_TRUE(Gm()->LevelStarted());
    EXPECT_FALSE(popup->IsOpen());
    // Its close makes no tap sound: the unlock effect was the popup's sound.
    EXPECT_EQ(Plays("sfx_buttonTap"), taps);
    StepSeconds(1.0f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(FeatureUnlocksTest, AFeatureWithoutPopupShowsOnlyItsToastAndTheLevelStartsAtOnce) {
    UseIceAt10(false);
    LoadLevel(11);
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_TRUE(Gm()->LevelStarted());
    EXPECT_EQ(Toasts("Break the ice!").size(), 1u);
    EXPECT_FALSE(Hub()->ShowFeaturePopup());
}

TEST_F(FeatureUnlocksTest, TheLastFeatureIsAnnouncedOnTheLevelAfterItOnly) {
    UseIceAt10(true);
    struct Case {
        int level;
        bool announced;
    } cases[] = {{9, false}, {10, false}, {11, true}, {12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LoadLevel(c.level);
        EXPECT_EQ(Popup()->IsOpen(), c.announced);
        EXPECT_EQ(Gm()->LevelStarted(), !c.announced);
        if (c.announced) Popup()->Click_Hide();
        UnloadLevel();
    }
}

TEST_F(FeatureUnlocksTest, WhileTheHomeViewShowsTheAnnouncementWaitsForThePan) {
    UseIceAt10(true);
    Hub()->onHome = true;
    LoadLevel(11);
    EXPECT_TRUE(Hub()->isFeaturePending);
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_TRUE(Toasts("Break the ice!").empty());
    // The held-back call let the level start; the popup follows the pan and its tap only closes it.
    EXPECT_TRUE(Gm()->LevelStarted());
    Hub()->ShowGame();
    StepSeconds(1.5f);
    EXPECT_FALSE(Hub()->isFeaturePending);
    EXPECT_TRUE(Popup()->IsOpen());
    EXPECT_EQ(Toasts("Break the ice!").size(), 1u);
    Popup()->Click_Hide();
    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_TRUE(Gm()->LevelStarted());
}

TEST_F(FeatureUnlocksTest, EachResourceUnlockIsAnnouncedOncePerInstallation) {
    struct Case {
        RESOURCE_TYPE type;
        const char* text;  // message box text, or the toast's for the quests
        const char* button;
        int boosterQuests;
    } cases[] = {
        {RESOURCE_TYPE::SLOTS, "Extra Buffer Slots Power Up Unlocked, Add more buffer slots.", "NICE", 1},
        {RESOURCE_TYPE::HAMMER, "Hammer Power Up Unlocked. When Stuck, Break the Glass.", "COOL", 0},
        {RESOURCE_TYPE::TOOLBOX, "Extra ToolBox Power Up Unlocked, Activate two Toolbox at a time", "WOW", 0},
        {RESOURCE_TYPE::QUEST, "Quests Unlocked!", nullptr, 0},
    };
    Popup_Message* box = Popup_Message::instance.Get();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_quests.clear();
        box->_title->text.clear();
        const std::string key = "Unlkd_" + ToString(c.type);
        EXPECT_FALSE(BoolPrefs::GetBool(key));
        const int sounds = Plays("sfx_unlocked");
        Hub()->UnlockedResource(c.type);
        EXPECT_TRUE(BoolPrefs::GetBool(key));
        EXPECT_EQ(Plays("sfx_unlocked"), sounds + 1);
        if (c.button) {
            EXPECT_EQ(box->_title->text, "UNLOCKED!");
            EXPECT_EQ(box->_message->text, c.text);
            EXPECT_EQ(box->_button->text, c.button);
            EXPECT_EQ(box->_action, MESSAGE_ACTIONS::NONE);
        } else {
            EXPECT_EQ(box->_title->text, "");
            EXPECT_EQ(Toasts(c.text), std::vector<TOAST_COLOR>{TOAST_COLOR::YELLOW});
        }
        EXPECT_EQ(g_quests[QUEST_TYPE::UNLOCK_BOOSTER], c.boosterQuests);
        // A second time: nothing at all.
        box->_title->text.clear();
        Hub()->UnlockedResource(c.type);
        EXPECT_EQ(Plays("sfx_unlocked"), sounds + 1);
        EXPECT_EQ(box->_title->text, "");
        EXPECT_EQ(g_quests[QUEST_TYPE::UNLOCK_BOOSTER], c.boosterQuests);
        EXPECT_LE(Toasts("Quests Unlocked!").size(), 1u);
    }
    // Any other kind only sets its flag.
    const int sounds = Plays("sfx_unlocked");
    Hub()->UnlockedResource(RESOURCE_TYPE::SPIN_WHEEL);
    EXPECT_TRUE(BoolPrefs::GetBool("Unlkd_SPIN_WHEEL"));
    EXPECT_EQ(Plays("sfx_unlocked"), sounds);
}

TEST_F(FeatureUnlocksTest, APadlockOpensAtItsLevelWhenOnlineAndNotOverAnEndedLevel) {
    struct Case {
        const char* name;
        RESOURCE_TYPE type;
        int unlockLevel;
        bool online, gameOver;
        bool opens;
    } cases[] = {
        {"below its level", RESOURCE_TYPE::HAMMER, 11, true, false, false},
        {"at its level", RESOURCE_TYPE::HAMMER, 10, true, false, true},
        {"above its level", RESOURCE_TYPE::SLOTS, 4, true, false, true},
        {"offline", RESOURCE_TYPE::TOOLBOX, 4, false, false, false},
        {"power-up over an ended level", RESOURCE_TYPE::TOOLBOX, 4, true, true, false},
        {"quests over an ended level", RESOURCE_TYPE::QUEST, 4, true, true, true},
    };
    LoadLevel(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoolPrefs::SetBool(QZ_Commons::UnlockedKey(c.type), false);
        SetOnline(c.online);
        Gm()->isGameOver = c.gameOver;
        ke::Ref<QZ_UnlockAt> lock = AddPadlock(c.type, c.unlockLevel);
        ke::test::StepFrames(3);
        EXPECT_EQ(lock.Get() == nullptr, c.opens);
        EXPECT_EQ(BoolPrefs::GetBool(QZ_Commons::UnlockedKey(c.type)), c.opens);
        if (!c.opens) {
            // It opens at the first frame that passes both gates.
            SetOnline(true);
            Gm()->isGameOver = false;
            QZ_StatsData::_LevelOn(std::max(10, c.unlockLevel));
            ke::test::StepFrames(1);
            EXPECT_EQ(lock.Get(), nullptr);
            QZ_StatsData::_LevelOn(10);
        }
        if (Popup_Message* box = Popup_Message::instance.Get()) box->Hide();
    }
}

TEST_F(FeatureUnlocksTest, AnAnnouncedUnlockStillRemovesEveryPadlockOfItsKind) {
    LoadLevel(10);
    SetOnline(true);
    Hub()->UnlockedResource(RESOURCE_TYPE::HAMMER);
    Popup_Message::instance->_title->text.clear();
    ke::Ref<QZ_UnlockAt> lock = AddPadlock(RESOURCE_TYPE::HAMMER, 10);
    ke::test::StepFrames(2);
    EXPECT_EQ(lock.Get(), nullptr);
    EXPECT_EQ(Popup_Message::instance->_title->text, "");
}

TEST_F(FeatureUnlocksTest, TheQuestPadlockOpensAtLevelThreeWhateverItSays) {
    LoadLevel(9);
    SetOnline(false);
    QZ_UnlockAt* lock = AddPadlock(RESOURCE_TYPE::QUEST, 7);
    QZ_UnlockAt* hammer = AddPadlock(RESOURCE_TYPE::HAMMER, 12);
    ke::test::StepFrames(1);
    EXPECT_EQ(lock->unlockLevel, 3);
    EXPECT_EQ(lock->_levelText->text, "LVL 3");
    EXPECT_EQ(hammer->_levelText->text, "LVL 12");
    hammer->Click_Capture();
    EXPECT_EQ(Toasts("Unlocks at level 12"), std::vector<TOAST_COLOR>{TOAST_COLOR::GREY});
}

TEST_F(FeatureUnlocksTest, TheHudPadlocksThePowerUpsUntilTheirConfiguredLevels) {
    // The gates stay off the levels that announce a new feature (6, 11, ...),
    // so an unlock message never meets the new-feature popup in normal play.
    struct Gate {
        RESOURCE_TYPE type;
        int level;
    } gates[] = {{RESOURCE_TYPE::SLOTS, 4}, {RESOURCE_TYPE::HAMMER, 7}, {RESOURCE_TYPE::TOOLBOX, 8}};
    SetOnline(true);
    WriteLevel(5, ke::test::NineScrewLevel());
    LoadLevel(5);
    auto padlock = [](RESOURCE_TYPE type) -> QZ_UnlockAt* {
        for (QZ_UnlockAt* lock : ke::Engine::Current().FindObjectsOfType<QZ_UnlockAt>(true))
            if (lock->_type == type) return lock;
        return nullptr;
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(ToString(g.type));
        QZ_UnlockAt* lock = padlock(g.type);
        EXPECT_EQ(lock == nullptr, g.level <= 5);
        EXPECT_EQ(BoolPrefs::GetBool(QZ_Commons::UnlockedKey(g.type)), g.level <= 5);
        if (!lock) continue;
        EXPECT_EQ(lock->unlockLevel, g.level);
        EXPECT_EQ(lock->_levelText->text, fmt::format("LVL {0}", g.level));
    }
    // A tap on a padlocked button, once the unlock message is closed, tells its level and uses nothing.
    Popup_Message::instance->Hide();
    StepSeconds(0.5f);
    QZ_PowerBtn* toolbox = QZ_InGame::instance->_PowerBtn_ToolBox.Get();
    const int stock = QZ_PowerBtn::Stock(POWER_TYPE::EXTRA_TOOLBOX);
    ke::Vec3 at = toolbox->_button->transform()->position();
    TapAt({at.x, at.y});
    EXPECT_EQ(Toasts("Unlocks at level 8"), std::vector<TOAST_COLOR>{TOAST_COLOR::GREY});
    EXPECT_EQ(QZ_PowerBtn::Stock(POWER_TYPE::EXTRA_TOOLBOX), stock);
}

TEST_F(FeatureUnlocksTest, NoShippedGateOpensOnALevelThatAnnouncesAFeature) {
    const auto& features = QZ_AssetsManager::instance->featureData->featureItems;
    ASSERT_FALSE(features.empty());
    for (RESOURCE_TYPE type : {RESOURCE_TYPE::SLOTS, RESOURCE_TYPE::HAMMER, RESOURCE_TYPE::TOOLBOX}) {
        SCOPED_TRACE(ToString(type));
        QZ_UnlockAt* lock = AddPadlock(type, 0);
        ASSERT_TRUE(ke::ApplyConfig(lock, fmt::format("QZ_UnlockAt_{0}", type)));
        EXPECT_GT(lock->unlockLevel, 1);
        for (const FeatureItem& f : features) {
            if (f.hasPopup) {
                EXPECT_NE(lock->unlockLevel, f.at_Level + 1) << "announced there: " << ToString(f._cover);
            }
        }
    }
}

std::optional<FeatureItem> FeatureAt(int level) {
    if (level < 0) return std::nullopt;
    FeatureItem f;
    f.at_Level = level;
    f.icon_Feature_Small = ke::DefaultSprites().Get("rope");
    return f;
}

TEST_F(FeatureUnlocksTest, TheVictoryBarCountsTheLevelsTowardsTheNextFeature) {
    struct Case {
        int last, next, level;  // -1: no such feature
        bool shown;
        const char* text;
        float fill;
    } cases[] = {
        // Shown and hidden in turn: each call decides on its own.
        {5, -1, 8, false, "", 0},
        {5, 12, 8, true, "3/7", 3.0f / 7.0f},
        {5, 0, 8, false, "", 0},
        {-1, 12, 8, true, "8/12", 8.0f / 12.0f},
        // No level between the two: nothing to fill.
        {7, 7, 7, false, "", 0},
        {5, 12, 12, true, "7/7", 1.0f},
    };
    LoadLevel(10);
    QZ_FeatureProgress* bar = Hub()->popupVictory->featureProgress.Get();
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " " << c.next << " " << c.level);
        QZ_Global::feature_Last = FeatureAt(c.last);
        QZ_Global::feature_Next = FeatureAt(c.next);
        QZ_StatsData::_LevelOn(c.level);
        bar->SetFeatureProgress();
        EXPECT_EQ(bar->gameObject()->activeSelf(), c.shown);
        if (!c.shown) continue;
        ASSERT_TRUE(bar->_textBarValue && bar->_barGreen && bar->_icon);
        EXPECT_EQ(bar->_textBarValue->text, c.text);
        EXPECT_FLOAT_EQ(bar->_barGreen->fillAmount, c.fill);
        EXPECT_EQ(bar->_icon->sprite, QZ_Global::feature_Next->icon_Feature_Small);
    }
}

TEST_F(FeatureUnlocksTest, TheVictoryPopupCountsTheLevelJustWon) {
    UseIceAt10(true);
    LoadLevel(9);  // SHUTTER at 5 reached, ICE at 10 to come
    QZ_Popup_Victory* victory = Hub()->popupVictory.Get();
    victory->Show();
    StepSeconds(0.5f);
    QZ_FeatureProgress* bar = victory->featureProgress.Get();
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_EQ(bar->_textBarValue->text, "4/5");
    victory->Click_Continue();
    EXPECT_EQ(QZ_StatsData::_LevelOn(), 10);
    EXPECT_EQ(bar->_textBarValue->text, "4/5");
}

// The quests' padlock on the home screen's menu row, through a real launch.
class HomeUnlocksTest : public test::LaunchTest {
protected:
    QZ_UnlockAt* QuestPadlock() const {
        for (QZ_UnlockAt* lock : engine->FindObjectsOfType<QZ_UnlockAt>(true))
            if (lock->_type == RESOURCE_TYPE::QUEST) return lock;
        return nullptr;
    }
    StandIns standIns;
};

TEST_F(HomeUnlocksTest, TheQuestsOpenAtLevelThreeWithTheirToast) {
    QZ_StatsData::_LevelOn(2);
    StartGame(standIns);
    StepSeconds(0.3f, 0.02f);
    ke::Ref<QZ_UnlockAt> lock = QuestPadlock();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->_levelText->text, "LVL 3");
    EXPECT_FALSE(BoolPrefs::GetBool("Unlkd_QUEST"));
    QZ_StatsData::_LevelOn(3);
    StepSeconds(0.1f, 0.02f);
    EXPECT_FALSE(lock);
    EXPECT_TRUE(BoolPrefs::GetBool("Unlkd_QUEST"));
    int toasts = 0;
    for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
        if (t->_text && t->_text->text == "Quests Unlocked!" && t->_color == TOAST_COLOR::YELLOW) ++toasts;
    EXPECT_EQ(toasts, 1);
}

}  // namespace
}  // namespace kelvorn
