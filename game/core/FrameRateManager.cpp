/*
 * Turns vertical sync off, requests the target rate and sets the time scale once at start, then
 * compares the scale on each update and restores it.
 */
#include "game/core/FrameRateManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(FrameRateManager);

void FrameRateManager::Start() {
    ke::Application::SetVSyncCount(0);
    ke::Application::SetTargetFrameRate(61);
    ke::Time::SetTimeScale(TIME_SCALE);
}

void FrameRateManager::Update() {
    if (ke::Time::timeScale() != TIME_SCALE) {
        ke::Log::Info("Time Scale Reset");
        ke::Time::SetTimeScale(TIME_SCALE);
    }
}

}  // namespace kelvorn
