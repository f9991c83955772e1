#pragma once
// Queries against the current engine's physics world, and its settings.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace ke {

class Physics2D {
public:
    // Colliders whose shape (holes included) meets the disc, on layers in mask.
    static int OverlapCircle(Vec2 point, float radius, LayerMask mask, std::span<Collider2D*> results);
    static Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask mask);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, LayerMask mask);
    // Colliders containing the point (no order).
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Layer names and the collision matrix from assets/config/Physics.json.
    static void LoadProjectSettings();
};

}  // namespace ke
