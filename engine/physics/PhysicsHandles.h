#pragma once
// What the physics system keeps per body and collider component. Only the
// physics module's own sources include this.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace ke {

// Maps a collider object's local plane into its body's frame.
struct Affine2D {
    Vec2 ex{1, 0}, ey{0, 1}, t{};
    Vec2 Apply(Vec2 p) const { return ex * p.x + ey * p.y + t; }
    bool Near(const Affine2D& o) const;
};

struct Rigidbody2D::Handle {
    Rigidbody2D* owner = nullptr;
    BodyId body;
    size_t index = 0;  // in the system's body list
    uint64_t stamp = 0;
    bool stampValid = false;
    // Pose the transform has (read before the step or written after it).
    Vec2 pose{};
    float angle = 0;
    bool driven = false;  // kinematic moved by velocity towards its transform
    // Field values the world has.
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1, linearDrag = 0, angularDrag = 0;
    bool freezeRotation = false;
    bool enabled = true;   // what the component asks for
    bool joining = false;  // made this frame: enters the broad phase at the next step or query
    std::vector<Collider2D::Handle*> colliders;
};

struct Collider2D::Handle {
    Collider2D* owner = nullptr;
    uint32_t slot = 0;          // world tag = slot + 1
    ColliderId id;              // null while not in the world
    Rigidbody2D::Handle* rb = nullptr;
    BodyId ownBody;             // when no Rigidbody2D holds it
    bool ownBodyJoining = false;
    uint64_t stamp = 0;
    bool stampValid = false;
    Affine2D toBody;            // object plane -> body frame, as the world's shape has it
};

}  // namespace ke
