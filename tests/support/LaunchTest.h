#pragma once
// The surroundings of a launched game in a test: a manual clock, the network
// up, and no advert that fills (a full-screen one between two taps or two
// level loads would hold the game).
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/sdk/SdkSettings.h"
#include "game/services/ConnectionChecker.h"
#include "tests/support/GameTest.h"

namespace kelvorn::test {

class LaunchTest : public ke::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ke::SdkSettings sdk;
        sdk.ads = ke::AdFill::NoFill;
        ke::SdkSettings::Install(sdk);
        clock = &engine->UseManualClock(StartUtc());
        Online(true);
    }
    void TearDown() override {
        ke::SdkSettings::Install({});
        ke::Application::SetReachabilityOverride(std::nullopt);
        GameTest::TearDown();
    }
    // Where the device clock stands when the test begins.
    virtual ke::DateTime StartUtc() const { return ke::DateTime::Utc(2025, 1, 1); }
    // The network as the device sees it, and the watcher's next poll of it.
    static void Online(bool online) {
        ke::Application::SetReachabilityOverride(online ? ke::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : ke::NetworkReachability::NotReachable);
        if (ConnectionChecker* watcher = ConnectionChecker::instance.Get()) watcher->CheckConnectionPeriodically();
    }
    // The app closed and opened again on the same store, its clock going on
    // (or set to `at`); nothing is launched yet.
    void Reopen(std::optional<ke::DateTime> at = std::nullopt) {
        const ke::DateTime now = at ? *at : clock->UtcNow();
        engine.reset();
        engine = std::make_unique<ke::Engine>();
        clock = &engine->UseManualClock(now);
        Online(true);
    }

    ke::ManualWallClock* clock = nullptr;
};

}  // namespace kelvorn::test
