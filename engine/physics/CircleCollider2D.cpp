/*
 * Holds a circle's radius and offset and asks the base class to rebuild the shape only when a
 * setter changes them.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Log.h"

namespace ke {

KE_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    ReflectCollider(t);
    t.Field("radius", &CircleCollider2D::radius_).Field("offset", &CircleCollider2D::offset_);
}

void CircleCollider2D::SetRadius(float r) {
    // The negated comparison also rejects NaN, which r < 0 would let through; zero is accepted.
    if (!(r >= 0)) {
        Log::Warn("Circle collider of '{}': radius {} is not usable; it stays {}", name(), r, radius_);
        return;
    }
    if (r == radius_) return;
    radius_ = r;
    MarkShapeDirty();
}

void CircleCollider2D::SetOffset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    MarkShapeDirty();
}

}  // namespace ke
