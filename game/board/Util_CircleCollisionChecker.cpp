/*
 * Tests whether a collider from the layers above lies within a circle around the object.
 * SetLayerID must run first, as it builds the list of layers to query.
 */
#include "game/board/Util_CircleCollisionChecker.h"

#include <fmt/format.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Util_CircleCollisionChecker);

void Util_CircleCollisionChecker::Reflect(ke::TypeBuilder<Util_CircleCollisionChecker>& t) {
    t.Field("radius", &Util_CircleCollisionChecker::radius);
}

void Util_CircleCollisionChecker::Start() {
    // Replaces the registered radius when there is a circle collider: 0.4 becomes 0.7.
    if (auto* c = GetComponent<ke::CircleCollider2D>()) radius = c->radius() * 1.75f;
}

void Util_CircleCollisionChecker::SetLayerID(LAYER_ID _id) {
    layerName = std::string(ToString(_id));
    layerMask = ke::Layers::GetMask({layerName});
    // The layer directly above, and every one above it.
    for (int k = static_cast<int>(_id) - 5; k <= 15; ++k) OtherLayerCheck.push_back(fmt::format("Layer{}", k));
}

bool Util_CircleCollisionChecker::IsOverlapping() {
    // A zero mask, as before SetLayerID, reads as not covered.
    if (layerMask == 0) return false;
    ke::LayerMask mask = ke::Layers::GetMask(OtherLayerCheck);
    ke::Vec3 p = transform()->position();
    // One buffer entry is enough, since only the presence of a hit matters.
    int found = ke::Physics2D::OverlapCircle({p.x, p.y}, radius, mask, collidersBuffer);
    return found > 0;
}

}  // namespace kelvorn
