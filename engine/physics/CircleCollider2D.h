#pragma once
// A circle in the object's local space, scaled by the larger of the object's
// x and y scale.
//
// Template fields: the collider's own ("isTrigger", "layerOverrides") plus
// "radius" (default 0.5) and "offset" ([x, y], default [0, 0]).
#include "engine/physics/Collider2D.h"

namespace ke {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);

    static void Reflect(TypeBuilder<CircleCollider2D>& t);

private:
    float radius_ = 0.5f;
    Vec2 offset_{};
};

}  // namespace ke
