#include "game/board/QZ_InGameTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_InGameTimer);

void QZ_InGameTimer::SetTimers() {
    stopwatch = 0;
    stopwatchRunning = true;
}

void QZ_InGameTimer::PauseTimer() { timerRunning = false; }

void QZ_InGameTimer::ResumeTimer() { timerRunning = true; }

void QZ_InGameTimer::StopTimer() {
    stopwatchRunning = false;
    timerRunning = false;
}

void QZ_InGameTimer::Update() {
    if (stopwatchRunning) stopwatch += ke::Time::deltaTime();
}

}  // namespace kelvorn
