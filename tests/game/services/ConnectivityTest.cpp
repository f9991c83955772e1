// The connectivity watcher as the game host builds it: one look every 5 s,
// actions only on a change, and a reconnect that reloads the ads, arms one
// forced interstitial and says so.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/sdk/AdsSdk.h"
#include "game/core/QZ_Toast.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

// Small steps let a test stop just before or just after a look: 4.8 s is 240 frames and 5 s is
// 250.
constexpr float kDt = 0.02f;

class ConnectivityTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine->UseManualClock();
        // Online before the host is built, because the watcher's first look would otherwise find
        // no network.
        Online(true);
        ke::SdkSettings s = ke::Ads::Sdk().settings;
        s.consent = ke::ConsentAnswer::Obtained;
        ke::Ads::Sdk().Configure(s);
        BuildGameHost();
        BuildHub();
        // Added before any frame is stepped, so a call made by the first look would be counted
        // too. The launch test relies on this when it expects zero.
        watcher()->setWifiIndicator.AddListener([this] { ++indicatorCalls; });
        // The first look is at start; later ones every 5 s from there.
        StepSeconds(0.1f, kDt);
    }
    static void Online(bool on) {
        ke::Application::SetReachabilityOverride(on ? ke::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : ke::NetworkReachability::NotReachable);
    }
    static ConnectionChecker* watcher() { return ConnectionChecker::instance.Get(); }
    // Counts the toasts that carry exactly this text. A toast without a text component adds 0.
    int Toasts(const std::string& text) const {
        int n = 0;
        for (QZ_Toast* t : engine->FindObjectsOfType<QZ_Toast>(true)) n += t->_text && t->_text->text == text;
        return n;
    }
    int indicatorCalls = 0;
};

TEST_F(ConnectivityTest, ALaunchOnlineIsTakenWithoutActions) {
    EXPECT_TRUE(watcher()->isConnected);
    EXPECT_FALSE(watcher()->callVideoAd);
    EXPECT_EQ(Toasts("Connected to the internet"), 0);
    EXPECT_EQ(indicatorCalls, 0);
}

// The set-up has used 0.1 s, so 4.8 s more ends at 4.9 s, just before the look at 5 s. The next
// 0.2 s passes it, and only then may the state change.
TEST_F(ConnectivityTest, GoingOfflineIsSeenAtTheNextLookAndOnlyLightsTheIndicator) {
    Online(false);
    StepSeconds(4.8f, kDt);
    EXPECT_TRUE(watcher()->isConnected);
    StepSeconds(0.2f, kDt);
    EXPECT_FALSE(watcher()->isConnected);
    EXPECT_EQ(indicatorCalls, 1);
    EXPECT_FALSE(watcher()->callVideoAd);
    // Covers two more looks that both find the network still gone. With no change between them the
    // indicator event must stay at one call.
    StepSeconds(10.0f, kDt);
    EXPECT_EQ(indicatorCalls, 1);
    EXPECT_EQ(Toasts("Connected to the internet"), 0);
}

TEST_F(ConnectivityTest, AReconnectReloadsTheAdsArmsAForcedShowingAndToastsOnce) {
    Online(false);
    StepSeconds(5.0f, kDt);
    // Taken after the offline look, so the difference measured below comes from the reconnect
    // alone.
    const int rewardedLoads = ke::Ads::Sdk().stats.rewardedLoads;
    Online(true);
    StepSeconds(5.0f, kDt);
    EXPECT_TRUE(watcher()->isConnected);
    EXPECT_TRUE(watcher()->callVideoAd);
    EXPECT_EQ(ke::Ads::Sdk().stats.rewardedLoads, rewardedLoads + 1);
    EXPECT_EQ(Toasts("Connected to the internet"), 1);
    // One call for going offline and one for coming back.
    EXPECT_EQ(indicatorCalls, 2);
    // Two further looks find the same online state and must not reload again.
    StepSeconds(10.0f, kDt);
    EXPECT_EQ(ke::Ads::Sdk().stats.rewardedLoads, rewardedLoads + 1);
}

// The network is gone from about 1.1 s to 3.1 s, between the looks at 0 s and 5 s. The last wait
// runs to 15.1 s and so passes the looks at 5, 10 and 15 s, all of them online.
TEST_F(ConnectivityTest, OfflineAndBackWithinOneIntervalIsNotNoticed) {
    StepSeconds(1.0f, kDt);
    Online(false);
    StepSeconds(2.0f, kDt);
    Online(true);
    StepSeconds(12.0f, kDt);
    EXPECT_EQ(indicatorCalls, 0);
    EXPECT_FALSE(watcher()->callVideoAd);
}

// Starts the whole game through StartGame, so it can't share the fixture that builds the host and
// hub itself.
class HomeIndicatorTest : public ke::test::GameTest {};

TEST_F(HomeIndicatorTest, GoingOfflineOnTheHomeScreenLightsItsIndicatorWithinFiveSeconds) {
    engine->UseManualClock();
    ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
    StartGame();
    StepSeconds(1.0f, kDt);
    QZ_Home* home = QZ_Commons::instance ? QZ_Commons::instance->_menu_Home.Get() : nullptr;
    ASSERT_NE(home, nullptr);
    ke::GameObject* indicator = home->_indicator_disconnected.Get();
    ASSERT_NE(indicator, nullptr);
    // Must be off first, or finding it on later would not show that the change lit it.
    EXPECT_FALSE(indicator->activeSelf());
    ke::Application::SetReachabilityOverride(ke::NetworkReachability::NotReachable);
    // One full interval holds a look wherever in the cycle it begins, so the test needn't know
    // when the last one was.
    StepSeconds(5.0f, kDt);
    EXPECT_TRUE(indicator->activeSelf());
}

}  // namespace
}  // namespace kelvorn
