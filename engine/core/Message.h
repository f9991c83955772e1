#pragma once
// Named messages sent down an object tree. A component that cares implements
// IMessageReceiver next to its Component base; every other component is
// passed over, so a sender never needs to know who listens.
#include <string_view>

namespace ke {

class GameObject;

class IMessageReceiver {
public:
    virtual void OnMessage(std::string_view message) = 0;

protected:
    ~IMessageReceiver() = default;
};

// Delivers message to every live receiver on root and its descendants that
// are active in the hierarchy, depth-first in pre-order. Receivers destroyed
// by an earlier receiver's handling are skipped.
void BroadcastMessage(GameObject* root, std::string_view message);

}  // namespace ke
