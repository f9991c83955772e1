// The interstitial pacing at level loads, on the local ad stand-in with the
// platform services as the game builds them: from level 6 every other
// chance, from 15 every chance, none after a rewarded ad or with ads
// removed, one forced showing after coming back online.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdsSdk.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/PlatformServices.h"
#include "game/services/Ads_Interstitial.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/QZ_AdsManager.h"
#include "tests/support/GameTest.h"

namespace kelvorn {
namespace {

using ke::test::StepSeconds;

// Skipped and Nothing look the same to the player. They differ in the log: a chance passed up by
// the alternation writes a line, and Nothing leaves neither an ad nor that line.
enum class Seen { Shown, Skipped, Nothing };

struct Chance {
    Seen expect;
    // May be empty, which means that nothing happens before the chance.
    std::function<void()> before;  // what happens before this chance
};

struct PacingCase {
    const char* name;
    int level;
    // Played in order on one manager, so each expectation depends on what the earlier chances left
    // behind.
    std::vector<Chance> chances;
};

// Each state is held for a whole poll interval so that one look is sure to see it. A shorter drop
// could fall between two looks and would arm nothing.
void Reconnect() {
    ke::Application::SetReachabilityOverride(ke::NetworkReachability::NotReachable);
    StepSeconds(ConnectionChecker::kPollSeconds);
    ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(ConnectionChecker::kPollSeconds);
    StepSeconds(1.5f);  // the reload the reconnect started
}
// Sets the flag that a watched rewarded ad leaves, without playing one.
void AfterRewarded() { QZ_AdsManager::instance->hasShownRewarded = true; }
void AfterRewardedAndReconnect() {
    AfterRewarded();
    Reconnect();
}
// Arms the forced showing twice. It is a single flag, not a count, so only one showing may come of
// it.
void ReconnectTwice() {
    Reconnect();
    Reconnect();
}

const Seen S = Seen::Shown, K = Seen::Skipped, N = Seen::Nothing;

// A forced showing counts in the alternation like any other: shown, forced, then skipped. A
// rewarded ad uses up its chance without moving the alternation: shown, nothing, then the skip
// that was already due. When both meet, the forced showing goes first and the rewarded flag
// silences the chance after it.
const PacingCase kCases[] = {
    {"Level5NeverShows", 5, {{N, {}}, {N, {}}}},
    {"Level6AlternatesFromAShowing", 6, {{S, {}}, {K, {}}, {S, {}}, {K, {}}}},
    {"Level14StillAlternates", 14, {{S, {}}, {K, {}}, {S, {}}}},
    {"Level15ShowsEveryChance", 15, {{S, {}}, {S, {}}, {S, {}}}},
    {"Level20ShowsEveryChance", 20, {{S, {}}, {S, {}}}},
    {"ARewardedAdFirstShowsNothingThenTheAlternationStarts", 10, {{N, AfterRewarded}, {S, {}}, {K, {}}}},
    {"ARewardedAdBetweenLeavesTheAlternationWhereItStood", 10, {{S, {}}, {N, AfterRewarded}, {K, {}}, {S, {}}}},
    {"AReconnectForcesAShowingRightAfterAnother", 10, {{S, {}}, {S, Reconnect}, {K, {}}}},
    {"AReconnectWinsOverARewardedAdAndLeavesItsFlag", 10, {{S, AfterRewardedAndReconnect}, {N, {}}, {K, {}}}},
    {"SeveralReconnectsForceOneShowing", 10, {{S, {}}, {S, ReconnectTwice}, {K, {}}}},
};

class InterstitialPacingTest : public ke::test::GameTest, public ::testing::WithParamInterface<PacingCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
        ke::SdkSettings s = ke::Ads::Sdk().settings;
        s.consent = ke::ConsentAnswer::Obtained;
        ke::Ads::Sdk().Configure(s);
        BuildPlatformServices();
        // Time for the SDK to start and the first interstitial to load, so that the first chance
        // finds an ad ready.
        StepSeconds(2.0f);
    }
    Ads_Interstitial* Interstitial() const { return QZ_AdsManager::instance->_interstitial.Get(); }
    // One level load's chance: what the player saw, then the ad watched
    // through and the next one loaded.
    Seen RunChance() {
        ke::AdsSystem& sdk = ke::Ads::Sdk();
        // A new capture for each chance, so a skip logged by an earlier one can't be taken for
        // this one's.
        ke::LogCapture log;
        const int shows = sdk.stats.shows;
        Interstitial()->ShowInterstitial();
        // The ad opens only after a short break, so the counter is read once that has passed.
        StepSeconds(0.6f);
        const bool shown = sdk.stats.shows > shows;
        // Watches the ad to its end and slightly beyond, because the game stands still until it
        // closes.
        if (sdk.Showing()) StepSeconds(sdk.settings.interstitialSeconds + 0.1f);
        // Lets the next ad load. Without this wait a following chance could find none ready and
        // report Nothing for the wrong reason.
        StepSeconds(1.5f);
        if (shown) return Seen::Shown;
        return log.Contains(ke::LogLevel::Info, "Ad SKIPPED ") ? Seen::Skipped : Seen::Nothing;
    }
};

// Turns the result into words, so a failed comparison prints "shown" or "skipped" and not a bare
// number.
const char* Name(Seen s) { return s == Seen::Shown ? "shown" : (s == Seen::Skipped ? "skipped" : "nothing"); }

TEST_P(InterstitialPacingTest, ChancesGoAsThePacingSays) {
    QZ_StatsData::_LevelOn(GetParam().level);
    int i = 0;
    for (const Chance& c : GetParam().chances) {
        // Adds the position in the row to any failure, as one test body runs several chances.
        SCOPED_TRACE(::testing::Message() << "chance " << i++);
        // Calling an empty std::function throws, hence the check.
        if (c.before) c.before();
        EXPECT_STREQ(Name(RunChance()), Name(c.expect));
    }
}

INSTANTIATE_TEST_SUITE_P(Pacing, InterstitialPacingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the set-up and RunChance for plain tests. These have no parameter, so GetParam must not
// be called in them.
class InterstitialChanceTest : public InterstitialPacingTest {};

// The ready ad is destroyed first, because a chance without one starts a load at a level where ads
// are due. At level 5 even that must not happen.
TEST_F(InterstitialChanceTest, BelowLevel6AChanceStartsNoLoad) {
    QZ_StatsData::_LevelOn(5);
    const int loads = ke::Ads::Sdk().stats.interstitialLoads;
    Interstitial()->DestroyAd();
    Interstitial()->ShowInterstitial();
    StepSeconds(2.0f);
    EXPECT_EQ(ke::Ads::Sdk().stats.interstitialLoads, loads);
}

// Level 20 would show an ad at every chance, so only the removal can account for none.
TEST_F(InterstitialChanceTest, WithAdsRemovedNothingShows) {
    QZ_StatsData::_LevelOn(20);
    QZ_StatsData::_AdRemoved(true);
    EXPECT_EQ(RunChance(), Seen::Nothing);
}

// The last ad counts as shown, so the alternation alone would skip here. The first chance finds no
// ad, starts one load and leaves both flags as they were. The second has that ad and shows it,
// which only the forced showing explains.
TEST_F(InterstitialChanceTest, WithoutAReadyAdAChanceReloadsAndKeepsTheForcedShowing) {
    QZ_StatsData::_LevelOn(10);
    ConnectionChecker::instance->callVideoAd = true;
    QZ_AdsManager::instance->hasShownInterstitial = true;
    Interstitial()->DestroyAd();
    const int loads = ke::Ads::Sdk().stats.interstitialLoads;
    EXPECT_EQ(RunChance(), Seen::Nothing);
    EXPECT_EQ(ke::Ads::Sdk().stats.interstitialLoads, loads + 1);
    EXPECT_TRUE(ConnectionChecker::instance->callVideoAd);
    EXPECT_TRUE(QZ_AdsManager::instance->hasShownInterstitial);
    EXPECT_EQ(RunChance(), Seen::Shown);
}

TEST_F(InterstitialChanceTest, RemovingAdsDuringTheAdBreakShowsNothing) {
    QZ_StatsData::_LevelOn(10);
    Interstitial()->ShowInterstitial();
    // Stops inside the break, after the chance was taken but before the ad opens.
    StepSeconds(0.2f);
    QZ_StatsData::_AdRemoved(true);
    QZ_AdsManager::instance->CleanUp();
    StepSeconds(0.6f);
    EXPECT_EQ(ke::Ads::Sdk().stats.shows, 0);
}

TEST_F(InterstitialChanceTest, WithoutAWatcherNoReconnectForcesAShowing) {
    QZ_StatsData::_LevelOn(10);
    ke::Destroy(ConnectionChecker::instance.Get());
    // Lets the destruction take effect, so the chances below run with no watcher and must fall
    // back to the plain alternation.
    StepSeconds(0.1f);
    EXPECT_EQ(RunChance(), Seen::Shown);
    EXPECT_EQ(RunChance(), Seen::Skipped);
}

// While the ad is open scaled time must stand still. Closing it has to release the game and begin
// exactly one new load.
TEST_F(InterstitialChanceTest, AShowingHoldsTheGameAndClosingStartsTheNextLoad) {
    QZ_StatsData::_LevelOn(10);
    Interstitial()->ShowInterstitial();
    StepSeconds(0.6f);
    ASSERT_NE(ke::Ads::Sdk().Showing(), nullptr);
    const double scaled = engine->ScaledTime();
    const int loads = ke::Ads::Sdk().stats.interstitialLoads;
    StepSeconds(2.0f);
    EXPECT_EQ(engine->ScaledTime(), scaled);
    ke::Ads::Sdk().CloseShowing();
    StepSeconds(0.1f);
    EXPECT_GT(engine->ScaledTime(), scaled);
    EXPECT_EQ(ke::Ads::Sdk().stats.interstitialLoads, loads + 1);
}

}  // namespace
}  // namespace kelvorn
