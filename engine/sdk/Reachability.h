#pragma once
// Whether the network can be reached, as a phone reports it. The stand-in
// asks the machine's network interfaces (a non-loopback interface that is up
// and running) unless the settings force online or offline; it never sends
// anything. Tests set the answer directly.
#include "engine/core/Engine.h"
#include "engine/sdk/SdkSettings.h"

namespace ke {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class ReachabilitySystem : public EngineSystem {
public:
    ReachabilitySystem() : mode_(SdkSettings::Current().network) {}
    NetworkReachability Get() const;
    void SetMode(NetworkMode mode) { mode_ = mode; }
    NetworkMode Mode() const { return mode_; }
    // How many times the answer was asked for (the watcher polls sparingly).
    int Queries() const { return queries_; }

private:
    NetworkMode mode_;
    mutable int queries_ = 0;
};

struct Reachability {
    static NetworkReachability Get() { return Engine::Current().GetSystem<ReachabilitySystem>().Get(); }
    static ReachabilitySystem& System() { return Engine::Current().GetSystem<ReachabilitySystem>(); }
};

// A non-loopback interface of this machine is up and running.
bool AnyNetworkInterfaceUp();

}  // namespace ke
