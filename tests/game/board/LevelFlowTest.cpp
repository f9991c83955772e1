// A level from its start to its end: the feature records, the start-of-level
// checks on every path that reaches them, the level-1 tutorial hand, the win,
// the loss with its reason and the one continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/board/CursorManager.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_InGameTimer.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/View_TimerLevel.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/data/FeatureData.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Back.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/services/AnalyticsManager.h"
#include "tests/support/BoardFixture.h"

namespace kelvorn {
namespace {

// The usual frame length in these tests. The last test relies on one such frame giving one physics
// step.
constexpr float kDt = 0.02f;

std::map<QUEST_TYPE, int> g_quests;
int g_featureAsks = 0;
bool g_popupOpens = false;

// Takes the place of the real quest manager and adds up the amounts per type. It does not call the
// base, so no quest logic runs; the flag and the colour are ignored.
class CountingQuests : public QZ_QuestManager {
public:
    void UpdateProgress(QUEST_TYPE type, int amount, bool, COLOR_TYPE) override { g_quests[type] += amount; }
};

// The hub, with a new-feature popup that opens (or not) as the test says.
class FeatureHub : public QZ_Commons {
public:
    // Counts the ask and runs the real method for its effects, but drops its result and answers
    // with the test's choice. True makes the level's start checks wait; false lets them go on.
    bool ShowFeaturePopup() override {
        ++g_featureAsks;
        QZ_Commons::ShowFeaturePopup();
        return g_popupOpens;
    }
};

class LevelFlowTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        standIns.Use<QZ_QuestManager, CountingQuests>().Use<QZ_Commons, FeatureHub>();
        g_quests.clear();
        g_featureAsks = 0;
        g_popupOpens = false;
        BoardTest::SetUp();
        WriteLevel(2, ke::test::NineScrewLevel());
    }
    QZ_GameManager* Gm() const { return QZ_GameManager::instance.Get(); }
    QZ_Commons* Hub() const { return QZ_Commons::instance.Get(); }
    int Logged(EVENT_NAME e) const {
        const auto& l = ke::Analytics::Sdk().Recent();
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const auto& x) { return x.name == ToString(e); }));
    }
    int Plays(const char* clip) const {
        const auto& played = ke::Audio::Device().Played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const ke::PlayedSound& p) { return p.clip == clip; }));
    }
    // Replaces the whole catalogue, keeping the order given. The order matters when two features
    // share a level, since only the first of them is then announced. The tutorial text is derived
    // from the cover, so ICE gives "About ICE".
    void UseCatalogue(std::vector<std::pair<SCREW_COVER, int>> items) {
        auto data = std::make_shared<FeatureData>();
        for (auto [cover, level] : items) {
            FeatureItem item;
            item._cover = cover;
            item.at_Level = level;
            item.text_tutorial = "About " + ToString(cover);
            data->featureItems.push_back(item);
        }
        QZ_AssetsManager::instance->featureData.asset = data;
    }
};

// Turns a missing record into -1, so the table can hold plain numbers. Only the level is compared;
// features on the same level are told apart by their flags alone.
int At(const std::optional<FeatureItem>& f) { return f ? f->at_Level : -1; }

// Next is the first feature at or above the level and last is the nearest one below it: on level
// 9, with features at 5, 10 and 15, they are 10 and 5. A feature exactly on the current level
// still counts as next, as the rows for level 10 show. The unlocked column holds right after the
// check, the announced one after the tutorial text is set.
TEST_F(LevelFlowTest, FeatureRecordsFollowTheCatalogueAndTheLevel) {
    struct Case {
        std::vector<std::pair<SCREW_COVER, int>> catalogue;
        int level;
        int next, last, unlocked, announced;
        bool shutter, ice, bomb;
    } cases[] = {
        {{{SCREW_COVER::SHUTTER, 5}, {SCREW_COVER::ICE, 10}, {SCREW_COVER::BOMB, 15}}, 9, 10, 5, -1, -1, true, false, false},
        {{{SCREW_COVER::SHUTTER, 5}, {SCREW_COVER::ICE, 10}, {SCREW_COVER::BOMB, 15}}, 11, 15, 10, -1, 10, true, true, false},
        {{{SCREW_COVER::SHUTTER, 5}, {SCREW_COVER::ICE, 10}, {SCREW_COVER::BOMB, 15}}, 12, 15, 10, -1, -1, true, true, false},
        {{{SCREW_COVER::SHUTTER, 5}, {SCREW_COVER::ICE, 10}, {SCREW_COVER::BOMB, 15}}, 3, 5, -1, -1, -1, false, false, false},
        // Two features one level apart: the second is flagged and announced a level early.
        {{{SCREW_COVER::SHUTTER, 10}, {SCREW_COVER::ICE, 11}}, 10, 10, -1, 11, 11, false, true, false},
        // Only the first of them is announced and flagged early.
        {{{SCREW_COVER::SHUTTER, 10}, {SCREW_COVER::ICE, 11}, {SCREW_COVER::BOMB, 11}}, 10, 10, -1, 11, 11, false, true, false},
    };
    for (const Case& c : cases) {
        // The check sets flags but does not clear them, so without this reset a row would inherit
        // those of the row before.
        QZ_StatsData::_Feature_Shutter(false);
        QZ_StatsData::_Feature_Ice(false);
        QZ_StatsData::_Feature_Bombo(false);
        UseCatalogue(c.catalogue);
        QZ_StatsData::_LevelOn(c.level);
        Gm()->CheckFeatureUnlocked();
        EXPECT_EQ(At(QZ_Global::feature_Next), c.next) << c.level;
        EXPECT_EQ(At(QZ_Global::feature_Last), c.last) << c.level;
        EXPECT_EQ(At(QZ_Global::feature_unlocked), c.unlocked) << c.level;
        EXPECT_EQ(QZ_StatsData::_Feature_Shutter(), c.shutter) << c.level;
        EXPECT_EQ(QZ_StatsData::_Feature_Ice(), c.ice) << c.level;
        EXPECT_EQ(QZ_StatsData::_Feature_Bombo(), c.bomb) << c.level;
        // No scene is loaded in this test, so the two later steps are called by hand. On level 11
        // they turn the empty record into the feature of level 10; on level 12 it stays empty,
        // because the announcement belongs only to the level right after the feature's own.
        Gm()->OnLevelSceneLoaded();
        Gm()->SetTutorialText();
        EXPECT_EQ(At(QZ_Global::feature_unlocked), c.announced) << c.level;
    }
    // A flag once set stays set, also on a level before its feature.
    QZ_StatsData::_LevelOn(3);
    Gm()->CheckFeatureUnlocked();
    // The last row set this flag on level 10 for a feature at 11, and that catalogue is still in
    // use on level 3.
    EXPECT_TRUE(QZ_StatsData::_Feature_Ice());
}

TEST_F(LevelFlowTest, TheAnnouncedFeatureShowsItsTutorialTextOnTheHudOncePerLevel) {
    UseCatalogue({{SCREW_COVER::SHUTTER, 5}, {SCREW_COVER::ICE, 10}});
    WriteLevel(11, ke::test::NineScrewLevel());
    // ICE belongs to level 10, so level 11 is the one that announces it.
    LoadLevel(11, 1.0f);
    QZ_InGame* hud = QZ_InGame::instance.Get();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->_toast->_text->text, "About ICE");
    EXPECT_EQ(Plays("sfx_toastOpen"), 1);
    Hub()->ShowFeaturePopup();  // the hub's replay after its pan
    EXPECT_EQ(Plays("sfx_toastOpen"), 1);
}

// The two switches give four ways into a level. The text becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct StartPath {
    const char* what;
    bool fromHome;
    bool popup;
};

class LevelStartPathTest : public LevelFlowTest, public ::testing::WithParamInterface<StartPath> {};

TEST_P(LevelStartPathTest, TheLevelStartsOnceWhoeverRunsTheChecks) {
    const StartPath& p = GetParam();
    // Both switches must be set before the load, because the start checks run during it.
    g_popupOpens = p.popup;
    QZ_Commons::instance->onHome = p.fromHome;
    LoadLevel(2, 1.0f);
    if (p.popup) {
        // The checks wait on the new-feature popup; its close runs the second step.
        EXPECT_FALSE(Gm()->LevelStarted());
        EXPECT_EQ(Logged(EVENT_NAME::LEVEL_START), 0);
        // Cleared first, so that the popup no longer holds back the start when the second step
        // runs.
        g_popupOpens = false;
        Gm()->Checks_Part2();
    }
    EXPECT_TRUE(Gm()->LevelStarted());
    // Whatever comes late: the other caller, a replayed announcement, a popup's close.
    Gm()->Checks_Part1();
    Gm()->Checks_Part2();
    Gm()->GameStarted();
    ke::test::StepSeconds(1.0f, kDt);
    // Still one ask after the extra Checks_Part1, so a late first step ends before it reaches the
    // hub's popup.
    EXPECT_EQ(g_featureAsks, 1);
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_START), 1);
    EXPECT_EQ(g_quests[QUEST_TYPE::PLAY_LEVEL], 1);
    // One start of the clocks: the stopwatch has run since then, never restarted.
    float ran = QZ_InGameTimer::instance->stopwatchElapsedTime;
    // With a popup the clocks start only at Checks_Part2, so the second stepped above is all they
    // have; 0.9 leaves room for a few frames.
    EXPECT_GT(ran, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Paths, LevelStartPathTest,
                         ::testing::Values(StartPath{"SetUpAndHud", false, false}, StartPath{"FromHome", true, false},
                                           StartPath{"WithPopup", false, true}, StartPath{"FromHomeWithPopup", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The banner holds the start until it is clicked. Until then the level is not started, and running
// the second step again must not bring the banner in anew.
TEST_F(LevelFlowTest, ATimedLevelBeforeTimedLevelsAreIntroducedWaitsForTheBannerOnce) {
    LevelPlan plan = ke::test::NineScrewLevel();
    plan.hasTimer = true;
    plan.timerTime = 60;
    WriteLevel(3, plan);
    LoadLevel(3, 1.0f);
    // The banner belongs to the hub and not to the level, so this pointer is still used after the
    // level is unloaded below.
    View_TimerLevel* banner = Hub()->_timerLevel.Get();
    EXPECT_TRUE(banner->_view->activeSelf());
    EXPECT_FALSE(Gm()->LevelStarted());
    Gm()->Checks_Part2();
    EXPECT_EQ(Plays("sfx_hardLevel"), 1);  // the banner came in once
    banner->Click_View();
    EXPECT_TRUE(Gm()->LevelStarted());
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_START), 1);
    EXPECT_TRUE(QZ_InGameTimer::instance->timerRunning);
    // After the introduction the same level starts at once.
    UnloadLevel();
    // Set between the two loads, so the second start finds timed levels already introduced and
    // skips the banner.
    QZ_StatsData::_Feature_TIMED(true);
    LoadLevel(3, 0.1f);
    EXPECT_TRUE(Gm()->LevelStarted());
    EXPECT_FALSE(banner->_view->activeSelf());
}

TEST_F(LevelFlowTest, AWinIsMarkedAtOnceAndItsPopupOpensHalfASecondLater) {
    LoadLevel(2);
    // A Ref rather than a plain pointer, so that the check further down can tell whether the HUD
    // was destroyed by a reload.
    ke::Ref<QZ_InGame> hud = QZ_InGame::instance.Get();
    Gm()->GameOver_Victory();
    EXPECT_TRUE(Gm()->IsLevelEnding());
    // The win has two stages: IsLevelEnding turns true at once and blocks other outcomes, while
    // isGameOver follows only when the popup opens. The log entry and the quest count belong to
    // the first stage.
    EXPECT_FALSE(Gm()->isGameOver);
    EXPECT_FALSE(QZ_InGameTimer::instance->stopwatchRunning);
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_COMPLETE), 1);
    EXPECT_EQ(g_quests[QUEST_TYPE::WIN_LEVELS], 1);
    // Within the wait, a loss, a restart, a leave and a second count change nothing.
    Gm()->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    Hub()->Restart();
    Hub()->Click_Back();
    Hub()->Click_LeaveGame();
    Gm()->GameOver_Victory();
    // The two steps enclose the half second: 0.46 falls short of it, and 0.06 more makes 0.52,
    // just past it.
    ke::test::StepSeconds(0.46f, kDt);
    EXPECT_EQ(Hub()->popupVictory->shownCount, 0);
    EXPECT_FALSE(Gm()->isGameOver);
    ke::test::StepSeconds(0.06f, kDt);
    EXPECT_EQ(Hub()->popupVictory->shownCount, 1);
    EXPECT_TRUE(Gm()->isGameOver);
    ASSERT_TRUE(hud);  // not reloaded
    EXPECT_FALSE(hud->_resetLevel->activeSelf());
    EXPECT_FALSE(hud->_PowerBtn_Hammer->gameObject()->activeSelf());
    // Zero here shows that the loss was dropped during the wait, and zero on the next line that
    // the back click was.
    EXPECT_EQ(Hub()->popupContinue->shownCount, 0);
    EXPECT_EQ(Hub()->popupBack->shownCount, 0);
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_FAIL), 0);
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_COMPLETE), 1);
}

// The delayed popup has to end with its level. If the wait survived the unload, it would open the
// victory popup over a freshly started level.
TEST_F(LevelFlowTest, AWinDecidedOnOneLevelNeverReachesTheNext) {
    LoadLevel(2);
    Gm()->GameOver_Victory();
    UnloadLevel();
    LoadLevel(2, 1.0f);
    EXPECT_EQ(Hub()->popupVictory->shownCount, 0);
    EXPECT_FALSE(Gm()->isGameOver);
    EXPECT_FALSE(Gm()->IsLevelEnding());
}

// The first loss opens the continue popup. Continuing sets keptPlaying, and the next loss then
// goes straight to the defeat popup, even with the same arguments.
TEST_F(LevelFlowTest, ALossOffersOneContinueThenDefeats) {
    LoadLevel(2);
    Gm()->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    EXPECT_TRUE(Gm()->isGameOver);
    EXPECT_EQ(Hub()->popupContinue->shownCount, 1);
    EXPECT_EQ(Hub()->popupContinue->_reason, GAMEOVER_REASON::NoSlotsLeft);
    EXPECT_FALSE(QZ_InGameTimer::instance->stopwatchRunning);
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_FAIL), 1);
    EXPECT_EQ(g_quests[QUEST_TYPE::LOSE_LEVEL], 1);
    // A second report while the popup shows changes nothing.
    Gm()->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    EXPECT_EQ(Hub()->popupContinue->shownCount, 1);
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_FAIL), 1);
    Gm()->Continueed_Playing();
    EXPECT_FALSE(Gm()->isGameOver);
    EXPECT_TRUE(Gm()->keptPlaying);
    // The loss stopped the stopwatch, so continuing has to set it going again.
    EXPECT_TRUE(QZ_InGameTimer::instance->stopwatchRunning);
    EXPECT_EQ(g_quests[QUEST_TYPE::CONTINUE_LEVEL], 1);
    Gm()->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    EXPECT_EQ(Hub()->popupDefeat->shownCount, 1);
    EXPECT_EQ(Hub()->popupContinue->shownCount, 1);
    // Two losses were accepted and one ignored while the popup showed, so three reports give two
    // entries.
    EXPECT_EQ(Logged(EVENT_NAME::LEVEL_FAIL), 2);
}

// This is the first loss of the level and no continue was used, yet the defeat popup opens
// directly.
TEST_F(LevelFlowTest, ABombDefeatsWithoutAContinue) {
    LoadLevel(2);
    Gm()->GameOver_Loss(true, GAMEOVER_REASON::BombExploded);
    EXPECT_EQ(Hub()->popupDefeat->shownCount, 1);
    EXPECT_EQ(Hub()->popupContinue->shownCount, 0);
}

class TutorialTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        WriteLevel(1, ke::test::NineScrewLevel());
    }
    CursorManager* Cursor() const { return CursorManager::instance.Get(); }
    // Compared directly with screen points, so the hand's position has to be in screen units.
    ke::Vec3 HandAt() const { return Cursor()->handBg->transform()->position(); }
};

// Each screw takes 1.5 seconds: by 1.02 the hand is on it with the tapped picture, and 0.48 later
// the hover picture is back. Nine screws take 13.5 seconds, a pause with both pictures hidden adds
// 1, and three passes make 43.5.
TEST_F(TutorialTest, OnLevelOneTheHandWalksEveryScrewThreeTimes) {
    // Kept to a single frame's time, because a longer load would use up part of the first screw's
    // 1.5 seconds and shift each later sample.
    LoadLevel(1, 0.02f);
    ASSERT_NE(Cursor(), nullptr);
    ASSERT_TRUE(Gm()->tutorialSeq.IsActive());
    auto screws = Screws();
    ASSERT_EQ(screws.size(), 9u);
    ke::Camera* cam = ke::Camera::main();
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < screws.size(); ++i) {
            ke::Vec3 target = cam->WorldToScreenPoint(screws[i]->transform()->position());
            ke::test::StepSeconds(1.02f, kDt);
            EXPECT_NEAR(HandAt().x, target.x, 0.5f) << pass << " " << i;
            EXPECT_NEAR(HandAt().y, target.y, 0.5f) << pass << " " << i;
            EXPECT_TRUE(Cursor()->_tapped->activeSelf());
            EXPECT_FALSE(Cursor()->_hover->activeSelf());
            ke::test::StepSeconds(0.48f, kDt);
            EXPECT_TRUE(Cursor()->_hover->activeSelf());
            EXPECT_FALSE(Cursor()->_tapped->activeSelf());
        }
        ke::test::StepSeconds(1.0f, kDt);
        EXPECT_FALSE(Cursor()->_hover->activeSelf());
        EXPECT_FALSE(Cursor()->_tapped->activeSelf());
    }
    // A little extra time for the sequence to end after its last pause.
    ke::test::StepFrames(2, kDt);
    EXPECT_FALSE(Gm()->tutorialSeq.IsActive());
}

TEST_F(TutorialTest, ANewTutorialEndsTheRunningOneAndARestartBeginsAnew) {
    LoadLevel(1, 0.5f);
    // The copy keeps hold of the old sequence, since ShowTutorial puts a new one into the member.
    ke::Sequence first = Gm()->tutorialSeq;
    ASSERT_TRUE(first.IsActive());
    Gm()->ShowTutorial();
    EXPECT_FALSE(first.IsActive());
    ke::Sequence second = Gm()->tutorialSeq;
    QZ_StatsData::_Energy(5);
    Hub()->Restart();
    ke::test::StepSeconds(0.5f, kDt);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(Gm()->tutorialSeq.IsActive());
    // Restart took one unit of the five set above.
    EXPECT_EQ(QZ_StatsData::_Energy(), 4);
    // Leaving the level stops it with the level.
    Hub()->Click_LeaveGame();
    // No frame is stepped after leaving, so the sequence and both pictures must be stopped within
    // the call itself.
    EXPECT_FALSE(Gm()->tutorialSeq.IsActive());
    EXPECT_FALSE(Cursor()->_hover->activeSelf());
    EXPECT_FALSE(Cursor()->_tapped->activeSelf());
}

TEST_F(TutorialTest, OnlyLevelOneOfTheNormalKindHasTheHand) {
    LoadLevel(2, 1.0f);
    // Checked first, so that the missing tutorial cannot be explained by a level that has not
    // begun.
    EXPECT_TRUE(Gm()->LevelStarted());
    EXPECT_FALSE(Gm()->tutorialSeq.IsActive());
}

TEST_F(TutorialTest, AnActiveHandTrailsThePointerAndPressesWithItEveryFrame) {
    LoadLevel(2, 0.1f);
    CursorManager* c = Cursor();
    // Switched on by hand, since level 2 does not run the tutorial.
    c->isHandActive = true;
    ke::Vec3 start = HandAt();
    ke::Vec2 pointer{300, 700};
    ke::Input::FeedPointerMove(pointer);
    ke::test::StepFrames(1, kDt);  // one physics step
    // One physics step closes a tenth of the gap on each axis. From x = 100 toward 300, the hand
    // would reach 120.
    EXPECT_NEAR(HandAt().x, start.x + (pointer.x - start.x) * 0.1f, 0.01f);
    EXPECT_NEAR(HandAt().y, start.y + (pointer.y - start.y) * 0.1f, 0.01f);
    // Frames too short for a physics step still see the press and the release.
    ke::Input::FeedPointerDown(0, pointer);
    ke::test::StepFrames(1, 0.004f);
    EXPECT_TRUE(c->_tapped->activeSelf());
    EXPECT_FALSE(c->_hover->activeSelf());
    ke::Input::FeedPointerUp(0, pointer);
    ke::test::StepFrames(1, 0.004f);
    EXPECT_TRUE(c->_hover->activeSelf());
    EXPECT_FALSE(c->_tapped->activeSelf());
}

}  // namespace
}  // namespace kelvorn
