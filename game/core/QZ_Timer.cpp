/*
 * Counts down by comparing a fixed UTC end time with the present on each Update, not by adding up
 * frame times. StartTimer sets the end and enables the component; Update then refreshes the text
 * and raises OnTimerTick until nothing is left, when StopTimer ends the run. StopTimer and
 * KillTimer share Halt, which restores the default text.
 */
#include "game/core/QZ_Timer.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Timer);

void QZ_Timer::Reflect(ke::TypeBuilder<QZ_Timer>& t) {
    t.Field("isActive", &QZ_Timer::isActive)
        .Field("_timerText", &QZ_Timer::_timerText)
        .Field("defaultText", &QZ_Timer::defaultText)
        .Field("OnTimerComplete", &QZ_Timer::OnTimerComplete)
        .Field("OnTimerTick", &QZ_Timer::OnTimerTick)
        .Field("hasHours", &QZ_Timer::hasHours)
        .Field("secondsPassed", &QZ_Timer::secondsPassed)
        .Method("StartTimer", static_cast<void (QZ_Timer::*)(float)>(&QZ_Timer::StartTimer))
        .Method("PauseTimer", &QZ_Timer::PauseTimer)
        .Method("ResumeTimer", &QZ_Timer::ResumeTimer)
        .Method("StopTimer", &QZ_Timer::StopTimer)
        .Method("KillTimer", &QZ_Timer::KillTimer);
}

void QZ_Timer::StartTimer(ke::TimeSpan duration) {
    isActive = true;
    endTime = ke::Engine::Current().UtcNow() + duration;
    // Halt disables the component, so a restart must enable it again for Update to run.
    SetEnabled(true);
}

void QZ_Timer::StartTimer(float seconds) { StartTimer(ke::TimeSpan::FromSeconds(seconds)); }

void QZ_Timer::PauseTimer() { isActive = false; }
// If the end time went by during the pause, the next Update completes the timer at once.
void QZ_Timer::ResumeTimer() { isActive = true; }

void QZ_Timer::Halt() {
    if (ke::Text* t = _timerText.Get()) t->text = defaultText;
    SetEnabled(false);
    isActive = false;
}

void QZ_Timer::StopTimer() {
    // Halting comes first, so a listener that calls StartTimer from OnTimerComplete keeps its new
    // run.
    Halt();
    OnTimerComplete.Invoke();
}

void QZ_Timer::KillTimer() { Halt(); }

std::string QZ_Timer::FormatTimeLeft(ke::TimeSpan left) {
    // Whole hours, days included: periods of a day or more must not read as
    // an hour ("25h 0m", not "1h 0m").
    const int64_t hours = left.Ticks() / ke::TimeSpan::kTicksPerHour;
    // 125 s left reads "02:05"; from an hour up the seconds are dropped, so 3725 s reads "1h 2m".
    if (hours == 0) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    return fmt::format("{}h {}m", hours, left.Minutes());
}

void QZ_Timer::Update() {
    if (!isActive) return;
    const ke::TimeSpan left = endTime - ke::Engine::Current().UtcNow();
    if (left.Ticks() <= 0) {
        StopTimer();
        return;
    }
    if (ke::Text* t = _timerText.Get()) t->text = FormatTimeLeft(left);
    // The seconds part of the time left, 5 with 01:05 to go; set before the tick so listeners read
    // the current value.
    secondsPassed = static_cast<float>(left.Seconds());
    OnTimerTick.Invoke();
}

}  // namespace kelvorn
