/*
 * Turns vertical sync off and then requests 61 frames per second when the component starts.
 */
#include "game/core/QZ_FrameRate.h"

#include "engine/core/Application.h"
#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_FrameRate);

void QZ_FrameRate::Start() {
    ke::Application::SetVSyncCount(0);
    ke::Application::SetTargetFrameRate(61);
}

}  // namespace kelvorn
