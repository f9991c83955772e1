// The ad stand-in: completions arrive on a later frame, a full-screen ad
// holds the game and keeps the pointer to itself, its outcomes come in the
// order the player sees them, the consent answer outlives a launch, and the
// ad, the consent form and the banner are drawn where they belong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/sdk/AdsSdk.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace ke {
namespace {

using test::StepFrames;
using test::StepSeconds;

// Plays the part of the game: updates stops growing while frames are held, and presses shows
// whether a tap meant for an ad got through.
class Ticker : public Component {
public:
    int updates = 0;
    int presses = 0;

protected:
    void Update() override {
        ++updates;
        if (Input::GetMouseButtonDown(0)) ++presses;
    }
};

class AdsSdkTest : public test::EngineTest {
protected:
    // The reachability is fixed so that loads do not depend on the machine's network, and consent
    // is already given so that no form stands in the way.
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
        SdkSettings s;
        s.consent = ConsentAnswer::Obtained;
        Ads::Sdk().Configure(s);
        ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    }
    // Steps just past the load delay and returns the ad, or null if the load failed. The callback
    // writes to a local, so it has to answer within that step.
    std::shared_ptr<FullScreenAd> LoadRewarded() {
        std::shared_ptr<FullScreenAd> got;
        Ads::Sdk().LoadRewarded("unit", AdRequest{}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { got = ad; });
        StepSeconds(Ads::Sdk().settings.loadSeconds + 0.05f);
        return got;
    }
    // A tap at a design point given top-left, y down, as the stand-in draws.
    static void Tap(Vec2 topLeft) {
        // Input counts y upwards from the bottom, so the point is flipped: y = 760 from the top
        // becomes kDesignHeight - 760.
        Vec2 p{topLeft.x, static_cast<float>(kDesignHeight) - topLeft.y};
        // Press and release are fed together, before any frame is stepped.
        Input::FeedPointerDown(0, p);
        Input::FeedPointerUp(0, p);
    }
    Ticker* ticker = nullptr;
};

TEST_F(AdsSdkTest, ALoadAnswersOnALaterFrameNeverInsideTheCall) {
    int answers = 0;
    Ads::Sdk().LoadRewarded("unit", AdRequest{}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
        ++answers;
        EXPECT_NE(ad, nullptr);
        EXPECT_FALSE(e);
    });
    EXPECT_EQ(answers, 0);
    // Stops 0.1 s short of the delay; the 0.15 s step after it ends 0.05 s past it.
    StepSeconds(Ads::Sdk().settings.loadSeconds - 0.1f);
    EXPECT_EQ(answers, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsSdkTest, LoadsFailWithoutFillWithoutNetworkAndWithoutAUnitId) {
    struct Row {
        const char* name;
        AdFill fill;
        bool online;
        const char* unit;
    };
    // Each row spoils one condition and leaves the other two good, so the failure can only come
    // from that one.
    const Row rows[] = {{"no fill", AdFill::NoFill, true, "unit"},
                        {"offline", AdFill::Fill, false, "unit"},
                        {"no unit id", AdFill::Fill, true, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts from the current settings to keep the consent from SetUp. Both the fill and the
        // reachability are set anew for each row, so nothing carries over from the one before.
        SdkSettings s = Ads::Sdk().settings;
        s.ads = r.fill;
        Ads::Sdk().Configure(s);
        Application::SetReachabilityOverride(r.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : NetworkReachability::NotReachable);
        std::optional<AdError> error;
        bool answered = false;
        Ads::Sdk().LoadInterstitial(r.unit, AdRequest{}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
            answered = true;
            EXPECT_EQ(ad, nullptr);
            error = e;
        });
        StepSeconds(1.1f);
        EXPECT_TRUE(answered);
        EXPECT_TRUE(error.has_value());
    }
}

TEST_F(AdsSdkTest, AShowingAdHoldsTheGameAndTheTapsOnItNeverReachTheGame) {
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->OnAdClicked.AddListener([&] { events.push_back("clicked"); });
    ad->OnAdFullScreenContentClosed.AddListener([&] { events.push_back("closed"); });
    ad->Show([&](AdReward) { events.push_back("reward"); });
    // Asking to show uses the ad up at once, before any frame has run.
    EXPECT_FALSE(ad->CanShowAd());
    // The readings are taken one frame after Show, when the game is already held; from here on
    // they must not move.
    StepFrames(1);
    const int updates = ticker->updates;
    const double scaled = engine->ScaledTime();
    const DateTime wall = engine->UtcNow();
    Tap({540, 760});  // on the ad itself
    StepSeconds(2.0f);
    EXPECT_EQ(ticker->updates, updates);
    EXPECT_EQ(engine->ScaledTime(), scaled);
    // The tap has already hit the ad, but its event waits until the game runs again.
    EXPECT_TRUE(events.empty());  // the paused app hears nothing yet
    // Closes the ad before its full time, which is why no "reward" appears in the list below.
    Tap(Ads::Sdk().CloseButtonRect().center());
    StepFrames(2);
    EXPECT_EQ(Ads::Sdk().Showing(), nullptr);
    EXPECT_GT(ticker->updates, updates);
    // Two taps were fed, one on the ad and one on its close button; neither may turn up as a press
    // once updates resume.
    EXPECT_EQ(ticker->presses, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "closed"}));
    (void)wall;
}

TEST_F(AdsSdkTest, AnAdWatchedToTheEndRewardsAndThenCloses) {
    auto ad = LoadRewarded();
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened.AddListener([&] { events.push_back("opened"); });
    ad->OnAdFullScreenContentClosed.AddListener([&] { events.push_back("closed"); });
    ad->Show([&](AdReward r) { events.push_back("reward " + r.type); });
    // Runs past the ad's full length with no tap, so it ends by itself; the extra frame lets the
    // resumed game receive the events.
    StepSeconds(Ads::Sdk().settings.rewardedSeconds + 0.1f);
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward Reward", "closed"}));
}

TEST_F(AdsSdkTest, AShowingAdIsNotTakenOffByADestroy) {
    auto ad = LoadRewarded();
    bool rewarded = false;
    ad->Show([&](AdReward) { rewarded = true; });
    StepFrames(1);
    // The request is only remembered while the ad is on screen: the ad plays on, still gives its
    // reward and is destroyed once it is over.
    ad->Destroy();
    EXPECT_NE(Ads::Sdk().Showing(), nullptr);
    StepSeconds(Ads::Sdk().settings.rewardedSeconds + 0.1f);
    StepFrames(1);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(ad->IsDestroyed());
}

TEST_F(AdsSdkTest, ASecondShowOfOneAdFailsToOpen) {
    auto ad = LoadRewarded();
    int failed = 0;
    ad->OnAdFullScreenContentFailed.AddListener([&](AdError) { ++failed; });
    ad->Show();
    // The first showing goes on; the second is reported through the failed event, heard exactly
    // once after stepping past the ad's end.
    ad->Show();
    StepSeconds(Ads::Sdk().settings.rewardedSeconds + 0.2f);
    EXPECT_EQ(failed, 1);
}

TEST_F(AdsSdkTest, TheConsentAnswerOutlivesTheLaunch) {
    test::TempDir dir;
    SdkSettings s;
    s.consent = ConsentAnswer::Ask;
    // The answer is kept in this directory, and the second engine finds it by being configured
    // with the same one.
    s.dataDir = dir.path();
    Ads::Sdk().Configure(s);
    EXPECT_FALSE(Ads::Sdk().CanRequestAds());
    Ads::Sdk().RequestConsentInfoUpdate({});
    // The consent update answers after a delay too, and the form can be shown only once it has.
    StepSeconds(0.5f);
    Ads::Sdk().LoadAndShowConsentFormIfRequired({});
    ASSERT_TRUE(Ads::Sdk().ConsentFormShowing());
    EXPECT_TRUE(engine->FramesHeld());
    // Answering lets the frames go within the call, with no step in between.
    Ads::Sdk().AnswerConsentForm(true);
    EXPECT_FALSE(engine->FramesHeld());
    // The old engine is destroyed first; assigning the new one directly would build it while the
    // old one still lived.
    engine.reset();
    engine = std::make_unique<Engine>();
    Ads::Sdk().Configure(s);
    EXPECT_TRUE(Ads::Sdk().CanRequestAds());
}

TEST_F(AdsSdkTest, EachStartGetsItsOwnCompletionWithTheAdapters) {
    int completions = 0;
    for (int i = 0; i < 2; ++i)
        Ads::Sdk().Initialize([&](std::optional<InitializationStatus> st) {
            // A failed ASSERT leaves only this callback, so completions would then stay below 2
            // and the last check fails as well.
            ASSERT_TRUE(st);
            ASSERT_EQ(st->adapters.size(), 1u);
            EXPECT_EQ(st->adapters[0].second.StateName(), "Ready");
            ++completions;
        });
    EXPECT_EQ(completions, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 2);
}

TEST(SdkSettingsTest, TheCommandLineAndTheFileSetTheStandIns) {
    SdkSettings s;
    std::string error;
    EXPECT_TRUE(s.ApplyArgument("--ads=fail-show", error));
    EXPECT_TRUE(s.ApplyArgument("--consent=required", error));
    EXPECT_TRUE(s.ApplyArgument("--offline", error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(s.ads, AdFill::FailShow);
    EXPECT_EQ(s.consent, ConsentAnswer::Required);
    EXPECT_EQ(s.network, NetworkMode::Offline);
    // The return value says whether the option belongs to these settings, and error says whether
    // its value was good. A known option with an unknown value therefore gives true with a
    // message, while "--frames" gives false.
    EXPECT_TRUE(s.ApplyArgument("--ads=plenty", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(s.ApplyArgument("--frames", error));

    test::TempDir dir;
    std::ofstream(dir.path() / "good.json") << R"({"ads": "nofill", "consent": "denied", "rewardedSeconds": 2})";
    // The fill here is valid and comes first, so it would be kept if values were applied before
    // the whole file was checked.
    std::ofstream(dir.path() / "bad.json") << R"({"ads": "nofill", "consent": "maybe"})";
    SdkSettings f;
    f.ApplyFile(dir.path() / "good.json");
    EXPECT_EQ(f.ads, AdFill::NoFill);
    EXPECT_EQ(f.consent, ConsentAnswer::Denied);
    EXPECT_FLOAT_EQ(f.rewardedSeconds, 2.0f);
    LogCapture log;
    SdkSettings g;
    g.ApplyFile(dir.path() / "bad.json");
    EXPECT_EQ(g.ads, AdFill::Fill);  // nothing of a bad file is taken
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// --- drawing ---------------------------------------------------------------

class AdsDrawTest : public AdsSdkTest {
protected:
    void SetUp() override {
        // Without these variables there is no X11 or Wayland display to connect to, so drawing
        // does not depend on the desktop. They are cleared before the device is created.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        AdsSdkTest::SetUp();
        device = CreateOffscreenDevice();
        ASSERT_NE(device, nullptr);
        text = std::make_unique<TextRenderer>(*device);
    }
    // The text renderer was built on the device, so it goes first, and the engine goes last.
    void TearDown() override {
        text.reset();
        device.reset();
        AdsSdkTest::TearDown();
    }
    // Draws one frame of the current state without stepping time, so what was set up just before
    // is what the image shows.
    Image Render() {
        RenderContext ctx{*device, *text, DefaultSprites()};
        RenderFrame(ctx);
        device->Present();
        return test::KeepForLook(device->ReadPixels());
    }
    // All three channels must be high, so the orange badge and the blue button do not count as
    // light.
    static bool Light(Rgba8 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
};

TEST_F(AdsDrawTest, TheRewardedAdCoversTheWholeWindowWithItsCloseButton) {
    auto ad = LoadRewarded();
    ad->Show([](AdReward) {});
    StepSeconds(2.0f);
    Image img = Render();
    // Design points serve directly as pixels, with y down from the top: (20, 1900) lies near the
    // bottom left corner, far from the ad's middle.
    const Rgba8 corner = img.At(20, 1900), badge = img.At(540, 560);
    EXPECT_LT(corner.r + corner.g + corner.b, 200);  // the ad's dark backdrop, not the game
    EXPECT_GT(badge.r, 200);                           // the orange badge
    EXPECT_LT(badge.b, 120);
    const Vec2 x = Ads::Sdk().CloseButtonRect().center();
    EXPECT_TRUE(Light(img.At(static_cast<int>(x.x), static_cast<int>(x.y))));  // the cross
}

TEST_F(AdsDrawTest, TheConsentFormIsACardWithTwoButtons) {
    SdkSettings s = Ads::Sdk().settings;
    // SetUp left consent as obtained, so it is changed to required to make the form appear.
    s.consent = ConsentAnswer::Required;
    Ads::Sdk().Configure(s);
    Ads::Sdk().RequestConsentInfoUpdate({});
    StepSeconds(0.5f);
    Ads::Sdk().LoadAndShowConsentFormIfRequired({});
    Image img = Render();
    EXPECT_TRUE(Light(img.At(200, 1150)));  // the card
    const Vec2 accept = Ads::Sdk().ConsentAcceptRect().center();
    // Samples 300 pixels left of the button's centre, so the fill has to reach at least that far.
    const Rgba8 a = img.At(static_cast<int>(accept.x) - 300, static_cast<int>(accept.y));
    EXPECT_GT(a.b, 200);  // the blue accept button
    EXPECT_LT(a.r, 100);
}

TEST_F(AdsDrawTest, ALoadedBannerSitsInTheBottomBand) {
    auto banner = Ads::Sdk().CreateBannerView("unit", AdSize::AnchoredAdaptiveFullWidth(), AdPosition::Bottom);
    // A banner that has been created but not loaded draws nothing.
    EXPECT_FALSE(Light(Render().At(540, 1850)));
    banner->LoadAd(AdRequest{});
    StepSeconds(1.1f);
    const Rect band = banner->Area();
    // The area is measured from the top, so its bottom edge equals the design height when it sits
    // at the very bottom.
    EXPECT_EQ(band.y + band.height, static_cast<float>(kDesignHeight));
    EXPECT_EQ(band.height, 180.0f);
    Image img = Render();
    EXPECT_TRUE(Light(img.At(540, 1790)));
    EXPECT_FALSE(Light(img.At(540, 1700)));  // above the band: the game
    banner->Destroy();
    // The same pixel that was light with the banner loaded is dark again once it is destroyed.
    EXPECT_FALSE(Light(Render().At(540, 1790)));
}

}  // namespace
}  // namespace ke
