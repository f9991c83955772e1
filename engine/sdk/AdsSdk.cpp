/*
 * Simulates a phone's ad SDK inside the game: full-screen ads, banners and a consent form, with
 * outcomes and delays taken from the settings. Requests do not answer from within the call; Later
 * queues the answer with a due time, and Deliver runs it from OnInput. A full-screen ad or an open
 * form puts a hold on the engine's frames, and each hold must be released once, by EndShow or
 * AnswerConsentForm. During a hold OnHeldFrame handles taps and moves the clock but delivers
 * nothing, so queued answers wait for OnInput. Most queued callbacks keep only weak pointers and
 * test destroyed_, so an ad may go away while its answer is pending.
 */
#include "engine/sdk/AdsSdk.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Application.h"

namespace ke {
namespace {

// Above every canvas: the ad is the phone's, not the game's.
constexpr int kAdOverlayOrder = 100000;
constexpr int kBannerHeight = 180;  // the band the game keeps free at the bottom
// Drawing and tap tests share this design-size space, with y growing downwards from the top.
constexpr float W = static_cast<float>(kDesignWidth);
constexpr float H = static_cast<float>(kDesignHeight);

// Callers test dataDir for empty first; an empty one would give a path relative to the working
// directory.
std::filesystem::path ConsentFile(const SdkSettings& s) { return s.dataDir / "sdk" / "consent.json"; }

}  // namespace

// --- full-screen ads ---------------------------------------------------------

void FullScreenAd::Show(std::function<void(AdReward)> onReward) {
    if (destroyed_) return;
    // The new reward callback is dropped here; the one from the first show stays in place.
    if (shown_) {
        // A second show of one ad fails, as the phone's does.
        std::weak_ptr<FullScreenAd> weak = weak_from_this();
        sdk_->Later(0, [weak] {
            if (auto ad = weak.lock(); ad && !ad->destroyed_)
                ad->OnAdFullScreenContentFailed.Invoke(AdError{3, "The ad has already been shown."});
        });
        return;
    }
    // Set before the refusal below, so a failed presentation also uses up the ad: the first Show
    // reports code 1, the next one code 3.
    shown_ = true;
    onReward_ = std::move(onReward);
    ++sdk_->stats.shows;
    // One thing covers the screen at a time, so an ad is refused while another ad or the consent
    // form is up. The reward callback stays stored but is not called, because EndShow never runs
    // for this ad.
    if (sdk_->settings.ads == AdFill::FailShow || sdk_->showing_ || sdk_->form_) {
        std::weak_ptr<FullScreenAd> weak = weak_from_this();
        sdk_->Later(0, [weak] {
            if (auto ad = weak.lock(); ad && !ad->destroyed_)
                ad->OnAdFullScreenContentFailed.Invoke(AdError{1, "The ad could not be presented."});
        });
        return;
    }
    // Needs the ad to be owned by a shared_ptr, as those made in LoadFullScreen are.
    sdk_->BeginShow(shared_from_this());
}

void FullScreenAd::Destroy() {
    if (destroyed_) return;
    if (showing_) {
        // Taken off only when the player is done with it.
        destroyWhenClosed_ = true;
        return;
    }
    // Set as well as clearing the handlers, because queued callbacks may still lock the ad and
    // test this flag.
    destroyed_ = true;
    ClearHandlers();
}

// Also lets go of whatever the handlers and the reward callback had captured.
void FullScreenAd::ClearHandlers() {
    OnAdPaid.RemoveAllListeners();
    OnAdImpressionRecorded.RemoveAllListeners();
    OnAdClicked.RemoveAllListeners();
    OnAdFullScreenContentOpened.RemoveAllListeners();
    OnAdFullScreenContentClosed.RemoveAllListeners();
    OnAdFullScreenContentFailed.RemoveAllListeners();
    onReward_ = {};
}

std::string FullScreenAd::GetResponseInfo() const {
    return fmt::format("{{ adapter: \"LocalStandIn\", format: \"{}\", responseId: \"local-{}\" }}",
                       kind_ == Kind::Rewarded ? "rewarded" : "interstitial", serial_);
}

// --- banners -----------------------------------------------------------------

AdSize AdSize::AnchoredAdaptiveFullWidth() { return {kDesignWidth, kBannerHeight}; }

void BannerView::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    ++sdk_->stats.bannerLoads;
    // Numbers this request so that only the newest one answers: after two quick calls the first
    // callback holds 1 while loads_ is 2, and it returns without an event.
    const int load = ++loads_;
    std::weak_ptr<BannerView> weak = weak_from_this();
    // The outcome is fixed when the load is requested; a network change during the wait does not
    // alter it.
    const bool fills = sdk_->settings.ads != AdFill::NoFill && Application::InternetReachability() != NetworkReachability::NotReachable;
    sdk_->Later(sdk_->settings.loadSeconds, [weak, load, fills] {
        auto b = weak.lock();
        if (!b || b->destroyed_ || load != b->loads_) return;
        if (!fills) {
            b->OnBannerAdLoadFailed.Invoke(AdError{3, "No fill."});
            return;
        }
        b->loaded_ = true;
        b->OnBannerAdLoaded.Invoke();
        // Visibility is looked at when a load completes, and the flag keeps later reloads of the
        // same banner from sending these events again.
        if (b->Visible() && !b->impressionSent_) {
            b->impressionSent_ = true;
            b->OnAdImpressionRecorded.Invoke();
            b->OnAdPaid.Invoke(AdValue{1200, "USD"});
        }
    });
}

void BannerView::Show() { hidden_ = false; }
void BannerView::Hide() { hidden_ = true; }

void BannerView::Destroy() {
    if (destroyed_) return;
    // A load still pending finds this flag and returns without an event.
    destroyed_ = true;
    OnBannerAdLoaded.RemoveAllListeners();
    OnBannerAdLoadFailed.RemoveAllListeners();
    OnAdPaid.RemoveAllListeners();
    OnAdImpressionRecorded.RemoveAllListeners();
    OnAdClicked.RemoveAllListeners();
    OnAdFullScreenContentOpened.RemoveAllListeners();
    OnAdFullScreenContentClosed.RemoveAllListeners();
}

Rect BannerView::Area() const {
    const float h = static_cast<float>(size_.height), w = static_cast<float>(size_.width);
    // Centres the banner; one of full design width gets x = 0. At the bottom its top edge lies at
    // H minus its height.
    const float x = (W - w) / 2;
    return position_ == AdPosition::Bottom ? Rect{x, H - h, w, h} : Rect{x, 0, w, h};
}

std::string BannerView::GetResponseInfo() const {
    return loaded_ ? fmt::format("{{ adapter: \"LocalStandIn\", format: \"banner\", load: {} }}", loads_) : std::string();
}

// --- the SDK -----------------------------------------------------------------

AdsSystem::AdsSystem() : settings(SdkSettings::Current()) {
    Engine& engine = Engine::Current();
    LoadDecision();
    InputSystem& input = engine.GetSystem<InputSystem>();
    input.AddPointerListener([this](const PointerEvent& e) {
        // Taps are only queued here; OnInput or OnHeldFrame decides what they hit. The y value is
        // flipped to grow downwards: a pointer y of 90 becomes H - 90, the middle of a 180-high
        // bottom banner.
        if (e.type == PointerEventType::Down && e.button == 0) taps_.push_back({e.position.x, H - e.position.y});
    });
    passId_ = engine.GetSystem<RenderSystem>().AddOverlayPass(kAdOverlayOrder, [this](RenderContext& ctx) { Draw(ctx); });
}

AdsSystem::~AdsSystem() = default;

void AdsSystem::Configure(const SdkSettings& s) {
    settings = s;
    // Both the consent setting and the data folder may have changed, so the decision is worked out
    // again. Callbacks already queued keep the delay and outcome they were queued with.
    LoadDecision();
}

void AdsSystem::LoadDecision() {
    // A fixed answer in the settings wins over the saved file, which is then not read.
    switch (settings.consent) {
        case ConsentAnswer::Obtained: decision_ = Decision::Accepted; return;
        case ConsentAnswer::Denied: decision_ = Decision::Declined; return;
        case ConsentAnswer::Required: decision_ = Decision::None; return;
        default: break;
    }
    decision_ = Decision::None;
    if (settings.dataDir.empty()) return;
    std::ifstream in(ConsentFile(settings));
    if (!in) return;
    // Parsing with exceptions off gives a discarded value for broken text. That is no object, so
    // the decision stays None, as it does for an unknown word in the file.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object() && j.contains("decision") && j["decision"].is_string()) {
        const std::string d = j["decision"].get<std::string>();
        if (d == "accepted") decision_ = Decision::Accepted;
        else if (d == "declined") decision_ = Decision::Declined;
    }
}

void AdsSystem::SaveDecision() const {
    if (settings.dataDir.empty()) return;
    std::error_code ec;
    // The error is not looked at here, since a folder that could not be created shows up as a
    // failed write below.
    std::filesystem::create_directories(ConsentFile(settings).parent_path(), ec);
    // Written beside the target and then renamed over it, so a failed write leaves the earlier
    // decision in place.
    const std::filesystem::path file = ConsentFile(settings), tmp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(tmp, std::ios::trunc);
        // Anything but Accepted is written as "declined", so this may run only once a decision has
        // been made, as in AnswerConsentForm.
        out << nlohmann::json{{"decision", decision_ == Decision::Accepted ? "accepted" : "declined"}}.dump() << '\n';
        if (!out) {
            Log::Error("sdk: the consent decision could not be written to {}", file.string());
            return;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) Log::Error("sdk: the consent decision could not be written to {}: {}", file.string(), ec.message());
}

void AdsSystem::Later(float seconds, std::function<void()> fn) {
    // A negative delay counts as 0. The sequence number keeps requests with the same due time in
    // the order they were made.
    pending_.push_back({now_ + std::max(0.0f, seconds), seq_++, std::move(fn)});
}

void AdsSystem::Advance(float dt) {
    now_ += dt;
    if (!showing_) return;
    showElapsed_ += dt;
    // CloseEarly ends the ad at half its time and without the reward: a 30-second ad would close
    // after 15 seconds.
    const double end = settings.ads == AdFill::CloseEarly ? ShowingDuration() / 2 : ShowingDuration();
    // The small tolerance keeps rounding in the summed frame times from costing one more frame.
    if (showElapsed_ + Engine::kClockEpsilon >= end) EndShow(settings.ads != AdFill::CloseEarly);
}

void AdsSystem::Deliver() {
    // Only what was due before this pass: a completion that asks for more
    // gets its answer on a later frame.
    std::vector<Pending> due;
    // Due entries are moved out before any of them runs, because a callback may call Later and so
    // change pending_ during the loop.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now_ + Engine::kClockEpsilon) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Earlier due times run first and equal ones by request: due 1.5 with number 7 runs before due
    // 2.0 with number 5.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (Pending& p : due) p.fn();
}

void AdsSystem::OnInput() {
    // Time moves before delivery, so an answer that falls due in this frame is delivered in this
    // frame.
    Advance(Engine::Current().UnscaledDeltaTime());
    // Taps while the game runs can only be on the banner.
    while (!taps_.empty()) {
        Vec2 t = taps_.front();
        taps_.pop_front();
        if (BannerView* b = VisibleBanner(); b && b->Area().Contains(t)) {
            std::weak_ptr<BannerView> weak = b->weak_from_this();
            // Queued with no delay, so the Deliver call at the end of this same pass already runs
            // it.
            Later(0, [weak] {
                if (auto v = weak.lock(); v && !v->destroyed_) v->OnAdClicked.Invoke();
            });
        }
    }
    Deliver();
}

void AdsSystem::OnHeldFrame(float dt) {
    // Taps are handled before time moves on. A tap on the close button in the ad's last frame
    // therefore closes it without the reward, and Advance then finds nothing showing.
    while (!taps_.empty()) {
        Vec2 t = taps_.front();
        taps_.pop_front();
        Tap(t);
    }
    Advance(dt);
}

void AdsSystem::Tap(Vec2 at) {
    // While the form is open it takes each tap; one outside both buttons does nothing.
    if (form_) {
        if (ConsentAcceptRect().Contains(at)) AnswerConsentForm(true);
        else if (ConsentDeclineRect().Contains(at)) AnswerConsentForm(false);
        return;
    }
    if (!showing_) return;
    // Closing by hand gives up the reward, however little time was left.
    if (CloseButtonRect().Contains(at)) {
        CloseShowing();
        return;
    }
    // A tap anywhere else counts as a click and leaves the ad open.
    std::weak_ptr<FullScreenAd> weak = showing_;
    Later(0, [weak] {
        if (auto ad = weak.lock(); ad && !ad->destroyed_) ad->OnAdClicked.Invoke();
    });
}

void AdsSystem::Initialize(std::function<void(std::optional<InitializationStatus>)> onComplete) {
    ++stats.starts;
    // Read now, so changing the settings before the answer is due does not change this start.
    const bool fails = settings.adsStartFails;
    Later(settings.startSeconds, [fails, cb = std::move(onComplete)] {
        if (!cb) return;
        if (fails) {
            cb(std::nullopt);
            return;
        }
        InitializationStatus status;
        status.adapters.push_back({"LocalStandInAdapter", AdapterStatus{AdapterStatus::State::Ready, "Ready."}});
        cb(status);
    });
}

void AdsSystem::RequestConsentInfoUpdate(std::function<void(std::optional<AdError>)> onComplete) {
    ++stats.consentUpdates;
    std::optional<AdError> error;
    if (settings.consent == ConsentAnswer::UpdateError) error = AdError{2, "The consent information could not be updated."};
    else if (Application::InternetReachability() == NetworkReachability::NotReachable)
        error = AdError{1, "The consent information could not be updated: no network."};
    // A form is required only while no decision exists. After a failed update the earlier value
    // stays.
    if (!error) formRequired_ = decision_ == Decision::None;
    Later(settings.consentSeconds, [error, cb = std::move(onComplete)] {
        if (cb) cb(error);
    });
}

void AdsSystem::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<AdError>)> onComplete) {
    // This error is reported even when no form would have been required.
    if (settings.consent == ConsentAnswer::FormError) {
        Later(settings.consentSeconds, [cb = std::move(onComplete)] {
            if (cb) cb(AdError{5, "The consent form could not be loaded."});
        });
        return;
    }
    // When no form is needed, or one is already open, the call completes without an error; a
    // second caller does not wait for the player's answer.
    if (!formRequired_ || form_) {
        Later(0, [cb = std::move(onComplete)] {
            if (cb) cb(std::nullopt);
        });
        return;
    }
    ++stats.formsShown;
    // The callback is kept with the form until the player answers, and AnswerConsentForm releases
    // the hold taken below.
    form_ = Form{std::move(onComplete)};
    Engine::Current().AddFrameHold();
}

void AdsSystem::AnswerConsentForm(bool accept) {
    if (!form_) return;
    decision_ = accept ? Decision::Accepted : Decision::Declined;
    formRequired_ = false;
    SaveDecision();
    // Taken out before the reset, which destroys the form and the callback stored in it.
    auto cb = std::move(form_->onComplete);
    form_.reset();
    Engine::Current().ReleaseFrameHold();
    Later(0, [cb = std::move(cb)] {
        if (cb) cb(std::nullopt);
    });
}

// Tap and DrawForm both use these rectangles, so what is drawn is what can be touched. Accept
// covers y 1240 to 1390 and Decline 1420 to 1550, leaving a gap of 30.
Rect AdsSystem::ConsentAcceptRect() const { return {140, 1240, 800, 150}; }
Rect AdsSystem::ConsentDeclineRect() const { return {140, 1420, 800, 130}; }

void AdsSystem::LoadFullScreen(FullScreenAd::Kind kind, const std::string& unitId, LoadCallback onComplete) {
    (kind == FullScreenAd::Kind::Rewarded ? stats.rewardedLoads : stats.interstitialLoads)++;
    std::optional<AdError> error;
    // The first matching error wins: an empty unit id is reported even when there is no network.
    if (unitId.empty()) error = AdError{1, "Invalid request: no ad unit id."};
    else if (Application::InternetReachability() == NetworkReachability::NotReachable) error = AdError{2, "Network error."};
    else if (settings.ads == AdFill::NoFill) error = AdError{3, "No fill."};
    const int serial = ++serials_;
    // Capturing this is possible because the queue is a member of the system, so the callback
    // cannot outlive it there.
    Later(settings.loadSeconds, [this, kind, serial, error, cb = std::move(onComplete)] {
        if (!cb) return;
        if (error) {
            cb(nullptr, error);
            return;
        }
        // The callback receives the only owner of the new ad; if it does not keep the pointer, the
        // ad is gone when it returns.
        cb(std::make_shared<FullScreenAd>(*this, kind, serial), std::nullopt);
    });
}

void AdsSystem::LoadInterstitial(const std::string& unitId, const AdRequest&, LoadCallback onComplete) {
    LoadFullScreen(FullScreenAd::Kind::Interstitial, unitId, std::move(onComplete));
}

void AdsSystem::LoadRewarded(const std::string& unitId, const AdRequest&, LoadCallback onComplete) {
    LoadFullScreen(FullScreenAd::Kind::Rewarded, unitId, std::move(onComplete));
}

std::shared_ptr<BannerView> AdsSystem::CreateBannerView(const std::string&, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(*this, size, position);
    // The list holds weak pointers, so callers decide how long a banner lives; entries of dead
    // ones are dropped when the next banner is created.
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](const auto& w) { return w.expired(); }), banners_.end());
    banners_.push_back(banner);
    return banner;
}

BannerView* AdsSystem::VisibleBanner() const {
    // Searched from the newest, so of several visible banners the last one created is drawn and
    // tapped.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto b = it->lock(); b && b->Visible()) return b.get();
    return nullptr;
}

double AdsSystem::ShowingDuration() const {
    if (!showing_) return 0;
    return showing_->kind() == FullScreenAd::Kind::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
}

// Ends 60 short of the right edge. Taps count in the whole square, although DrawFullScreen paints
// a circle inside it.
Rect AdsSystem::CloseButtonRect() const { return {W - 190, 90, 130, 130}; }

void AdsSystem::BeginShow(const std::shared_ptr<FullScreenAd>& ad) {
    // A strong reference, so the ad stays alive on screen even if the game lets go of it.
    showing_ = ad;
    ad->showing_ = true;
    showElapsed_ = 0;
    Engine::Current().AddFrameHold();
    std::weak_ptr<FullScreenAd> weak = ad;
    Later(0, [weak] {
        auto a = weak.lock();
        // The flag is tested again after each event because a handler may destroy the ad, and the
        // remaining events are then not sent.
        if (!a || a->destroyed_) return;
        a->OnAdFullScreenContentOpened.Invoke();
        if (a->destroyed_) return;
        a->OnAdImpressionRecorded.Invoke();
        if (a->destroyed_) return;
        a->OnAdPaid.Invoke(AdValue{a->kind_ == FullScreenAd::Kind::Rewarded ? 21000 : 8500, "USD"});
    });
}

void AdsSystem::CloseShowing() {
    if (showing_) EndShow(false);
}

void AdsSystem::EndShow(bool earned) {
    // Needs an ad showing, which both callers check. The local pointer keeps it alive once
    // showing_ is empty.
    std::shared_ptr<FullScreenAd> ad = std::move(showing_);
    showing_.reset();
    ad->showing_ = false;
    Engine::Current().ReleaseFrameHold();
    const bool rewarded = earned && ad->kind_ == FullScreenAd::Kind::Rewarded;
    // The reward comes before the closed event, as the player sees it.
    Later(0, [ad, rewarded] {
        if (rewarded && !ad->destroyed_ && ad->onReward_) {
            // Called through a copy, because the callback may destroy the ad, which clears
            // onReward_ while it is still running.
            auto reward = ad->onReward_;
            reward(AdReward{1, "Reward"});
        }
        if (!ad->destroyed_) ad->OnAdFullScreenContentClosed.Invoke();
        // A Destroy made while the ad was on screen takes effect here, after its handlers have
        // heard of the closing.
        if (ad->destroyWhenClosed_) {
            ad->destroyed_ = true;
            ad->ClearHandlers();
        }
    });
}

// --- drawing -----------------------------------------------------------------

namespace {

// Builds a triangle fan: one centre vertex, then four corner arcs of 9 points each, 36 outline
// points and 36 triangles in all.
void RoundRect(RenderDevice& d, Rect r, float radius, Color c) {
    // The radius is limited to half the shorter side, so a large value gives a shape with fully
    // round ends and the arcs never cross.
    radius = std::min({radius, r.width / 2, r.height / 2});
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    const Rgba8 col = Rgba8::From(c);
    v.push_back({{r.x + r.width / 2, r.y + r.height / 2}, col, {}});
    // In the order top right, bottom right, bottom left, top left, which the angles below depend
    // on.
    const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                             {r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius}};
    constexpr int kSteps = 8;
    for (int q = 0; q < 4; ++q) {
        for (int s = 0; s <= kSteps; ++s) {
            // Corner 0 runs from -90 degrees (straight up, as y grows downwards) to 0 (right), and
            // each further corner adds 90, so the outline goes once around clockwise.
            const float a = (-90.0f + 90.0f * q + 90.0f * s / kSteps) * 3.14159265f / 180.0f;
            v.push_back({{centres[q].x + radius * std::cos(a), centres[q].y + radius * std::sin(a)}, col, {}});
        }
    }
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    for (uint32_t i = 1; i <= n; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        // The last triangle returns to outline point 1 to close the shape; without this the index
        // would run past the vertices.
        idx.push_back(i == n ? 1 : i + 1);
    }
    d.DrawGeometry(0, v, idx);
}

// A square whose radius is half its side, so the four arcs meet and no straight edge is left.
void Circle(RenderDevice& d, Vec2 c, float radius, Color col) { RoundRect(d, {c.x - radius, c.y - radius, 2 * radius, 2 * radius}, radius, col); }

TextStyle Style(int size, bool bold, int wrap = 0) {
    TextStyle s;
    s.size = size;
    s.weight = bold ? FontWeight::Bold : FontWeight::Regular;
    s.wrapWidth = wrap;
    s.align = TextAlign::Center;
    return s;
}

const Color kInk = Color::FromBytes(0x22, 0x26, 0x3A);
const Color kAccent = Color::FromBytes(0xFF, 0x8A, 0x1F);
const Color kBlue = Color::FromBytes(0x2F, 0x6B, 0xFF);

}  // namespace

void AdsSystem::Draw(RenderContext& ctx) {
    // Only the first layer present is drawn, so the banner is not painted while an ad or the form
    // is up.
    if (showing_) {
        DrawFullScreen(ctx);
        return;
    }
    if (form_) {
        DrawForm(ctx);
        return;
    }
    if (BannerView* b = VisibleBanner()) DrawBanner(ctx, *b);
}

void AdsSystem::DrawBanner(RenderContext& ctx, const BannerView& banner) {
    RenderDevice& d = ctx.device;
    // Positions are offsets from this area, so the banner looks the same at the top and at the
    // bottom.
    const Rect r = banner.Area();
    d.FillRect(r, Color::FromBytes(0xF4, 0xF5, 0xFA));
    d.FillRect({r.x, r.y, r.width, 4}, Color::FromBytes(0xD5, 0xD8, 0xE4));
    // Fits the standard height of 180: 34 above, 112 for the badge and 34 below, with the letter
    // centred at 90.
    RoundRect(d, {r.x + 28, r.y + 34, 120, 112}, 22, kBlue);
    ctx.text.DrawAt("K", Style(72, true), {r.x + 88, r.y + 90}, {0.5f, 0.5f}, Color::White(), Color::Clear());
    TextStyle left = Style(40, true);
    left.align = TextAlign::Left;
    ctx.text.DrawAt("Sample banner ad", left, {r.x + 180, r.y + 70}, {0, 0.5f}, kInk, Color::Clear());
    left.size = 30;
    left.weight = FontWeight::Regular;
    ctx.text.DrawAt("Shown by the local ad stand-in", left, {r.x + 180, r.y + 122}, {0, 0.5f},
                    Color::FromBytes(0x6A, 0x70, 0x88), Color::Clear());
    // The button leaves 40 free on the right (250 - 210), which puts its centre 145 from the edge,
    // where the label goes.
    RoundRect(d, {r.xMax() - 250, r.y + 50, 210, 80}, 40, kAccent);
    ctx.text.DrawAt("OPEN", Style(34, true), {r.xMax() - 145, r.y + 90}, {0.5f, 0.5f}, Color::White(), Color::Clear());
    RoundRect(d, {r.x + 6, r.y + 10, 56, 30}, 6, Color::FromBytes(0xF2, 0xC1, 0x1D));
    ctx.text.DrawAt("Ad", Style(22, true), {r.x + 34, r.y + 25}, {0.5f, 0.5f}, kInk, Color::Clear());
}

void AdsSystem::DrawFullScreen(RenderContext& ctx) {
    RenderDevice& d = ctx.device;
    const bool rewarded = showing_->kind() == FullScreenAd::Kind::Rewarded;
    const Color top = rewarded ? Color::FromBytes(0x3B, 0x1E, 0x7A) : Color::FromBytes(0x0E, 0x4D, 0x6E);
    const Color bottom = rewarded ? Color::FromBytes(0x12, 0x0B, 0x2E) : Color::FromBytes(0x06, 0x1A, 0x2A);
    constexpr int kBands = 48;
    // The gradient is drawn as 48 flat strips, each 1 taller than its share so that no seam shows
    // between them. Dividing by 47 makes the last strip exactly the bottom colour.
    for (int i = 0; i < kBands; ++i)
        d.FillRect({0, H * i / kBands, W, H / kBands + 1}, Color::Lerp(top, bottom, static_cast<float>(i) / (kBands - 1)));

    // The "creative": a glowing badge with a tag line.
    const Vec2 c{W / 2, 760};
    // The radii go from 404 down to 234. The faint circles overlap, so the glow grows brighter
    // towards the badge.
    for (int i = 6; i >= 1; --i) Circle(d, c, 200.0f + 34.0f * i, Color{1, 1, 1, 0.035f});
    Circle(d, c, 210, rewarded ? kAccent : kBlue);
    Circle(d, c, 170, Color{1, 1, 1, 0.18f});
    ctx.text.DrawAt(rewarded ? "+1" : "K", Style(150, true), c, {0.5f, 0.5f}, Color::White(), Color::Clear());
    ctx.text.DrawAt(rewarded ? "Watch to earn your reward" : "A word from our sponsor", Style(58, true), {W / 2, 1120},
                    {0.5f, 0.5f}, Color::White(), Color::Clear());
    ctx.text.DrawAt("This ad is shown by the game's local ad stand-in.", Style(34, false, 860), {W / 2, 1200},
                    {0.5f, 0.5f}, Color{1, 1, 1, 0.7f}, Color::Clear());

    // Countdown and progress.
    const double duration = ShowingDuration();
    const double left = std::max(0.0, duration - showElapsed_);
    // Rounds up, so 2.4 seconds left reads 3. The small deduction absorbs rounding errors:
    // 3.0000001 still reads 3 and not 4.
    const int secs = static_cast<int>(std::ceil(left - 1e-6));
    const std::string line = rewarded ? (secs > 0 ? fmt::format("Reward in {}", secs) : std::string("Reward earned!"))
                                      : fmt::format("Closes in {}", std::max(secs, 0));
    RoundRect(d, {W / 2 - 260, 1380, 520, 110}, 55, Color{0, 0, 0, 0.35f});
    ctx.text.DrawAt(line, Style(48, true), {W / 2, 1435}, {0.5f, 0.5f}, Color::White(), Color::Clear());
    // A duration of zero counts as finished, which also avoids dividing by zero.
    const float frac = duration > 0 ? static_cast<float>(std::min(1.0, showElapsed_ / duration)) : 1.0f;
    RoundRect(d, {140, 1560, 800, 22}, 11, Color{1, 1, 1, 0.2f});
    // The bar is at least as wide as it is high, so its round ends keep their radius of 11: at 1
    // percent the 8 units are drawn as 22. Nothing is drawn at zero.
    if (frac > 0) RoundRect(d, {140, 1560, std::max(22.0f, 800 * frac), 22}, 11, rewarded ? kAccent : Color::White());
    ctx.text.DrawAt(fmt::format("Ad volume {}%", static_cast<int>(std::lround(volume_ * 100))), Style(30, false),
                    {W / 2, 1660}, {0.5f, 0.5f}, Color{1, 1, 1, 0.55f}, Color::Clear());

    // The "Ad" tag and the close button.
    RoundRect(d, {60, 110, 100, 56}, 12, Color::FromBytes(0xF2, 0xC1, 0x1D));
    ctx.text.DrawAt("Ad", Style(34, true), {110, 138}, {0.5f, 0.5f}, kInk, Color::Clear());
    const Rect x = CloseButtonRect();
    Circle(d, x.center(), x.width / 2, Color{0, 0, 0, 0.45f});
    ctx.text.DrawAt("\xC3\x97", Style(84, false), x.center(), {0.5f, 0.5f}, Color::White(), Color::Clear());
}

void AdsSystem::DrawForm(RenderContext& ctx) {
    RenderDevice& d = ctx.device;
    d.FillRect({0, 0, W, H}, Color{0.03f, 0.04f, 0.10f, 0.72f});
    const Rect card{80, 420, 920, 1220};
    // The shadow is the card's own shape moved down by 14, so it has to be drawn before the card.
    RoundRect(d, {card.x, card.y + 14, card.width, card.height}, 48, Color{0, 0, 0, 0.25f});
    RoundRect(d, card, 48, Color::White());
    Circle(d, {W / 2, 590}, 90, Color::FromBytes(0xE8, 0xEE, 0xFF));
    RoundRect(d, {W / 2 - 40, 560, 80, 80}, 14, kBlue);
    Circle(d, {W / 2, 556}, 30, kBlue);
    // Has the colour of the disc behind it, so it seems to cut a hole into the blue circle drawn
    // just before.
    Circle(d, {W / 2, 556}, 16, Color::FromBytes(0xE8, 0xEE, 0xFF));
    ctx.text.DrawAt("Your privacy matters", Style(60, true), {W / 2, 760}, {0.5f, 0.5f}, kInk, Color::Clear());
    // Wrapped at 780, which leaves 70 on each side of the 920-wide card.
    ctx.text.DrawAt("We and our partners use data from this device to show ads and to measure how they perform. "
                    "Do you agree to this use of your data? You can change your mind later in the settings.",
                    Style(38, false, 780), {W / 2, 960}, {0.5f, 0.5f}, Color::FromBytes(0x4A, 0x50, 0x68),
                    Color::Clear());
    const Rect accept = ConsentAcceptRect(), decline = ConsentDeclineRect();
    // Half the height as radius gives both buttons fully round ends.
    RoundRect(d, accept, accept.height / 2, kBlue);
    ctx.text.DrawAt("Accept", Style(50, true), accept.center(), {0.5f, 0.5f}, Color::White(), Color::Clear());
    RoundRect(d, decline, decline.height / 2, Color::FromBytes(0xEE, 0xF0, 0xF6));
    ctx.text.DrawAt("Decline", Style(46, true), decline.center(), {0.5f, 0.5f}, kInk, Color::Clear());
}

}  // namespace ke
