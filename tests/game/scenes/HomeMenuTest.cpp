// The home screen as the player taps it: every button of the home screen and
// of its menu reaches its screen, and the rating prompt comes when the home
// screen has slid in on the fifth launch or after the tenth win.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/ui/UIGeometry.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/KQ_SpinWheel.h"
#include "game/screens/Popup_Feedback.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_Popup_RemoveAds.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "game/screens/QZ_Popup_SpecialLevels.h"
#include "game/screens/QZ_Switch.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RateUsManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/screens/QZ_SubMenu.h"
#include "game/services/ConnectionChecker.h"
#include "tests/support/RecordedShow.h"
#include "tests/support/LaunchTest.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

using RecordedShop = test::RecordedShow<QZ_ShopManager>;
using RecordedQuests = test::RecordedShow<QZ_QuestManager>;
using RecordedRoadmap = test::RecordedShow<QZ_RewardRoadmap>;
using RecordedRemoveAds = test::RecordedShow<QZ_Popup_RemoveAds>;

class RecordedBundles : public QZ_Popup_Bundle {
public:
    // Does not call the base, so no bundle popup opens and the title is all that remains of the
    // call.
    void ShowBundle(const ShopOffersItem&, const std::string& title, const std::string&, bool, bool) override {
        titles.push_back(title);
    }
    // A list rather than a count: the cases compare it whole, so a second showing or a wrong
    // bundle fails too.
    std::vector<std::string> titles;
};

QZ_Commons* Hub() { return QZ_Commons::instance.Get(); }
// Needs a launched game, as the manager's instance is used without a check.
Popup_Feedback* Feedback() { return QZ_RateUsManager::instance->_popup.Get(); }
// Looks only at the object's own flag, so a hidden parent goes unnoticed. A null component counts
// as not open.
bool Open(ke::Component* c) { return c && c->gameObject()->activeSelf(); }
const std::vector<std::string>& Loaded() { return QZ_SceneManager::instance->loadedScenes; }

class HomeMenuTest : public test::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        standIns.Use<QZ_QuestManager, RecordedQuests>()
            .Use<QZ_RewardRoadmap, RecordedRoadmap>()
            .Use<QZ_Popup_RemoveAds, RecordedRemoveAds>()
            .Use<QZ_Popup_Bundle, RecordedBundles>();
    }
    // A launch up to the home screen, slid in and settled.
    void Launch() {
        StartGame(standIns);
        StepSeconds(1.2f, 0.02f);
    }
    // Only closes and reopens; the caller still has to start the game with Launch or StartGame.
    void Relaunch() { Reopen(); }
    // A finger on the middle of the object, as the player taps it.
    static void TapOn(ke::Transform* t) {
        // A failed assertion here leaves only TapOn. The test itself goes on, so its later
        // expectations may fail as well.
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << t->gameObject()->name();
        // Taken once, so that press and release land on the same point even if the object moves or
        // scales under the finger.
        const ke::Vec2 at = ke::ScreenRect(t->AsRect()).center();
        ke::Input::FeedPointerDown(0, at);
        // A frame runs between press and release, so the game sees them as two separate events.
        StepFrames(1, 0.02f);
        ke::Input::FeedPointerUp(0, at);
        StepFrames(1, 0.02f);
    }
    static ke::Transform* OnHome(const std::string& path) { return Hub()->_menu_Home->transform()->Find("SafeArea/" + path); }
    static ke::Transform* OnMenu(const std::string& path) { return Hub()->_subMenu->transform()->Find("Card/" + path); }

    StandIns standIns;
};

struct ButtonCase {
    const char* name;
    const char* path;  // below the home screen's safe area, or the menu's card
    bool inMenu;
    // A plain function pointer, which works because the lambdas capture nothing. They look the hub
    // up when called, after the launch has built it.
    bool (*reached)();
    // A stand-in only where it costs nothing: one in the shop's place goes
    // without the catalogue the offer buttons read.
    bool recordShop = false;
    // Far enough along for every button to show; a level start needs a level there is.
    int level = 120;
};

template <class R>
int Shown(ke::Component* c) {
    auto* r = dynamic_cast<R*>(c);
    return r ? r->shown : -1;
}

// The three bundle buttons share one popup, so only the recorded title tells them apart. Object
// names and titles do not match: BasicBundle opens "STARTER PACK" and StarterBundle opens "PRO
// BUNDLE". Play runs at level 7 because the shipped normal levels end at 100, below the default of
// 120.
const ButtonCase kButtons[] = {
    {"Shop", "MenuRow/Shop", false, [] { return Shown<RecordedShop>(Hub()->_shop.Get()) == 1; }, true},
    {"Quests", "MenuRow/Quests", false, [] { return Shown<RecordedQuests>(QZ_QuestManager::instance.Get()) == 1; }},
    {"Roadmap", "MenuRow/Roadmap", false, [] { return Shown<RecordedRoadmap>(QZ_RewardRoadmap::instance.Get()) == 1; }},
    {"SpinWheel", "MenuRow/Spin", false, [] { return Open(Hub()->popupSpinWheel.Get()); }},
    {"Menu", "MenuRow/Menu", false, [] { return Open(Hub()->_subMenu.Get()); }},
    {"DailyReward", "Daily", false, [] { return Open(Hub()->popupDaily7.Get()); }},
    {"RemoveAds", "NoAds", false, [] { return Shown<RecordedRemoveAds>(Hub()->popupRemoveAds.Get()) == 1; }},
    {"SpecialLevels", "Special", false, [] { return Open(Hub()->popupSpecialLevels.Get()); }},
    {"SaverPack", "SaverPack", false,
     [] { return dynamic_cast<RecordedBundles*>(Hub()->popupSaveBundle.Get())->titles == std::vector<std::string>{"SAVER PACK"}; }},
    {"StarterPack", "BasicBundle", false,
     [] { return dynamic_cast<RecordedBundles*>(Hub()->popupSaveBundle.Get())->titles == std::vector<std::string>{"STARTER PACK"}; }},
    {"ProBundle", "StarterBundle", false,
     [] { return dynamic_cast<RecordedBundles*>(Hub()->popupSaveBundle.Get())->titles == std::vector<std::string>{"PRO BUNDLE"}; }},
    {"Play", "Play", false, [] { return Loaded() == std::vector<std::string>{"Game"}; }, false, 7},
    {"WoodenLevel", "Wooden", false, [] { return Loaded() == std::vector<std::string>{"GameWooden"}; }},
    {"Settings", "Settings", true, [] { return Open(Hub()->popupSettings.Get()); }},
    {"Feedback", "Review", true, [] { return Open(Feedback()); }},
};

class HomeButtonTest : public HomeMenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HomeButtonTest, ATapOpensItsScreen) {
    const ButtonCase& c = GetParam();
    if (c.recordShop) standIns.Use<QZ_ShopManager, RecordedShop>();
    // The offers that open by themselves have had their turn.
    QZ_StatsData::_LevelOn(c.level);
    QZ_StatsData::_SplLevelOn(1);
    BoolPrefs::SetBool("_SaleBundle1Shown", true);
    BoolPrefs::SetBool("_StarterShown", true);
    Launch();
    if (!QZ_RewardRoadmap::instance) ke::GameObject::Create("Roadmap")->AddComponent<RecordedRoadmap>();
    if (c.inMenu) {
        TapOn(OnHome("MenuRow/Menu"));
        // Ten frames for the menu to open, since TapOn refuses a button that is not active in the
        // hierarchy.
        StepSeconds(0.2f, 0.02f);
        TapOn(OnMenu(c.path));
    } else {
        TapOn(OnHome(c.path));
    }
    // 40 frames of 0.02 s, time for a popup to open or a level scene to be loaded before the
    // result is read.
    StepSeconds(0.8f, 0.02f);
    EXPECT_TRUE(c.reached());
}

INSTANTIATE_TEST_SUITE_P(EveryButton, HomeButtonTest, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeMenuTest, TheSettingsButtonClosesTheMenuAndTheFeedbackButtonLeavesItOpen) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    TapOn(OnHome("MenuRow/Menu"));
    TapOn(OnMenu("Review"));
    StepSeconds(0.8f, 0.02f);
    EXPECT_TRUE(Open(Feedback()));
    EXPECT_TRUE(Open(Hub()->_subMenu.Get()));
    // The feedback popup is closed and given 0.5 s to leave, so the next tap starts from the menu
    // alone.
    Feedback()->Hide();
    StepSeconds(0.5f, 0.02f);
    TapOn(OnMenu("Settings"));
    StepSeconds(0.8f, 0.02f);
    EXPECT_TRUE(Open(Hub()->popupSettings.Get()));
    EXPECT_FALSE(Open(Hub()->_subMenu.Get()));
}

TEST_F(HomeMenuTest, AFingerOnTheSettingsSetsTheVolumeAndFlipsASwitch) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    QZ_Popup_Settings* settings = Hub()->popupSettings.Get();
    settings->Show();
    StepSeconds(0.8f, 0.02f);
    // A press on the middle of the sound track halves the effects' volume.
    const ke::Vec2 at = ke::ScreenRect(settings->_slider_Sfx->transform()->AsRect()).center();
    ke::Input::FeedPointerDown(0, at);
    StepFrames(1, 0.02f);
    ke::Input::FeedPointerUp(0, at);
    StepFrames(1, 0.02f);
    EXPECT_NEAR(QZ_StatsData::_SfxVolume(), 0.5f, 0.02f);
    // The ad SDK must follow the same slider, so that ads play no louder than the game's effects.
    EXPECT_NEAR(ke::Ads::Sdk().ApplicationVolume(), 0.5f, 0.02f);
    // The starting state is read, not assumed, so the test holds whichever way the switch is set
    // by default.
    const bool haptics = QZ_StatsData::_Haptics();
    TapOn(settings->_haptics->transform());
    EXPECT_EQ(QZ_StatsData::_Haptics(), !haptics);
}

TEST_F(HomeMenuTest, TheReviewButtonTouchesNoCounter) {
    QZ_StatsData::_LevelOn(7);
    ke::Prefs::SetInt(QZ_RateUsManager::LevelsCompletedKey, 4);
    Launch();
    // Read after the launch, because the launch itself adds to this counter.
    const int launches = ke::Prefs::GetInt(QZ_RateUsManager::LaunchCountKey);
    Hub()->_subMenu->Click_Review();
    EXPECT_EQ(ke::Prefs::GetInt(QZ_RateUsManager::LevelsCompletedKey), 4);
    EXPECT_EQ(ke::Prefs::GetInt(QZ_RateUsManager::LaunchCountKey), launches);
}

TEST_F(HomeMenuTest, TheFifthLaunchAsksWhenTheHomeScreenHasSlidInAndTheSixthCountsFromOne) {
    QZ_StatsData::_LevelOn(7);
    // Each round ends with a reopening, so the counter reads 1, 2, 3 and 4 in turn and the game is
    // ready for the fifth start when the loop ends.
    for (int launch = 1; launch <= 4; ++launch) {
        SCOPED_TRACE(launch);
        Launch();
        EXPECT_FALSE(Open(Feedback()));
        EXPECT_EQ(ke::Prefs::GetInt(QZ_RateUsManager::LaunchCountKey), launch);
        Relaunch();
    }
    // Started without Launch, whose 1.2 s would run past the moment to be tested. Here the same
    // time is split: nothing at 0.3 s, the prompt by 1.2 s.
    StartGame(standIns);
    StepSeconds(0.3f, 0.02f);
    EXPECT_FALSE(Open(Feedback())) << "not before the home screen is in";
    StepSeconds(0.9f, 0.02f);
    EXPECT_TRUE(Open(Feedback()));
    // Asking removes the key altogether, which is why the sixth launch below reads 1 and not 6.
    EXPECT_FALSE(ke::Prefs::HasKey(QZ_RateUsManager::LaunchCountKey));
    Relaunch();
    Launch();
    EXPECT_FALSE(Open(Feedback()));
    EXPECT_EQ(ke::Prefs::GetInt(QZ_RateUsManager::LaunchCountKey), 1);
}

TEST_F(HomeMenuTest, TheTenthWinAsksAtTheNextArrivalHome) {
    QZ_StatsData::_LevelOn(7);
    Launch();
    // Set one short of ten, so the single increment below reaches the limit. This is only the
    // first launch, so the launch counter cannot be what brings the prompt.
    ke::Prefs::SetInt(QZ_RateUsManager::LevelsCompletedKey, 9);
    QZ_RateUsManager::instance->IncrementLevelsCompleted();
    EXPECT_FALSE(Open(Feedback()));
    // Reaching ten opens nothing by itself; the prompt waits for the home screen to be shown
    // again.
    Hub()->ShowHome();
    StepSeconds(1.0f, 0.02f);
    EXPECT_TRUE(Open(Feedback()));
    EXPECT_FALSE(ke::Prefs::HasKey(QZ_RateUsManager::LevelsCompletedKey));
}

}  // namespace
}  // namespace kelvorn
