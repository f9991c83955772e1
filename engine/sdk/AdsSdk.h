#pragma once
// Stand-in for a phone's advertising SDK and its user-consent service.
//
// Every completion and ad event is delivered later on the main loop, in the
// input phase of a frame the game steps, never inside the call that caused
// it. Loads take SdkSettings::loadSeconds of engine time and fill or fail as
// the settings say. A full-screen ad (or the consent form) is drawn over the
// whole window and holds the game (Engine::AddFrameHold) until it closes: it
// counts down, can be watched to the end (reward, then closed) or closed
// early (closed only); taps on it never reach the game. A banner is drawn in
// the bottom band of the screen once it has loaded.
//
// Ads are shared objects: the game keeps the ones it holds and destroys
// them; a destroyed ad raises nothing more. An ad that is showing is never
// taken off the screen by Destroy: it finishes, raises its outcome, and is
// gone after.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/sdk/SdkSettings.h"

namespace ke {

struct AdError {
    int code = 0;
    std::string message;
};
struct AdValue {
    int64_t value = 0;  // micros of the currency
    std::string currencyCode;
};
struct AdReward {
    double amount = 0;
    std::string type;
};
struct AdRequest {};

struct AdapterStatus {
    enum class State : int { NotReady = 0, Ready = 1 };
    State initializationState = State::Ready;
    std::string description;
    std::string StateName() const { return initializationState == State::Ready ? "Ready" : "NotReady"; }
};
// The adapters in the order the SDK lists them.
struct InitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapters;
};

class AdsSystem;

// An interstitial or rewarded ad once loaded.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class Kind : int { Interstitial = 0, Rewarded = 1 };

    Kind kind() const { return kind_; }
    bool CanShowAd() const { return !destroyed_ && !shown_; }
    // Rewarded ads call onReward when the player has watched to the end,
    // before the closed event; interstitials never do.
    void Show(std::function<void(AdReward)> onReward = {});
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    bool IsShowing() const { return showing_; }
    std::string GetResponseInfo() const;

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

    FullScreenAd(AdsSystem& sdk, Kind kind, int serial) : sdk_(&sdk), kind_(kind), serial_(serial) {}

private:
    friend class AdsSystem;
    void ClearHandlers();
    AdsSystem* sdk_;
    Kind kind_;
    int serial_;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    bool destroyWhenClosed_ = false;
    std::function<void(AdReward)> onReward_;
};

enum class AdPosition : int { Top = 0, Bottom = 1 };
struct AdSize {
    int width = 0;  // design pixels
    int height = 0;
    // The full-width adaptive banner of the current (portrait) orientation.
    static AdSize AnchoredAdaptiveFullWidth();
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    bool HasAd() const { return loaded_; }
    bool Visible() const { return !destroyed_ && loaded_ && !hidden_; }
    // The design rectangle it covers (x, y = top-left, y down).
    Rect Area() const;
    std::string GetResponseInfo() const;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

    BannerView(AdsSystem& sdk, AdSize size, AdPosition position) : sdk_(&sdk), size_(size), position_(position) {}

private:
    friend class AdsSystem;
    AdsSystem* sdk_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool impressionSent_ = false;
    int loads_ = 0;
};

using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

// What the stand-in was asked to do, for tests and the log.
struct AdsStats {
    int starts = 0;
    int consentUpdates = 0;
    int formsShown = 0;
    int bannerLoads = 0;
    int interstitialLoads = 0;
    int rewardedLoads = 0;
    int shows = 0;
};

class AdsSystem : public EngineSystem {
public:
    AdsSystem();
    ~AdsSystem() override;

    SdkSettings settings;  // copied from SdkSettings::Current(); tests change it
    // Takes new settings, the consent answer included, as a fresh launch would.
    void Configure(const SdkSettings& s);
    AdsStats stats;

    // Options.
    void SetiOSAppPauseOnBackground(bool on) { pauseOnBackground_ = on; }
    bool iOSAppPauseOnBackground() const { return pauseOnBackground_; }
    void SetRaiseAdEventsOnMainThread(bool on) { mainThreadEvents_ = on; }
    bool RaiseAdEventsOnMainThread() const { return mainThreadEvents_; }
    void SetApplicationVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    float ApplicationVolume() const { return volume_; }

    // Start: each call starts again and gets its own completion.
    void Initialize(std::function<void(std::optional<InitializationStatus>)> onComplete);

    // Consent.
    bool CanRequestAds() const { return decision_ == Decision::Accepted; }
    void RequestConsentInfoUpdate(std::function<void(std::optional<AdError>)> onComplete);
    void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<AdError>)> onComplete);
    bool ConsentFormShowing() const { return form_.has_value(); }
    // The player's answer to the form that is showing (as a tap on its buttons does).
    void AnswerConsentForm(bool accept);
    Rect ConsentAcceptRect() const;
    Rect ConsentDeclineRect() const;

    // Formats.
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback onComplete);
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback onComplete);
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position);

    // The full-screen ad on screen, or null.
    FullScreenAd* Showing() const { return showing_.get(); }
    double ShowingElapsed() const { return showElapsed_; }
    double ShowingDuration() const;
    // The player closes the ad on screen (as a tap on its close button does).
    void CloseShowing();
    Rect CloseButtonRect() const;
    // The banner drawn now, or null.
    BannerView* VisibleBanner() const;

    void OnInput() override;
    void OnHeldFrame(float dt) override;

private:
    friend class FullScreenAd;
    friend class BannerView;
    enum class Decision { None, Accepted, Declined };
    struct Pending {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };
    struct Form {
        std::function<void(std::optional<AdError>)> onComplete;
    };

    void Later(float seconds, std::function<void()> fn);
    void Advance(float dt);
    void Deliver();
    void BeginShow(const std::shared_ptr<FullScreenAd>& ad);
    void EndShow(bool earned);
    void Tap(Vec2 designTopLeft);
    void Draw(struct RenderContext& ctx);
    void DrawFullScreen(struct RenderContext& ctx);
    void DrawForm(struct RenderContext& ctx);
    void DrawBanner(struct RenderContext& ctx, const BannerView& banner);
    void LoadFullScreen(FullScreenAd::Kind kind, const std::string& unitId, LoadCallback onComplete);
    void SaveDecision() const;
    void LoadDecision();

    double now_ = 0;
    uint64_t seq_ = 0;
    std::vector<Pending> pending_;
    bool pauseOnBackground_ = false;
    bool mainThreadEvents_ = false;
    float volume_ = 1;
    Decision decision_ = Decision::None;
    bool formRequired_ = false;
    std::optional<Form> form_;
    std::shared_ptr<FullScreenAd> showing_;
    double showElapsed_ = 0;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::deque<Vec2> taps_;
    int serials_ = 0;
    int passId_ = -1;
};

struct Ads {
    static AdsSystem& Sdk() { return Engine::Current().GetSystem<AdsSystem>(); }
};

}  // namespace ke
