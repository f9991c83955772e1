/*
 * Gathers the receivers below an object, then calls them through weak handles that are resolved
 * again just before each call.
 */
#include "engine/core/Message.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ke {

void BroadcastMessage(GameObject* root, std::string_view message) {
    if (!root || root->IsDestroyed()) return;
    // Handles first: a receiver may destroy or add objects while handling.
    std::vector<Ref<Component>> targets;
    for (IMessageReceiver* r : root->GetComponentsInChildren<IMessageReceiver>())
        if (auto* c = dynamic_cast<Component*>(r)) targets.emplace_back(c);
    for (const Ref<Component>& t : targets)
        if (Component* c = t.Get())
            if (auto* r = dynamic_cast<IMessageReceiver*>(c)) r->OnMessage(message);
}

}  // namespace ke
