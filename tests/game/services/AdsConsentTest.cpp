// The ads manager's consent flow and SDK start on the local stand-in, built
// by the game's own scene builder: how often the SDK starts on each path,
// and that the formats load once when it has started.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/sdk/AdsSdk.h"
#include "engine/render/RenderDevice.h"
#include "engine/core/Application.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/StatsNotifications.h"
#include "game/scenes/PlatformServices.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

// One path through the flow. The starts field is the exact number of SDK starts, while started is
// the manager's final state. They are kept apart because an accepted form starts the SDK twice and
// still ends in one initialized manager.
struct ConsentCase {
    const char* name;
    ke::ConsentAnswer answer;
    int formAnswer;  // -1: no form expected, 0: decline, 1: accept
    int starts;
    bool started;
    const char* errorLine;  // a fragment of the one error line, or null
};

// For RequiredAndAccepted the row asks for two starts, yet the test derives one load per format
// from started, so a second start must not load anything again. The two error rows use -1 because
// neither may bring up a form.
const ConsentCase kCases[] = {
    {"AlreadyAllowed", ke::ConsentAnswer::Obtained, -1, 1, true, nullptr},
    {"RequiredAndAccepted", ke::ConsentAnswer::Required, 1, 2, true, nullptr},
    {"RequiredAndDeclined", ke::ConsentAnswer::Required, 0, 0, false, nullptr},
    {"RefusedBefore", ke::ConsentAnswer::Denied, -1, 0, false, nullptr},
    {"UpdateError", ke::ConsentAnswer::UpdateError, -1, 0, false, "Consent information update failed"},
    {"FormError", ke::ConsentAnswer::FormError, -1, 0, false, "Consent form failed"},
};

class AdsConsentTest : public ke::test::GameTest, public ::testing::WithParamInterface<ConsentCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The answer has to be configured before the services are built, since building them sets the
    // consent flow going. The settings are copied and only the consent changes, so the other
    // values stay as the fixture left them.
    void Launch(ke::ConsentAnswer answer) {
        ke::SdkSettings s = ke::Ads::Sdk().settings;
        s.consent = answer;
        ke::Ads::Sdk().Configure(s);
        BuildPlatformServices();
    }
};

TEST_P(AdsConsentTest, StartsTheSdkAsOftenAsThePathSaysAndLoadsTheFormatsOnce) {
    const ConsentCase& c = GetParam();
    // Capturing begins before the launch so that errors logged while the services are being built
    // are counted too.
    ke::LogCapture log;
    Launch(c.answer);
    ke::AdsSystem& sdk = ke::Ads::Sdk();
    // Gives a required form time to open before it is looked for.
    StepSeconds(1.0f);
    if (c.formAnswer >= 0) {
        // An assertion rather than an expectation, as the taps below mean nothing without a form
        // on screen.
        ASSERT_TRUE(sdk.ConsentFormShowing());
        // The form holds the game until the player answers it.
        const double scaled = engine->ScaledTime();
        StepSeconds(2.0f);
        // Exact equality is intended: scaled time may not advance by even one frame during these
        // two seconds.
        EXPECT_EQ(engine->ScaledTime(), scaled);
        ke::Rect button = c.formAnswer ? sdk.ConsentAcceptRect() : sdk.ConsentDeclineRect();
        // The form's rectangles measure y downwards from the top, but pointer input measures it
        // upwards from the bottom. A button centred 300 below the top is therefore tapped at
        // kDesignHeight - 300.
        ke::Vec2 at{button.center().x, static_cast<float>(ke::kDesignHeight) - button.center().y};
        ke::Input::FeedPointerDown(0, at);
        ke::Input::FeedPointerUp(0, at);
    } else {
        EXPECT_EQ(sdk.stats.formsShown, 0);
    }
    // Leaves room for the SDK start and the loads that follow it, so the counters below are final
    // when read.
    StepSeconds(4.0f);
    EXPECT_FALSE(sdk.ConsentFormShowing());
    EXPECT_FALSE(engine->FramesHeld());
    EXPECT_EQ(sdk.stats.starts, c.starts);
    EXPECT_EQ(QZ_AdsManager::instance->hasInitialized, c.started);
    // Taken from started and not from starts: with two starts the expected number of loads is
    // still 1.
    const int loads = c.started ? 1 : 0;
    EXPECT_EQ(sdk.stats.bannerLoads, loads);
    EXPECT_EQ(sdk.stats.interstitialLoads, loads);
    EXPECT_EQ(sdk.stats.rewardedLoads, loads);
    // Consent already obtained needs no update request. Each other answer in the table expects
    // exactly one, including a refusal and the update that fails.
    EXPECT_EQ(sdk.stats.consentUpdates, c.answer == ke::ConsentAnswer::Obtained ? 0 : 1);
    if (c.errorLine) {
        // The count is checked along with the text, so a failure reported twice also fails the
        // test.
        EXPECT_EQ(log.Count(ke::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(ke::LogLevel::Error, c.errorLine));
    }
    if (c.started) {
        EXPECT_TRUE(log.Contains(ke::LogLevel::Info, "Adapter LocalStandInAdapter is Ready"));
    }
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Paths, AdsConsentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves the services unbuilt, so a test can still change the settings or look at the SDK before a
// manager exists.
class AdsManagerTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
        ke::SdkSettings s = ke::Ads::Sdk().settings;
        s.consent = ke::ConsentAnswer::Obtained;
        ke::Ads::Sdk().Configure(s);
    }
};

// Replaces the fixture's obtained consent with Ask and takes both the SDK and the device offline
// before the build, so the launch itself meets those conditions.
TEST_F(AdsManagerTest, AnOfflineLaunchShowsNoAdsAndAReconnectStartsOnlyWithConsent) {
    ke::SdkSettings s = ke::Ads::Sdk().settings;
    s.consent = ke::ConsentAnswer::Ask;
    s.network = ke::NetworkMode::Offline;
    ke::Ads::Sdk().Configure(s);
    ke::Application::SetReachabilityOverride(ke::NetworkReachability::NotReachable);
    BuildPlatformServices();
    StepSeconds(2.0f);
    EXPECT_EQ(ke::Ads::Sdk().stats.starts, 0);
    // No consent was ever given, so coming back online starts nothing.
    QZ_AdsManager::instance->LoadAds();
    StepSeconds(2.0f);
    EXPECT_EQ(ke::Ads::Sdk().stats.starts, 0);
}

// The load counters add up over the whole test. The launch accounts for one load of each format,
// and the reload after the removal adds one rewarded load, giving 1, 1 and 2.
TEST_F(AdsManagerTest, RemovingAdsDropsBannerAndInterstitialAndAReloadLoadsOnlyRewarded) {
    BuildPlatformServices();
    StepSeconds(3.0f);
    ke::AdsSystem& sdk = ke::Ads::Sdk();
    // Without a banner on screen here, finding none after the clean-up would prove nothing.
    ASSERT_NE(sdk.VisibleBanner(), nullptr);
    QZ_StatsData::_AdRemoved(true);
    // No frame is stepped before the next check, so the banner must be gone when this call
    // returns.
    QZ_AdsManager::instance->CleanUp();
    EXPECT_EQ(sdk.VisibleBanner(), nullptr);
    QZ_AdsManager::instance->LoadAds();
    StepSeconds(2.0f);
    EXPECT_EQ(sdk.stats.bannerLoads, 1);
    EXPECT_EQ(sdk.stats.interstitialLoads, 1);
    EXPECT_EQ(sdk.stats.rewardedLoads, 2);
    EXPECT_EQ(sdk.VisibleBanner(), nullptr);
}

TEST_F(AdsManagerTest, TheEffectVolumeIsTheAdVolumeAtOnce) {
    // As the game host binds the setter's listeners at every launch.
    BindStatsNotifications();
    QZ_StatsData::_SfxVolume(0.5f);
    EXPECT_FLOAT_EQ(ke::Ads::Sdk().ApplicationVolume(), 1.0f);  // no manager yet: nothing passed
    BuildPlatformServices();
    // Read back with no step in between: the setter's listener has to pass the volume on within
    // the call, now that there is a manager to take it.
    QZ_StatsData::_SfxVolume(0.25f);
    EXPECT_FLOAT_EQ(ke::Ads::Sdk().ApplicationVolume(), 0.25f);
}

}  // namespace
}  // namespace kelvorn
