#pragma once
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
