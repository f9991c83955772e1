/*
 * Chooses between the Android and iOS identifier sets and publishes the choice in the static
 * _active, which the ad formats read when they create or load an ad. Start has to run before those
 * reads, because engine creation clears the slot.
 */
#include "game/services/Ads_Data.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Ads_Data);

namespace {
// Every engine starts like a fresh launch: no identifiers until one starts.
[[maybe_unused]] const bool kResetOnEngineCreate =
    (ke::Engine::AddCreateHook([](ke::Engine&) { Ads_Data::_active = {}; }), true);
}  // namespace

void Ads_Data::Reflect(ke::TypeBuilder<Ads_Data>& t) {
    t.Field("_appName", &Ads_Data::_appName).Field("_android", &Ads_Data::_android).Field("_iOS", &Ads_Data::_iOS);
}

Ads_Id Ads_Data::GetAd_Id() const {
    switch (ke::Application::Platform()) {
        case ke::RuntimePlatform::IPhonePlayer: return _iOS;
        case ke::RuntimePlatform::Android: return _android;
        default: break;
    }
    // Other platforms, a desktop run for instance, get the Android set after this warning.
    ke::Log::Warn("Unsupported platform for ads.");
    return _android;
}

void Ads_Data::Start() { _active = GetAd_Id(); }

}  // namespace kelvorn
