#pragma once
// The game's view of whether the network can be reached: polled every 5 s,
// acted on only when the answer changes.
#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class ConnectionChecker : public Singleton<ConnectionChecker> {
public:
    bool isConnected = false;
    // Set on every reconnect; the interstitial pacing reads and clears it.
    bool callVideoAd = false;
    // Raised on every change while a hub is registered; the hub's builder
    // binds it to the home screen's SetWifiIndicator.
    ke::Event<> setWifiIndicator;

    static constexpr float kPollSeconds = 5.0f;

    void CheckConnection();
    void CheckConnectionPeriodically();
    void OnConnectionStateChanged(bool connected);

protected:
    void Start() override;

private:
    static bool Reachable();
};

}  // namespace kelvorn
