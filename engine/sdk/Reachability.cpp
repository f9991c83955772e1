#include "engine/sdk/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace ke {

bool AnyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

NetworkReachability ReachabilitySystem::Get() const {
    ++queries_;
    switch (mode_) {
        case NetworkMode::Online: return NetworkReachability::ReachableViaLocalAreaNetwork;
        case NetworkMode::Offline: return NetworkReachability::NotReachable;
        case NetworkMode::Auto: break;
    }
    return AnyNetworkInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace ke
