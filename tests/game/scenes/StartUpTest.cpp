// The game as a player meets it, through the scene builders the app uses:
// splash, title and home scenes, the first-run defaults, the hub's launch
// decision, the pans between the home view and the play area, the energy
// rule of restart and leave, and one level from home and back.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/SdkSettings.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_TimeManager.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_Toast.h"
#include "game/core/ResourceLoader.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_LvlBtn.h"
#include "game/core/BoolPrefs.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_SpecialLevel.h"
#include "game/screens/QZ_Popup_SpecialLevels.h"
#include "game/screens/QZ_StageSelect_Type2.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/screens/QZ_CanvasBg.h"
#include "game/screens/QZ_SpriteBg.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_TopBar.h"
#include "game/services/ConnectionChecker.h"
#include "tests/support/RecordedShow.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

using RecordedShop = test::RecordedShow<QZ_ShopManager>;
using RecordedRoadmap = test::RecordedShow<QZ_RewardRoadmap>;

class RecordedVictory : public QZ_Popup_Victory {};

// Counts the announcement requests while the real hub's behaviour runs on underneath.
class CountingHub : public QZ_Commons {
public:
    bool ShowFeaturePopup() override {
        // Counted before the base class answers, so a request that it turns down with false counts
        // as well.
        ++announcements;
        return QZ_Commons::ShowFeaturePopup();
    }
    int announcements = 0;
};

// Records the bundle offers in the order they are made. The base ShowBundle is not called, so an
// offer leaves a line in the list and nothing of the real popup runs.
class RecordedBundles : public QZ_Popup_Bundle {
public:
    void ShowBundle(const ShopOffersItem& offer, const std::string& title, const std::string& multiplier, bool pro,
                    bool starter) override {
        // The words are joined by single spaces and the flags come last: the starter offer reads
        // "STARTER PACK x3 kelvorn.starterpack starter", and an offer with neither flag ends at
        // its sku.
        shown.push_back(title + " " + multiplier + " " + offer.sku_Id + (pro ? " pro" : "") + (starter ? " starter" : ""));
    }
    std::vector<std::string> shown;
};

// These follow the scenes from the launch.
class StartUpTest : public test::LaunchTest {
protected:
    // A launch up to the home scene's first frames.
    void Launch() {
        // The replacements are handed over here, so a test has to register its own with
        // standIns.Use before it calls Launch.
        StartGame(standIns);
        // The home scene is up after about 0.26 seconds of frames, as the splash test measures, so
        // 0.3 leaves it a couple of frames to start.
        StepSeconds(0.3f, 0.02f);
    }
    // The app closed and opened again on the same store.
    void Relaunch() { Reopen(); }
    // Compares the whole text with the toast objects that still exist. A toast left by an earlier
    // step would match too, which is why the loop over the start checks destroys them after each
    // case.
    bool ToastShown(const std::string& text) const {
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) return true;
        return false;
    }
    QZ_Commons* Hub() const { return QZ_Commons::instance.Get(); }
    // Null when there is no hub yet, so the view checks assert it before they read from it.
    QZ_Home* Home() const { return Hub() ? Hub()->_menu_Home.Get() : nullptr; }
    float CameraX() const { return ke::Camera::main()->transform()->position().x; }
    // The scene manager's live record of level scenes. The home scene is not in it: with one level
    // running this holds one name while the engine counts two scenes.
    const std::vector<std::string>& Loaded() const { return QZ_SceneManager::instance->loadedScenes; }
    // The home view as the player sees it when it has settled.
    void ExpectHomeView() const {
        // Exact positions are compared, so the pan has to be over: the tests step about 0.6
        // seconds after ShowHome first. A failed ASSERT in here leaves just this helper, and the
        // calling test goes on.
        EXPECT_TRUE(Hub()->onHome);
        EXPECT_FLOAT_EQ(CameraX(), QZ_Commons::kHomeX);
        ASSERT_TRUE(Home());
        EXPECT_TRUE(Home()->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Home()->transform()->position().x, 540);
    }
    void ExpectPlayView() const {
        // The home object is switched off as well as out of the camera's view, so this too holds
        // once the pan is over, a little over a second after ShowGame.
        EXPECT_FALSE(Hub()->onHome);
        EXPECT_FLOAT_EQ(CameraX(), QZ_Commons::kPlayX);
        ASSERT_TRUE(Home());
        EXPECT_FALSE(Home()->gameObject()->activeSelf());
    }

    // Filled before the launch and read by it; a replacement registered later would miss the
    // scenes already built.
    StandIns standIns;
};

TEST_F(StartUpTest, SplashThenTitleThenHomeWithinTwoTenthsOfASecondAndTheLoads) {
    // Past level 1, so that the launch does not start a level by itself and the home scene ends up
    // alone.
    QZ_StatsData::_LevelOn(2);
    StartGame();
    EXPECT_EQ(engine->ActiveSceneName(), "Splash");
    // The scene manager, the app information and the saved times are there
    // from the splash on, and kept across the loads.
    StepFrames(1, 0.02f);
    // Held across both scene loads and compared below by address, which tells objects that were
    // kept from objects that were built anew.
    ke::Ref<QZ_SceneManager> manager = QZ_SceneManager::instance;
    ke::Ref<QZ_TimeManager> times = QZ_TimeManager::instance;
    ASSERT_TRUE(manager && times && InfoMaster::instance);
    // The steps add up: 0.02 + 0.08 = 0.10 seconds is still the splash, 0.14 is the title and 0.26
    // is home.
    StepSeconds(0.08f, 0.02f);
    EXPECT_EQ(engine->ActiveSceneName(), "Splash");
    StepSeconds(0.04f, 0.02f);
    EXPECT_EQ(engine->ActiveSceneName(), "Title");
    StepSeconds(0.12f, 0.02f);
    EXPECT_EQ(engine->ActiveSceneName(), "Home");
    EXPECT_EQ(QZ_SceneManager::instance.Get(), manager.Get());
    EXPECT_EQ(QZ_TimeManager::instance.Get(), times.Get());
    // One scene left means the splash and the title were unloaded, not just covered.
    EXPECT_EQ(engine->LoadedSceneCount(), 1);
}

TEST_F(StartUpTest, TheFirstRunDefaultsComeOnceAndASecondLaunchKeepsThePlayersChoices) {
    QZ_StatsData::_LevelOn(2);
    Launch();
    EXPECT_TRUE(QZ_StatsData::_WelcomeUser());
    EXPECT_TRUE(QZ_StatsData::_Haptics());
    EXPECT_TRUE(QZ_StatsData::_Notifications());
    std::optional<ke::DateTime> origin = QZ_TimeManager::instance->GetSavedTime(QZ_Global::KEY_DAILY);
    ASSERT_TRUE(origin);
    // Exact equality works because the test clock stands still while frames are stepped; it is
    // moved on by Advance below.
    EXPECT_EQ(*origin, clock->UtcNow());

    // Both are set to the opposite of their first-run default, so defaults written a second time
    // would show.
    QZ_StatsData::_Haptics(false);
    QZ_StatsData::_Notifications(false);
    // Thirty hours hold one full day but not two, which gives day 1 below, counted from the origin
    // stamped at the first launch.
    clock->Advance(ke::TimeSpan::FromHours(30));
    Relaunch();
    Launch();
    EXPECT_FALSE(QZ_StatsData::_Haptics());
    EXPECT_FALSE(QZ_StatsData::_Notifications());
    // The origin must stay that of the first launch; a new stamp would start the count of days
    // again and _today would not be 1.
    EXPECT_EQ(QZ_TimeManager::instance->GetSavedTime(QZ_Global::KEY_DAILY), origin);
    EXPECT_EQ(QZ_Global::_today, 1);
}

TEST_F(StartUpTest, AFirstRunOnlineStartsLevelOneByItself) {
    Launch();
    // The level is already recorded when Launch returns: the decision falls within its 0.3
    // seconds. The pan to the play area takes longer, hence the further second before the view is
    // checked.
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    StepSeconds(1.0f, 0.02f);
    ExpectPlayView();
    EXPECT_FALSE(QZ_SpriteBg::instance->_bg->activeSelf());
    EXPECT_EQ(QZ_StatsData::_Energy(), 5);  // starting a level spends nothing
}

TEST_F(StartUpTest, AFirstRunOfflineSaysSoAndLeavesTheHomeScreenShowing) {
    // Set before the launch, because the hub decides about level 1 while the home scene comes up.
    Online(false);
    Launch();
    StepSeconds(1.0f, 0.02f);
    EXPECT_TRUE(ToastShown("No internet connection"));
    EXPECT_TRUE(Loaded().empty());
    ExpectHomeView();
    // Neither view was asked for: the scene stays as it was built.
    EXPECT_FALSE(QZ_SpriteBg::instance->movingBg->activeSelf());
}

TEST_F(StartUpTest, ALaterLaunchShowsTheHomeScreen) {
    // Any level past the first keeps the automatic start of level 1 out of the way; many tests
    // below set 7 for this.
    QZ_StatsData::_LevelOn(7);
    Launch();
    StepSeconds(0.6f, 0.02f);
    ExpectHomeView();
    // The home view's background came with it, its moving layer too.
    EXPECT_TRUE(QZ_SpriteBg::instance->_bg->activeSelf());
    EXPECT_TRUE(QZ_SpriteBg::instance->movingBg->activeSelf());
    EXPECT_TRUE(Loaded().empty());
}

TEST_F(StartUpTest, APanStartedWhileTheOtherRunsReplacesIt) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    StepSeconds(0.6f, 0.02f);
    struct Case {
        const char* name;
        bool firstToGame;
        float after;
    };
    // The times fall inside the phases of a pan: 0.3 seconds into the wait before the camera
    // moves, 0.7 into the move itself, and 0.2 into the way home, which is over by 0.6.
    for (Case c : {Case{"home during the wait", true, 0.3f}, Case{"home during the camera move", true, 0.7f},
                   Case{"game during the home pan", false, 0.2f}}) {
        SCOPED_TRACE(c.name);
        if (c.firstToGame) {
            Hub()->ShowGame();
            StepSeconds(c.after, 0.02f);
            Hub()->ShowHome();
            // Long enough for the replaced pan to have finished too: 0.3 + 1.2 = 1.5 seconds after
            // ShowGame. Had it kept running, the camera would now stand at the play area.
            StepSeconds(1.2f, 0.02f);
            ExpectHomeView();
        } else {
            Hub()->ShowGame();
            StepSeconds(1.2f, 0.02f);
            Hub()->ShowHome();
            StepSeconds(c.after, 0.02f);
            Hub()->ShowGame();
            StepSeconds(1.2f, 0.02f);
            ExpectPlayView();
            // Back home, the view from which the cases start.
            Hub()->ShowHome();
            StepSeconds(0.6f, 0.02f);
        }
    }
}

TEST_F(StartUpTest, RestartAndLeaveSpendOneEnergyUnlessInfiniteEnergyRuns) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    struct Case {
        const char* name;
        bool leave;
        bool infinite;
        int energy;
        int energyAfter;
        bool refillStamped;
    };
    // A normal restart or leave takes 3 to 2 and stamps the refill time. At zero the count stays
    // at zero rather than going below, yet the stamp is still set. Infinite energy leaves both the
    // count and the stamp alone.
    for (Case c : {Case{"restart", false, false, 3, 2, true}, Case{"leave", true, false, 3, 2, true},
                   Case{"restart at zero", false, false, 0, 0, true}, Case{"leave, infinite", true, true, 3, 3, false},
                   Case{"restart, infinite", false, true, 4, 4, false}}) {
        SCOPED_TRACE(c.name);
        // Cleared first, so that a stamp left by the case before cannot pass for one set by this
        // case.
        QZ_TimeManager::instance->RemoveTime(QZ_Global::EnergyRefil_Key);
        QZ_TopBar::instance->_energy->isInfinite = c.infinite;
        QZ_StatsData::_Energy(c.energy);
        // Restart and leave act on a running level, so one is loaded first and given three frames
        // to arrive.
        QZ_SceneManager::instance->LoadCustomScene("Game");
        StepFrames(3, 0.02f);
        if (c.leave) {
            Hub()->Click_LeaveGame();
        } else {
            Hub()->Restart();
        }
        // Read before another frame runs: the energy is spent within the call, not when the scene
        // switch ends.
        EXPECT_EQ(QZ_StatsData::_Energy(), c.energyAfter);
        EXPECT_EQ(QZ_TimeManager::instance->GetSavedTime(QZ_Global::EnergyRefil_Key).has_value(), c.refillStamped);
        StepSeconds(0.6f, 0.02f);
        // A restart ends with the level loaded again, a leave with no level scene.
        EXPECT_EQ(Loaded(), c.leave ? std::vector<std::string>{} : std::vector<std::string>{"Game"});
        // The restart cases leave a level loaded; the next case has to begin without one.
        QZ_SceneManager::instance->UnloadAllScenes();
        StepFrames(3, 0.02f);
    }
}

TEST_F(StartUpTest, ASecondLeaveWhileTheFirstRunsSpendsNothingMore) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    QZ_SceneManager::instance->LoadCustomScene("Game");
    StepFrames(3, 0.02f);
    Hub()->Click_LeaveGame();
    // Called in the same frame as the first, before the scene has gone. From the fresh store's 5
    // energy one leave gives 4; a second charge would give 3.
    Hub()->Click_LeaveGame();
    EXPECT_EQ(QZ_StatsData::_Energy(), 4);
    StepSeconds(0.6f, 0.02f);
    EXPECT_TRUE(Loaded().empty());
    ExpectHomeView();
}

TEST_F(StartUpTest, LevelOneIsPlayedFromLaunchToTheVictoryAndALeftLevelGoesHome) {
    // Has to come before Launch, since the popup is built with the scenes.
    standIns.Use<QZ_Popup_Victory, RecordedVictory>();
    Launch();
    StepSeconds(1.0f, 0.02f);
    ExpectPlayView();
    AutoPlayResult result = PlayLoadedLevel();
    ASSERT_TRUE(result.won) << result.reason;
    EXPECT_GT(result.taps, 0);
    StepSeconds(1.0f, 0.02f);
    // Exactly one, so a win reported twice would fail here.
    EXPECT_EQ(Hub()->popupVictory->shownCount, 1);

    // The same level again, then left half way: one energy, home, no level scene.
    QZ_SceneManager::instance->UnloadAllScenes();
    StepFrames(3, 0.02f);
    Hub()->ShowHome();
    StepSeconds(0.6f, 0.02f);
    Home()->Click_Play();
    StepSeconds(1.2f, 0.02f);
    ExpectPlayView();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    Hub()->Click_LeaveGame();
    StepSeconds(0.6f, 0.02f);
    // One less than the 5 of a fresh install, and it comes from the leave: neither the win nor the
    // two starts cost energy.
    EXPECT_EQ(QZ_StatsData::_Energy(), 4);
    EXPECT_TRUE(Loaded().empty());
    // Asks the engine as well as the manager's record, since a scene could be dropped from the
    // record and still be loaded.
    EXPECT_EQ(engine->FindLoadedScene("Game"), nullptr);
    ExpectHomeView();
}

TEST_F(StartUpTest, AWonLevelEndsAtHomeWithItsCoinsFlownInAndALostOneThroughDefeat) {
    Launch();
    StepSeconds(1.0f, 0.02f);
    const int coins = QZ_StatsData::_Coins();
    AutoPlayResult result = PlayLoadedLevel();
    ASSERT_TRUE(result.won) << result.reason;
    StepSeconds(1.0f, 0.02f);
    QZ_Popup_Victory* victory = Hub()->popupVictory.Get();
    ASSERT_TRUE(victory->gameObject()->activeSelf());
    victory->Click_Continue();
    // The level number moves on within the click, before the coins have flown.
    EXPECT_EQ(QZ_StatsData::_LevelOn(), 2);
    // The home screen slides in, then the banked coins fly into the counter.
    StepSeconds(4.0f, 0.02f);
    ExpectHomeView();
    EXPECT_TRUE(Loaded().empty());
    // The banked amount must be empty once it has landed, or the next arrival at home could pay it
    // again. The win is worth 10 here.
    EXPECT_EQ(QZ_StatsData::_CoinsTemp(), 0);
    EXPECT_EQ(QZ_StatsData::_Coins(), coins + 10);

    // Level 2 lost: the continue popup, given up, the defeat popup, left.
    const int energy = QZ_StatsData::_Energy();
    Home()->Click_Play();
    StepSeconds(1.2f, 0.02f);
    ExpectPlayView();
    // The loss is reported to the game manager directly, so the way through the popups does not
    // depend on how a board is lost.
    QZ_GameManager::instance->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    StepSeconds(0.5f, 0.02f);
    ASSERT_TRUE(Hub()->popupContinue->gameObject()->activeSelf());
    Hub()->popupContinue->Click_GiveUp();
    StepSeconds(0.6f, 0.02f);
    ASSERT_TRUE(Hub()->popupDefeat->gameObject()->activeSelf());
    Hub()->popupDefeat->Click_Close();
    StepSeconds(0.8f, 0.02f);
    // The whole way out, giving up and closing the defeat popup, costs one energy in total.
    EXPECT_EQ(QZ_StatsData::_Energy(), energy - 1);
    EXPECT_TRUE(Loaded().empty());
    ExpectHomeView();
}

// ---- the banner band ----

// The lowest edge of a screen's row, in canvas units up from the screen's bottom.
float BottomEdge(ke::Transform* row) {
    ke::Vec3 c[4];
    row->AsRect()->GetWorldCorners(c);
    // The first corner is a lower one, so its height is the row's bottom edge.
    return c[0].y;
}

TEST_F(StartUpTest, TheBottomRowsStayClearOfTheBannerWhileItShows) {
    // Installed ahead of the launch, so that the ads start with consent already given and a banner
    // can come up.
    ke::SdkSettings sdk;
    sdk.consent = ke::ConsentAnswer::Obtained;
    ke::SdkSettings::Install(sdk);
    QZ_StatsData::_LevelOn(2);
    Launch();
    StepSeconds(2.0f, 0.02f);
    const ke::BannerView* banner = ke::Ads::Sdk().VisibleBanner();
    ASSERT_NE(banner, nullptr);
    // The banner's area is measured from the top of the screen, the rows from the bottom, so the
    // height is turned round: on a screen 1920 high, a banner starting at 1800 gives a band of
    // 120, and a row's edge must lie at 120 or more.
    const float band = ke::Application::ScreenSize().y - banner->Area().y;
    // With a band of zero the checks below would pass without proving anything.
    ASSERT_GT(band, 0);
    ExpectHomeView();
    EXPECT_GE(BottomEdge(Home()->transform()->Find("SafeArea/MenuRow")), band);

    Home()->Click_Play();
    StepSeconds(1.2f, 0.02f);
    ExpectPlayView();
    ASSERT_NE(QZ_InGame::instance.Get(), nullptr);
    // The band measured at home is used again for the play view, so a banner must still be showing
    // for the comparison to mean something.
    ASSERT_NE(ke::Ads::Sdk().VisibleBanner(), nullptr);
    EXPECT_GE(BottomEdge(QZ_InGame::instance->_PowerBtn_Slots->transform()->parent()), band);
}

// ---- the home screen and the level lists ----

TEST_F(StartUpTest, EveryStartFromHomeMakesItsChecksInOrder) {
    QZ_StatsData::_LevelOn(7);
    // The unlocks due by level 7 were announced before: no message box of theirs here.
    for (RESOURCE_TYPE t : {RESOURCE_TYPE::SLOTS, RESOURCE_TYPE::HAMMER, RESOURCE_TYPE::TOOLBOX})
        BoolPrefs::SetBool(QZ_Commons::UnlockedKey(t), true);
    Launch();
    StepSeconds(0.6f, 0.02f);
    struct Case {
        const char* name;
        const char* path;
        bool online;
        bool adsRemoved;
        int energy;
        const char* toast;  // or nullptr
        bool message;
        bool loads;
    };
    // The order shows in what wins when several checks would fail: the first case lacks the
    // template, the connection and the energy, and gets the message about levels. Next comes the
    // connection, then the energy. Removed ads lift the need for a connection, so the third case
    // gets as far as the energy message and the fifth loads while offline.
    for (Case c : {Case{"no template", "Ni/Ni99999", false, false, 0, "Levels Completed! New Level on the way.", false, false},
                   Case{"offline", "Ni/Ni7", false, false, 0, "No internet connection", false, false},
                   Case{"offline, ads removed, no energy", "Ni/Ni7", false, true, 0, nullptr, true, false},
                   Case{"no energy", "Ni/Ni7", true, false, 0, nullptr, true, false},
                   Case{"offline, ads removed", "Ni/Ni7", false, true, 2, nullptr, false, true},
                   Case{"all good", "Ni/Ni7", true, false, 1, nullptr, false, true}}) {
        SCOPED_TRACE(c.name);
        Online(c.online);
        QZ_StatsData::_AdRemoved(c.adsRemoved);
        QZ_StatsData::_Energy(c.energy);
        Home()->Unified_LoadGame(c.path, "Game");
        StepFrames(2, 0.02f);
        if (c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
        }
        Popup_Message* box = Popup_Message::instance.Get();
        EXPECT_EQ(box->_parent->activeSelf(), c.message);
        if (c.message) {
            EXPECT_EQ(box->_title->text, "No Enengy");
            EXPECT_EQ(box->_message->text, "Get more from Shop Now!");
            EXPECT_EQ(box->_button->text, "Sure");
            EXPECT_EQ(box->_action, MESSAGE_ACTIONS::SHOP);
            // Closed again, because the next case checks whether the box is open.
            box->Hide();
        }
        EXPECT_EQ(Loaded(), c.loads ? std::vector<std::string>{"Game"} : std::vector<std::string>{});
        // Neither a start nor a refusal spends energy; the count stays as the case set it.
        EXPECT_EQ(QZ_StatsData::_Energy(), c.energy);
        if (c.loads) {
            StepSeconds(1.1f, 0.02f);
            ExpectPlayView();
            // The level is removed and the home view asked for again; the second stepped below
            // lets that pan end before the next case.
            QZ_SceneManager::instance->UnloadAllScenes();
            Hub()->ShowHome();
        }
        StepSeconds(1.0f, 0.02f);
        // A toast left over would let a later case find its text without having shown it. The
        // frame after this lets the destruction take effect.
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true)) ke::Destroy(t->gameObject());
        StepFrames(1, 0.02f);
    }
}

TEST_F(StartUpTest, ASecondTapOnPlayWhileTheFirstStartRunsLoadsNothingMore) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    StepSeconds(0.6f, 0.02f);
    Home()->Click_Play();
    StepFrames(1, 0.02f);
    // Remembered to tell the first level from a second load under the same name, which the list of
    // names alone would not show.
    ke::Scene* level = engine->FindLoadedScene("Game");
    ASSERT_TRUE(level);
    // The taps fall at different moments of the start: one frame in, two frames after that, and
    // then the pan runs out.
    Home()->Click_Play();
    StepFrames(2, 0.02f);
    Home()->Click_Play();
    StepSeconds(1.2f, 0.02f);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    EXPECT_EQ(engine->FindLoadedScene("Game"), level);
    // The home scene and one level.
    EXPECT_EQ(engine->LoadedSceneCount(), 2);
}

TEST_F(StartUpTest, TheLevelPathStartsAtTheCurrentLevelAndOnlyItStarts) {
    QZ_StatsData::_LevelOn(12);
    Launch();
    StepSeconds(0.6f, 0.02f);
    QZ_StageSelect_Type2* path = QZ_StageSelect_Type2::instance.Get();
    ASSERT_TRUE(path);
    ASSERT_GE(path->items.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QZ_LvlBtn* b = path->items[i].Get();
        // The path begins at the current level, not at level 1: with level 12 the first five
        // buttons read 12 to 16. No passed level is in it, so no check mark shows.
        EXPECT_EQ(b->levelNumber, 12 + static_cast<int>(i));
        EXPECT_EQ(b->_levelNumber->text, std::to_string(12 + i));
        // The number of a locked level is faded to 0.45; the current one is fully opaque.
        EXPECT_FLOAT_EQ(b->_levelNumber->color.a, i == 0 ? 1.0f : 0.45f);
        EXPECT_EQ(b->_bg->sprite, i == 0 ? path->img_Active : path->img_Locked);
        EXPECT_EQ(b->_glow->activeSelf(), i == 0);
        EXPECT_EQ(b->_lock->activeSelf(), i != 0);
        EXPECT_FALSE(b->_check->activeSelf());
    }
    // The locked button is tried first, while an empty list can still prove that nothing started.
    path->items[1]->OnClick();
    StepFrames(2, 0.02f);
    EXPECT_TRUE(Loaded().empty());
    path->items[0]->OnClick();
    StepFrames(2, 0.02f);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
}

TEST_F(StartUpTest, TheSpecialListShowsPassedCurrentAndLockedLevels) {
    QZ_StatsData::_LevelOn(8);
    QZ_StatsData::_SplLevelOn(2);
    Launch();
    StepSeconds(0.6f, 0.02f);
    Home()->Click_Special();
    QZ_Popup_SpecialLevels* list = Hub()->popupSpecialLevels.Get();
    ASSERT_TRUE(list->gameObject()->activeSelf());
    struct Row {
        int index;
        ke::SpriteRef sprite;
        bool check, glow, lock;
    };
    // With special level 2 current, index 0 is level 1 and passed, index 1 is level 2 and current,
    // index 2 is level 3 and locked.
    for (Row r : {Row{0, list->img_Passed, true, false, false}, Row{1, list->img_Active, false, true, false},
                  Row{2, list->img_Locked, false, false, true}}) {
        SCOPED_TRACE(r.index);
        QZ_LvlBtn* b = list->items[static_cast<size_t>(r.index)].Get();
        EXPECT_EQ(b->levelNumber, r.index + 1);
        EXPECT_EQ(b->_bg->sprite, r.sprite);
        EXPECT_EQ(b->_check->activeSelf(), r.check);
        EXPECT_EQ(b->_glow->activeSelf(), r.glow);
        EXPECT_EQ(b->_lock->activeSelf(), r.lock);
        // Unlike on the level path, the numbers stay opaque here, locked ones too.
        EXPECT_FLOAT_EQ(b->_levelNumber->color.a, 1.0f);
    }
    EXPECT_FALSE(ToastShown("Levels Completed! Sending NEW Levels Soon."));
    // The current special level starts from its button, and the list closes.
    list->items[1]->OnClick();
    StepFrames(2, 0.02f);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"GameSpecial"});
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(StartUpTest, TheSpecialListIsClosedUntilTheTaskAndSaysWhenEveryLevelIsPlayed) {
    QZ_StatsData::_LevelOn(8);
    Launch();
    StepSeconds(0.6f, 0.02f);
    // The special level number has not been set in this fresh store, so the tap answers with a
    // toast and the list stays closed.
    Home()->Click_Special();
    EXPECT_TRUE(ToastShown("Complete pending task to unlock Special Levels"));
    EXPECT_FALSE(Hub()->popupSpecialLevels->gameObject()->activeSelf());
    // The count is taken from the resources, so the test still holds when special levels are
    // added.
    QZ_StatsData::_SplLevelOn(ResourceLoader::ResourceCount<ke::ObjectTemplate>("SP/"));
    Home()->Click_Special();
    EXPECT_TRUE(Hub()->popupSpecialLevels->gameObject()->activeSelf());
    EXPECT_TRUE(ToastShown("Levels Completed! Sending NEW Levels Soon."));
}

TEST_F(StartUpTest, TheSpecialLevelOfferOpensWhenTheLevelsAddUpToAMultipleOfThree) {
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        // The offer is decided as the home scene comes up, so each level needs its own launch,
        // with the numbers written before it. With no special level played, 3 + 0 divides by three
        // and opens the offer; 4 + 0 does not.
        Relaunch();
        QZ_StatsData::_LevelOn(level);
        QZ_StatsData::_SplLevelOn(0);
        Launch();
        StepSeconds(0.6f, 0.02f);
        EXPECT_EQ(Hub()->popupSpecialLevel->gameObject()->activeSelf(), level == 3);
    }
}

// ---- level switches one at a time ----

TEST_F(StartUpTest, ASwitchAskedForWhileAnotherRunsWaitsForIt) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
    // Three requests with no frame between them: the first is under way when the others arrive, so
    // they have to queue. Dropping the last would leave a level loaded.
    sm->LoadCustomScene("Game");
    sm->LoadCustomScene("GameWooden");
    sm->UnloadAllScenes();
    EXPECT_TRUE(sm->IsSwitching());
    StepSeconds(0.3f, 0.02f);
    // Each ran in turn: the last one left no level scene behind the home view.
    EXPECT_TRUE(Loaded().empty());
    EXPECT_EQ(engine->LoadedSceneCount(), 1);
    EXPECT_FALSE(sm->IsSwitching());
    sm->LoadCustomScene("Game");
    // Queued behind the load, so it reloads the level that load brings. One name and two scenes
    // show that the old copy went before the new one came.
    sm->LoadCurrentScene();
    StepSeconds(0.3f, 0.02f);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
    EXPECT_EQ(engine->LoadedSceneCount(), 2);
}

TEST_F(StartUpTest, AnUnknownSceneIsNotRecordedAndTheNextSwitchRuns) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    QZ_SceneManager* sm = QZ_SceneManager::instance.Get();
    sm->LoadCustomScene("NoSuchScene");
    StepFrames(3, 0.02f);
    EXPECT_TRUE(Loaded().empty());
    // The failed request has to end its turn; if the manager still counted as switching, the load
    // below would wait behind it.
    EXPECT_FALSE(sm->IsSwitching());
    sm->LoadCustomScene("Game");
    StepFrames(3, 0.02f);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Game"});
}

TEST_F(StartUpTest, TheMessageBoxOpensTheShopAndTheRoadmapThroughTheHub) {
    standIns.Use<QZ_ShopManager, RecordedShop>().Use<QZ_RewardRoadmap, RecordedRoadmap>();
    QZ_StatsData::_LevelOn(7);
    Launch();
    // The cast succeeds if the hub holds the recording shop, which shows the replacement reached
    // the place the message box goes through.
    auto* shop = dynamic_cast<RecordedShop*>(Hub()->_shop.Get());
    ASSERT_TRUE(shop);
    auto* roadmap = dynamic_cast<RecordedRoadmap*>(QZ_RewardRoadmap::instance.Get());
    ASSERT_TRUE(roadmap);
    Popup_Message* box = Popup_Message::instance.Get();
    box->ShowMessage("No Enengy", "Get more from Shop Now!", "Sure", MESSAGE_ACTIONS::SHOP);
    box->Click_Action();
    EXPECT_EQ(shop->shown, 1);
    box->ShowMessage("Roadmap", "A reward waits", "Go", MESSAGE_ACTIONS::ROADMAP);
    box->Click_Action();
    EXPECT_EQ(roadmap->shown, 1);
    // Still one: the roadmap's action did not open the shop as well.
    EXPECT_EQ(shop->shown, 1);
}

TEST_F(StartUpTest, AFeatureAskedForOnTheHomeViewIsAnnouncedOnceWhenThePanToPlayEnds) {
    standIns.Use<QZ_Commons, CountingHub>();
    QZ_StatsData::_LevelOn(7);
    Launch();
    StepSeconds(0.6f, 0.02f);
    auto* hub = dynamic_cast<CountingHub*>(Hub());
    ASSERT_TRUE(hub);
    // On the home view the request is refused with false but remembered as pending. It already
    // counts as the first of the announcements.
    EXPECT_FALSE(hub->ShowFeaturePopup());
    EXPECT_TRUE(hub->isFeaturePending);
    hub->ShowGame();
    // At 0.9 seconds the pan is still under way and the count has not moved; by 1.1 it has ended
    // and the hub has asked a second time, now with success.
    StepSeconds(0.9f, 0.02f);
    EXPECT_EQ(hub->announcements, 1);
    StepSeconds(0.2f, 0.02f);
    EXPECT_EQ(hub->announcements, 2);
    EXPECT_FALSE(hub->isFeaturePending);
    hub->ShowHome();
    StepSeconds(0.6f, 0.02f);
    hub->ShowGame();
    StepSeconds(1.1f, 0.02f);
    // The pending mark was cleared by the announcement, so a second pan to the play area asks for
    // nothing.
    EXPECT_EQ(hub->announcements, 2);
}

TEST_F(StartUpTest, TheBackgroundsFollowTheModeAndHideBothLayers) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    QZ_CanvasBg* canvasBg = QZ_CanvasBg::instance.Get();
    ASSERT_TRUE(canvasBg);
    EXPECT_TRUE(canvasBg->lightModeBg->activeSelf());
    EXPECT_FALSE(canvasBg->darkModeBg->activeSelf());
    QZ_StatsData::_NightMode(true);
    // The background is told to read the setting again; the test does not count on the stored
    // value alone to change it.
    canvasBg->SetMode();
    EXPECT_TRUE(canvasBg->darkModeBg->activeSelf());
    QZ_SpriteBg* spriteBg = QZ_SpriteBg::instance.Get();
    // Both layers are switched on first, so that the hide below has something to turn off.
    spriteBg->Show(true);
    spriteBg->Hide(true);
    EXPECT_FALSE(spriteBg->_bg->activeSelf());
    EXPECT_FALSE(spriteBg->movingBg->activeSelf());
    // Without the flag just the still background returns and the moving layer stays off.
    spriteBg->Show(false);
    EXPECT_TRUE(spriteBg->_bg->activeSelf());
    EXPECT_FALSE(spriteBg->movingBg->activeSelf());
}

// ---- the offers of the home screen ----

class HomeOffersTest : public StartUpTest {
protected:
    void SetUp() override {
        // The base set-up runs first, then the recording popup is registered, in time for the
        // Launch that each test makes itself.
        StartUpTest::SetUp();
        standIns.Use<QZ_Popup_Bundle, RecordedBundles>();
    }
    // Null if the hub holds another kind of popup. It looks the hub up on each call, so it can be
    // used once Launch has built the scenes.
    RecordedBundles* Bundles() const { return dynamic_cast<RecordedBundles*>(Hub()->popupSaveBundle.Get()); }
    // The name has to be that of a child of SafeArea, spelled exactly, as the object found is used
    // straight away.
    bool Shown(const char* button) const { return Home()->transform()->Find(std::string("SafeArea/") + button)->gameObject()->activeSelf(); }
};

TEST_F(HomeOffersTest, TheStarterPackOpensByItselfOnceFromLevelThree) {
    QZ_StatsData::_LevelOn(3);
    Launch();
    ASSERT_TRUE(Bundles());
    // Mind the names: the starter pack goes with the flag _SaleBundle1Shown and the button
    // BasicBundle, while _StarterShown and the button StarterBundle belong to the pro bundle.
    EXPECT_EQ(Bundles()->shown, std::vector<std::string>{"STARTER PACK x3 kelvorn.starterpack starter"});
    EXPECT_TRUE(BoolPrefs::GetBool("_SaleBundle1Shown"));
    EXPECT_TRUE(Shown("BasicBundle"));
    EXPECT_FALSE(Shown("StarterBundle"));
    // SetUI runs the check for offers again; the stored flag keeps the pack from opening a second
    // time, while its button stays.
    Home()->SetUI();
    EXPECT_EQ(Bundles()->shown.size(), 1u);
    // Owning the pack, not having seen it, is what takes its button away.
    QZ_StatsData::OneTimeBundle_Set("kelvorn.starterpack");
    Home()->SetUI();
    EXPECT_FALSE(Shown("BasicBundle"));
}

TEST_F(HomeOffersTest, BothOffersDueOpenInTurnAndTheProBundleStaysOnTop) {
    QZ_StatsData::_LevelOn(16);
    Launch();
    // Level 16 is enough for both offers. The pro bundle is asked for last and so ends up on top.
    // The extra brackets keep the macro from splitting the list at its comma.
    EXPECT_EQ(Bundles()->shown, (std::vector<std::string>{"STARTER PACK x3 kelvorn.starterpack starter",
                                                          "PRO BUNDLE x5 kelvorn.probundle pro"}));
    EXPECT_TRUE(BoolPrefs::GetBool("_StarterShown"));
    EXPECT_TRUE(Shown("StarterBundle"));
}

TEST_F(HomeOffersTest, TheSaverPackFollowsTheLevelAndHidesOnceOwned) {
    // Both automatic offers are marked as already shown, so they stay out of the recorded list.
    BoolPrefs::SetBool("_SaleBundle1Shown", true);
    BoolPrefs::SetBool("_StarterShown", true);
    QZ_StatsData::_LevelOn(100);
    Launch();
    struct Case {
        int level;
        bool shown;
        const char* sku;  // the pack its tap offers
    };
    // The levels sit on the edges of the ranges: 100 has no pack, 101 to 200 offer the first, 201
    // the second and 301 the third.
    for (Case c : {Case{100, false, nullptr}, Case{101, true, "kelvorn.saverpack1"}, Case{200, true, "kelvorn.saverpack1"},
                   Case{201, true, "kelvorn.saverpack2"}, Case{301, true, "kelvorn.saverpack3"}}) {
        SCOPED_TRACE(c.level);
        QZ_StatsData::_LevelOn(c.level);
        Home()->SetUI();
        EXPECT_EQ(Shown("SaverPack"), c.shown);
        // The list grows with each offer, so it is emptied to hold this case's tap alone.
        Bundles()->shown.clear();
        // Called directly even where the button is hidden: at level 100 the tap must offer nothing
        // by itself.
        Home()->Click_SaveBundle();
        EXPECT_EQ(Bundles()->shown, c.sku ? std::vector<std::string>{std::string("SAVER PACK x7 ") + c.sku}
                                          : std::vector<std::string>{});
    }
    // The level is still 301 from the last case, so this is the pack the button stands for; owning
    // it hides the button.
    QZ_StatsData::OneTimeBundle_Set("kelvorn.saverpack3");
    Home()->SetUI();
    EXPECT_FALSE(Shown("SaverPack"));
}

TEST_F(StartUpTest, TheOfflineIndicatorFollowsTheWatcher) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    ke::GameObject* indicator = Home()->_indicator_disconnected.Get();
    ASSERT_TRUE(indicator);
    EXPECT_FALSE(indicator->activeSelf());
    Online(false);
    // No frame is stepped in between: the indicator has to change within the report of the
    // connection, not at some later check.
    EXPECT_TRUE(indicator->activeSelf());
    Online(true);
    EXPECT_FALSE(indicator->activeSelf());
}

}  // namespace
}  // namespace kelvorn
