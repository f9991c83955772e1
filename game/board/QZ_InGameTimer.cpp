/*
 * Runs a level's two clocks from Update: a stopwatch that counts up and, where the layers manager
 * says the level has a timer, a countdown shown on a sliding panel. SetTimers restarts both. The
 * countdown turns its background to the warning look near the end, then stops itself at zero and
 * raises OnTimerComplete. TimesUp passes a loss to the game manager.
 */
#include "game/board/QZ_InGameTimer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_LayersManager.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_InGameTimer);

void QZ_InGameTimer::Reflect(ke::TypeBuilder<QZ_InGameTimer>& t) {
    t.Field("OnTimerComplete", &QZ_InGameTimer::OnTimerComplete)
        .Field("_textTimer", &QZ_InGameTimer::_textTimer)
        .Field("_bg", &QZ_InGameTimer::_bg)
        .Field("blue_bg", &QZ_InGameTimer::blue_bg)
        .Field("red_bg", &QZ_InGameTimer::red_bg)
        .Field("blue_tint", &QZ_InGameTimer::blue_tint)
        .Field("red_tint", &QZ_InGameTimer::red_tint)
        .Method("TimesUp", &QZ_InGameTimer::TimesUp);
}

bool QZ_InGameTimer::HasTimer() const {
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    return lm && lm->hasTimer;
}

void QZ_InGameTimer::ShowBg(bool warning) {
    ke::UIImage* bg = _bg.Get();
    if (!bg) return;
    bg->sprite = warning ? red_bg : blue_bg;
    bg->color = warning ? red_tint : blue_tint;
}

// Does nothing when the object has no RectTransform. The tween is unscaled, so the panel still
// moves while game time is slowed or stopped.
void QZ_InGameTimer::SlidePanel(float y) {
    auto* rect = dynamic_cast<ke::RectTransform*>(transform());
    if (!rect) return;
    ke::DOAnchorPosY(rect, y, kSlideSeconds).SetUnscaled();
}

void QZ_InGameTimer::SetTimers() {
    stopwatchElapsedTime = 0;
    stopwatchRunning = true;
    // Stopping first matters on an untimed level: StartTimer then returns at once, and the
    // countdown stays at zero with its panel closed.
    StopTimer();
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    StartTimer(lm ? lm->timerTime : 0);
}

void QZ_InGameTimer::StartTimer(float duration) {
    if (!HasTimer()) return;
    isUserWarned = false;
    timerRunning = true;
    timerRemainingTime = duration;
    ShowBg(false);
    SlidePanel(anchorOpen);
}

void QZ_InGameTimer::StopTimer() {
    timerRemainingTime = 0;
    timerRunning = false;
    SlidePanel(anchorClose);
}

// Keeps the remaining time and leaves the panel open, so ResumeTimer carries on from the same
// second.
void QZ_InGameTimer::PauseTimer() { timerRunning = false; }

void QZ_InGameTimer::ResumeTimer() {
    if (!HasTimer()) return;
    timerRunning = true;
    SlidePanel(anchorOpen);
}

void QZ_InGameTimer::StartStopwatch() { stopwatchRunning = true; }

void QZ_InGameTimer::StopStopwatch() { stopwatchRunning = false; }

void QZ_InGameTimer::RestartStopwatch() {
    stopwatchElapsedTime = 0;
    stopwatchRunning = true;
}

std::string QZ_InGameTimer::FormatTime(float seconds) {
    // Whole milliseconds first, half a millisecond rounding away from zero.
    long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    if (ms < 0) ms = 0;
    // The remainder below a second is cut: 59.9 s gives "00:59", but 59.9996 s has already become
    // 60000 ms and gives "01:00". 3725 s is 62 minutes and 5 seconds, shown as "02:05".
    long long totalSeconds = ms / 1000;
    return fmt::format("{:02}:{:02}", (totalSeconds / 60) % 60, totalSeconds % 60);
}

std::string QZ_InGameTimer::GetTimerTime() const { return FormatTime(timerRemainingTime); }

std::string QZ_InGameTimer::GetStopwatchTime() const { return FormatTime(stopwatchElapsedTime); }

void QZ_InGameTimer::TimesUp() {
    ke::Log::Info("Times up!");
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->GameOver_Loss(false, GAMEOVER_REASON::TimesUp);
}

void QZ_InGameTimer::Update() {
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    // Game over freezes the stopwatch as well as the countdown; without a game manager both keep
    // running.
    if (gm && gm->isGameOver) return;
    float dt = ke::Time::unscaledDeltaTime();
    if (stopwatchRunning) stopwatchElapsedTime += dt;
    if (!timerRunning) return;
    timerRemainingTime -= dt;
    if (timerRemainingTime <= 0) {
        // Cleared before the event, so the end is raised once per start.
        timerRunning = false;
        timerRemainingTime = 0;
        // The early return skips the text update at the end, so the final "00:00" is written here.
        if (ke::Text* text = _textTimer.Get()) text->text = GetTimerTime();
        OnTimerComplete.Invoke();
        return;
    }
    // The flag gives one warning per StartTimer, even across a pause and resume. A countdown of 85
    // s warns after 70 s; one started at 15 s or less warns on its first frame.
    if (timerRemainingTime <= kWarnSeconds && !isUserWarned) {
        isUserWarned = true;
        ShowBg(true);
        if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_timer, hm->hfx_iceBreak, 0.5f);
    }
    if (ke::Text* text = _textTimer.Get()) text->text = GetTimerTime();
}

}  // namespace kelvorn
