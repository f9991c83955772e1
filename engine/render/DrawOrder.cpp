/*
 * Takes an object's drawing order from a nearby renderer, trying its own subtree before its
 * parent's.
 */
#include "engine/render/DrawOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace ke {

DrawOrder DrawOrderOf(const GameObject* go) {
    if (!go) return {};
    const Renderer* r = go->GetComponentInChildren<Renderer>();
    // The parent's search may settle on a sibling's renderer.
    if (!r)
        if (const Transform* p = go->transform()->parent()) r = p->gameObject()->GetComponentInChildren<Renderer>();
    if (!r) return {};
    return {r->sortingLayerID(), r->sortingOrder()};
}

}  // namespace ke
