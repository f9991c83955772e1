// The settings popup (volumes, switches, version, policy pages), the rate-us
// counters and their prompt, and the star-rating popup on each platform,
// on the hub the home scene builds.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_Toast.h"
#include "game/screens/Popup_Feedback.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_RateUsManager.h"
#include "game/screens/QZ_Switch.h"
#include "game/services/NotificationManager.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace kelvorn {
namespace {

using ke::test::StepFrames;
using ke::test::StepSeconds;

// Drives the settings popup, the rate-us counters and the star-rating popup on the hub that the
// base fixture starts, and checks what each action leaves behind. A typical test shows a popup,
// steps the clock until its animations finish, presses buttons, then reads stored prefs, opened
// addresses, toasts and the ads, notification or analytics SDKs. Game time moves only through the
// step calls, so how far a test steps decides which stage of an animation it sees. The
// parameterised fixtures further down derive from this class and share its helpers and its list of
// opened addresses.
class SettingsTest : public ke::test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Addresses are recorded instead of opened, so tests can compare both which pages were
        // asked for and in what order.
        ke::Application::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        StepFrames(1);
    }
    static QZ_Popup_Settings* Settings() { return QZ_Commons::instance->popupSettings.Get(); }
    static QZ_RateUsManager* RateUs() { return QZ_RateUsManager::instance.Get(); }
    // Reached through the manager, so tests that open the popup directly and tests that let the
    // prompt open it look at the same object.
    static Popup_Feedback* Feedback() { return RateUs()->_popup.Get(); }
    // Shown and settled: the slide ends 1.5 slide times after the call, and
    // the switches painted half-way through it 1.5 of theirs later.
    static void Settle() { StepSeconds(0.7f); }
    // Fires the click handler directly, with no pointer position or hit test. Any component on the
    // button's object will do, because the Button is looked up on that object; the lookup is not
    // checked, so the object must have one.
    static void Press(ke::Component* c) { c->gameObject()->GetComponent<ke::Button>()->onClick.Invoke(); }
    bool ToastShown(const std::string& text) const {
        // Toasts without a text component are skipped, and the whole text must match, not a part
        // of it.
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true))
            if (t->_text && t->_text->text == text) return true;
        return false;
    }
    static bool Has(std::string_view key) { return ke::Prefs::HasKey(key); }
    // The default of -1 tells an absent key from a stored 0.
    static int Int(std::string_view key) { return ke::Prefs::GetInt(key, -1); }

    std::vector<std::string> opened;
};

// --- the settings popup ---------------------------------------------------------

TEST_F(SettingsTest, OpeningPaintsTheStoredSettingsAndTheVersion) {
    // The two volumes differ from each other, and so do the two flags below, so a popup that mixed
    // up its sliders or switches would fail.
    QZ_StatsData::_MusicVolume(0.3f);
    QZ_StatsData::_SfxVolume(0.8f);
    QZ_StatsData::_Haptics(true);
    QZ_StatsData::_Notifications(false);
    Settings()->Show();
    Settle();
    EXPECT_TRUE(Settings()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Settings()->_slider_Music->value(), 0.3f);
    EXPECT_FLOAT_EQ(Settings()->_slider_Sfx->value(), 0.8f);
    EXPECT_TRUE(Settings()->_haptics->isOn);
    EXPECT_EQ(Settings()->_haptics->_text->text, "ON");
    EXPECT_FALSE(Settings()->_notifications->isOn);
    EXPECT_EQ(Settings()->_notifications->_text->text, "OFF");
    EXPECT_EQ(Settings()->_textVersion->text, fmt::format("v{}", ke::Application::Version()));
    // Painting writes nothing back: the adverts keep the volume they had.
    EXPECT_FLOAT_EQ(ke::Ads::Sdk().ApplicationVolume(), 0.8f);
}

TEST_F(SettingsTest, TheMusicSliderStoresOnlyTheMusicVolume) {
    Settings()->Show();
    Settle();
    // Read after the popup has settled, so the later comparison covers the slider's change alone
    // and not anything done while opening.
    const float adsBefore = ke::Ads::Sdk().ApplicationVolume();
    Settings()->_slider_Music->SetValue(0.25f);
    EXPECT_FLOAT_EQ(QZ_StatsData::_MusicVolume(), 0.25f);
    // This test never sets the sound volume, so 1.0 is simply its untouched value; the sound
    // slider's test relies on 0.5 for the music volume in the same way.
    EXPECT_FLOAT_EQ(QZ_StatsData::_SfxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(ke::Ads::Sdk().ApplicationVolume(), adsBefore);
}

TEST_F(SettingsTest, TheSoundSliderStoresTheVolumeAndPassesItToTheAds) {
    Settings()->Show();
    Settle();
    Settings()->_slider_Sfx->SetValue(0.4f);
    EXPECT_FLOAT_EQ(QZ_StatsData::_SfxVolume(), 0.4f);
    EXPECT_FLOAT_EQ(ke::Ads::Sdk().ApplicationVolume(), 0.4f);
    EXPECT_FLOAT_EQ(QZ_StatsData::_MusicVolume(), 0.5f);
}

// Lets one test body run against either switch. The popup is passed to the accessor at run time
// because the table is static and cannot hold a pointer to an object that each test builds anew.
struct SwitchCase {
    const char* name;
    const char* path;  // the switch's place in the popup
    bool (*flag)();
    void (*setFlag)(bool);
    QZ_Switch* (*of)(QZ_Popup_Settings*);
};

// Getter and setter share one name, so the same expression appears twice in each row; the type of
// the member being initialised picks the overload.
const SwitchCase kSwitches[] = {
    {"Haptics", "Card/Haptics/Switch", &QZ_StatsData::_Haptics, &QZ_StatsData::_Haptics,
     [](QZ_Popup_Settings* s) { return s->_haptics.Get(); }},
    {"Reminders", "Card/Reminders/Switch", &QZ_StatsData::_Notifications, &QZ_StatsData::_Notifications,
     [](QZ_Popup_Settings* s) { return s->_notifications.Get(); }},
};

class SwitchTest : public SettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, ATapFlipsTheFlagAndTheSwitchFollowsWhenItsHandleArrives) {
    const SwitchCase& c = GetParam();
    // Set before the popup opens, so that painting puts the switch at ON and the first tap has a
    // known direction.
    c.setFlag(true);
    Settings()->Show();
    Settle();
    QZ_Switch* sw = c.of(Settings());
    ASSERT_TRUE(sw);
    ASSERT_TRUE(sw->isOn);
    ke::Transform* handle = sw->_handle->transform();
    EXPECT_FLOAT_EQ(handle->localPosition().x, sw->handleMax);

    Press(sw);
    EXPECT_FALSE(c.flag());
    // The label turns half-way through the wait, the state when the handle arrives.
    EXPECT_TRUE(sw->isOn);
    // This lands between the two changes: 0.2 s after the tap the label already reads OFF while
    // isOn is still true. The next 0.3 s brings the total to 0.5 s, by which time the handle has
    // arrived.
    StepSeconds(0.2f);
    EXPECT_EQ(sw->_text->text, "OFF");
    EXPECT_TRUE(sw->isOn);
    StepSeconds(0.3f);
    EXPECT_FALSE(sw->isOn);
    EXPECT_FLOAT_EQ(handle->localPosition().x, sw->handleMin);
    EXPECT_FALSE(sw->_fg->gameObject()->activeSelf());

    // The second tap comes only after isOn has turned false, so it starts from a finished switch
    // and not from the middle of an animation.
    Press(sw);
    EXPECT_TRUE(c.flag());
    StepSeconds(0.5f);
    EXPECT_TRUE(sw->isOn);
    EXPECT_EQ(sw->_text->text, "ON");
    EXPECT_FLOAT_EQ(handle->localPosition().x, sw->handleMax);
    EXPECT_TRUE(sw->_fg->gameObject()->activeSelf());
}

// The case name becomes the suffix of the test's name, so it must be unique in the table and use
// only characters GoogleTest accepts there, which rules out spaces.
INSTANTIATE_TEST_SUITE_P(BothSwitches, SwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheRemindersSwitchCancelsEveryReminderAndSchedulesThemAgain) {
    QZ_StatsData::_Notifications(true);
    NotificationManager::instance->ScheduleDaily();
    const size_t daily = ke::Notifications::Sdk().Scheduled().size();
    // Pinning the count keeps the test meaningful: with no reminders scheduled at the start, both
    // the empty check and the final comparison would pass without proving anything.
    ASSERT_EQ(daily, 15u);
    Settings()->Show();
    Settle();
    // The handler is called directly, so the two toggles can follow each other without waiting for
    // the switch's animation. The flag starts true, so the first call turns reminders off and the
    // second turns them on.
    Settings()->ToggleNotifications();
    EXPECT_TRUE(ke::Notifications::Sdk().Scheduled().empty());
    Settings()->ToggleNotifications();
    EXPECT_EQ(ke::Notifications::Sdk().Scheduled().size(), daily);
}

TEST_F(SettingsTest, ThePolicyButtonsOpenTheConfiguredAddresses) {
    Settings()->Show();
    Settle();
    Press(Settings()->transform()->Find("Card/Privacy"));
    Press(Settings()->transform()->Find("Card/Terms"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], InfoMaster::instance->privacyUrl);
    EXPECT_EQ(opened[1], InfoMaster::instance->termsUrl);
    // Without this, an empty configured address would still match an empty opened one above.
    EXPECT_FALSE(opened[0].empty());
}

TEST_F(SettingsTest, CloseSlidesThePopupAway) {
    Settings()->Show();
    Settle();
    Press(Settings()->transform()->Find("Card/Close"));
    StepSeconds(0.4f);
    EXPECT_FALSE(Settings()->gameObject()->activeSelf());
}

// --- rate-us counters and prompt ------------------------------------------------

TEST_F(SettingsTest, EveryLaunchAndEveryWinCountsOnce) {
    // Nothing in the test body has counted yet; this 1 comes from the start the fixture made
    // during set-up.
    EXPECT_EQ(Int(QZ_RateUsManager::LaunchCountKey), 1);
    EXPECT_FALSE(Has(QZ_RateUsManager::LevelsCompletedKey));
    // Showing the victory popup is itself what counts the win; the test does not call the manager
    // for it.
    QZ_Commons::instance->popupVictory->Show();
    EXPECT_EQ(Int(QZ_RateUsManager::LevelsCompletedKey), 1);
    RateUs()->IncrementLaunchCount();
    EXPECT_EQ(Int(QZ_RateUsManager::LaunchCountKey), 2);
}

struct PromptCase {
    const char* name;
    int wins;      // -1: absent
    int launches;  // -1: absent
    bool prompts;
};

// Either counter is enough by itself: ten wins or five launches. Nine and four sit one below each
// limit and together still do not prompt, so the counters are not added up.
const PromptCase kPrompts[] = {
    {"NothingCounted", -1, -1, false},
    {"NineWinsFourLaunches", 9, 4, false},
    {"TenWins", 10, 0, true},
    {"FiveLaunches", -1, 5, true},
    {"BothDue", 12, 7, true},
};

class PromptTest : public SettingsTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTest, ThePromptOpensWhenDueAndBothCountersGoAtOnce) {
    const PromptCase& c = GetParam();
    // Set-up has already counted one launch. Left in place, it would give the rows marked absent a
    // stored 1.
    ke::Prefs::DeleteKey(QZ_RateUsManager::LaunchCountKey);
    if (c.wins >= 0) ke::Prefs::SetInt(QZ_RateUsManager::LevelsCompletedKey, c.wins);
    if (c.launches >= 0) ke::Prefs::SetInt(QZ_RateUsManager::LaunchCountKey, c.launches);
    RateUs()->CheckAndShowRateUsPopup();
    EXPECT_EQ(Feedback()->gameObject()->activeSelf(), c.prompts);
    // A counter survives only if no prompt opened and the row stored it. With 9 and 4 both keys
    // remain; with 12 and 7 both are gone; with 10 and 0 even the stored zero is removed.
    EXPECT_EQ(Has(QZ_RateUsManager::LevelsCompletedKey), !c.prompts && c.wins >= 0);
    EXPECT_EQ(Has(QZ_RateUsManager::LaunchCountKey), !c.prompts && c.launches >= 0);
    // Counting starts again from nothing.
    if (c.prompts) {
        // Shows that the key was deleted and not merely lowered: after 12 wins and a prompt, the
        // next win stores 1.
        RateUs()->IncrementLevelsCompleted();
        EXPECT_EQ(Int(QZ_RateUsManager::LevelsCompletedKey), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PromptTest, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, OnceRatedNothingCountsAndThePromptNeverOpens) {
    ke::Prefs::SetInt(QZ_RateUsManager::LevelsCompletedKey, 3);
    ke::Prefs::SetInt(QZ_RateUsManager::LaunchCountKey, 4);
    RateUs()->OnRated();
    EXPECT_EQ(Int(QZ_RateUsManager::ShowRateUsKey), 1);
    // If counting went on, ten rounds would take 3 and 4 to 13 and 14, both past their limits.
    for (int i = 0; i < 10; ++i) {
        RateUs()->IncrementLevelsCompleted();
        RateUs()->IncrementLaunchCount();
    }
    EXPECT_EQ(Int(QZ_RateUsManager::LevelsCompletedKey), 3);
    EXPECT_EQ(Int(QZ_RateUsManager::LaunchCountKey), 4);
    // Fifty wins would be more than enough for a prompt, so only the rated flag can hold it back.
    // The counter also keeps its 50, because the check clears nothing for a rated player.
    ke::Prefs::SetInt(QZ_RateUsManager::LevelsCompletedKey, 50);
    RateUs()->CheckAndShowRateUsPopup();
    EXPECT_FALSE(Feedback()->gameObject()->activeSelf());
    EXPECT_EQ(Int(QZ_RateUsManager::LevelsCompletedKey), 50);
}

TEST_F(SettingsTest, OnlyAStoredOneCountsAsRated) {
    // The flag is compared with exactly 1; neither the key's presence nor another non-zero value
    // marks the player as rated.
    ke::Prefs::SetInt(QZ_RateUsManager::ShowRateUsKey, 2);
    ke::Prefs::SetInt(QZ_RateUsManager::LaunchCountKey, 5);
    RateUs()->CheckAndShowRateUsPopup();
    EXPECT_TRUE(Feedback()->gameObject()->activeSelf());
}

TEST_F(SettingsTest, ClosingThePromptLeavesThePlayerUnrated) {
    ke::Prefs::SetInt(QZ_RateUsManager::LaunchCountKey, 5);
    RateUs()->CheckAndShowRateUsPopup();
    Settle();
    Press(Feedback()->transform()->Find("Card/Close"));
    StepSeconds(0.4f);
    EXPECT_FALSE(Feedback()->gameObject()->activeSelf());
    EXPECT_FALSE(QZ_RateUsManager::IsRated());
    // Opening the prompt removed the count of 5, so this launch stores 1. It also proves that
    // counting continues, which it would not do for a rated player.
    RateUs()->IncrementLaunchCount();
    EXPECT_EQ(Int(QZ_RateUsManager::LaunchCountKey), 1);
}

// --- the rating popup ---------------------------------------------------------------

std::vector<bool> LitStars(const Popup_Feedback* f) {
    std::vector<bool> lit;
    // A star is lit when its image shows the active sprite. Results follow button order, so entry
    // 0 is the first star.
    for (const auto& b : f->buttons) lit.push_back(b->gameObject()->GetComponent<ke::UIImage>()->sprite == f->activeStar);
    return lit;
}

TEST_F(SettingsTest, EveryOpeningStartsFromFiveStarsHalfWayThroughTheDelay) {
    Feedback()->Show();
    Settle();
    ASSERT_EQ(Feedback()->buttons.size(), 5u);
    // Buttons count from 0 and starIndex from 1, so the second button gives a rating of 2 and
    // lights the first two stars.
    Press(Feedback()->buttons[1].Get());
    EXPECT_EQ(Feedback()->starIndex, 2);
    EXPECT_EQ(LitStars(Feedback()), (std::vector<bool>{true, true, false, false, false}));
    Feedback()->Hide();
    StepSeconds(0.4f);
    Feedback()->Show();
    // Showing the popup does not reset the rating at once: the old 2 is still there straight after
    // the call and becomes 5 only within the next 0.16 s. A rating set before that moment would be
    // overwritten, which is why other tests settle before pressing a star.
    EXPECT_EQ(Feedback()->starIndex, 2);
    StepSeconds(0.16f);
    EXPECT_EQ(Feedback()->starIndex, 5);
    EXPECT_EQ(LitStars(Feedback()), std::vector<bool>(5, true));
}

TEST_F(SettingsTest, TheInfoButtonSaysWhereSubmitLeads) {
    Feedback()->Show();
    Settle();
    Press(Feedback()->transform()->Find("Card/Info"));
    EXPECT_TRUE(ToastShown("Submit may take you to store, for review"));
}

struct SubmitCase {
    const char* name;
    ke::RuntimePlatform platform;
    int stars;
    const char* page;  // "ios", "android" or "" for none
};

// Up to three stars no page opens, tried once on each platform. Four and five stars are tried on
// all three, and only the two phone platforms open a page, each its own.
const SubmitCase kSubmits[] = {
    {"OneStarOnDesktop", ke::RuntimePlatform::Desktop, 1, ""},
    {"TwoStarsOnAndroid", ke::RuntimePlatform::Android, 2, ""},
    {"ThreeStarsOnAnIPhone", ke::RuntimePlatform::IPhonePlayer, 3, ""},
    {"FourStarsOnDesktop", ke::RuntimePlatform::Desktop, 4, ""},
    {"FiveStarsOnDesktop", ke::RuntimePlatform::Desktop, 5, ""},
    {"FourStarsOnAndroid", ke::RuntimePlatform::Android, 4, "android"},
    {"FiveStarsOnAndroid", ke::RuntimePlatform::Android, 5, "android"},
    {"FourStarsOnAnIPhone", ke::RuntimePlatform::IPhonePlayer, 4, "ios"},
    {"FiveStarsOnAnIPhone", ke::RuntimePlatform::IPhonePlayer, 5, "ios"},
};

class SubmitTest : public SettingsTest, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(SubmitTest, TheRatingIsSentAndLeadsToTheStoreOnlyWhenHappyOnAPhone) {
    const SubmitCase& c = GetParam();
    ke::Application::SetPlatform(c.platform);
    Feedback()->Show();
    Settle();
    Press(Feedback()->buttons[static_cast<size_t>(c.stars - 1)].Get());
    // Counted after the star is pressed, so the single extra event expected below can only come
    // from submitting.
    const size_t eventsBefore = ke::Analytics::Sdk().Recent().size();
    Press(Feedback()->transform()->Find("Card/Submit"));

    const auto& events = ke::Analytics::Sdk().Recent();
    ASSERT_EQ(events.size(), eventsBefore + 1);
    EXPECT_EQ(events.back().name, fmt::format("FEEDBACK_{}", c.stars));
    const std::string page = c.page;
    if (page.empty()) {
        EXPECT_TRUE(opened.empty());
    } else {
        const InfoMaster& info = *InfoMaster::instance;
        // Comparing the whole list also proves that exactly one page was opened.
        EXPECT_EQ(opened, std::vector<std::string>{page == "ios" ? info.appIOSUrl : info.appAndroidUrl});
    }
    // The thanks depend on the stars alone, not on whether a page opened: four stars on Desktop
    // give neither a page nor this toast, while three stars on an iPhone give the toast.
    EXPECT_EQ(ToastShown("Thank you for your feedback"), c.stars <= 3);
    // Holds for every row, so a low rating ends the prompts just as a high one does.
    EXPECT_TRUE(QZ_RateUsManager::IsRated());
    StepSeconds(0.4f);
    EXPECT_FALSE(Feedback()->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(StarsAndPlatforms, SubmitTest, ::testing::ValuesIn(kSubmits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AnUnchosenRatingSendsNoEventButStillEndsThePrompts) {
    // Written directly because the star buttons give 1 to 5. The popup is never shown here, so the
    // reset to five stars does not replace the 0 before submitting.
    Feedback()->starIndex = 0;
    const size_t eventsBefore = ke::Analytics::Sdk().Recent().size();
    Feedback()->Click_Submit();
    EXPECT_EQ(ke::Analytics::Sdk().Recent().size(), eventsBefore);
    EXPECT_TRUE(QZ_RateUsManager::IsRated());
}

}  // namespace
}  // namespace kelvorn
