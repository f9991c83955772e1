#pragma once
// Queries against the current engine's physics world, and its settings.
// Queries see the poses of the last step (call SyncTransforms first to see
// transforms moved since) and never return destroyed colliders.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace ke {

class Physics2D {
public:
    // Colliders whose shape (holes included) meets the disc, on layers in mask.
    // The span form stops when the span is full and returns the count written.
    static int OverlapCircle(Vec2 point, float radius, LayerMask mask, std::span<Collider2D*> results);
    static Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask mask);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, LayerMask mask);
    // Colliders containing the point (no order; Input orders them front first).
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);

    // Moves static and kinematic bodies to their transforms now.
    static void SyncTransforms();

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Layer names and the collision matrix from assets/config/Physics.json
    // (the physics system calls it when it is made). A missing or bad file is
    // one error line and leaves the built-in settings, equal to the shipped
    // file. Returns whether the file was read.
    static bool LoadProjectSettings();
};

}  // namespace ke
