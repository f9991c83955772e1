#pragma once
// The 2D physics world: bodies, colliders on them, layers, contact events
// and overlap queries. The solver stays behind this header; everything here
// is in world units (metres, see Geometry2D.h), angles in radians
// counter-clockwise.
//
// Changes asked for while Step runs (from the event handler, say) are queued
// and applied in request order right after the step's last event, so every
// event of one step sees the world the step left. Creating bodies and
// colliders takes effect at once, even then.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace ke {

// Weak handles: a slot and a generation. A destroyed body or collider turns
// every handle to it stale; stale handles are ignored by setters and read as
// defaults by getters. Generation 0 is the null handle.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const BodyId&) const = default;
    constexpr uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
};

struct ColliderId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ColliderId&) const = default;
    constexpr uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
};

enum class BodyType : int { Static = 0, Kinematic = 1, Dynamic = 2 };

struct BodyDesc {
    BodyType type = BodyType::Static;
    Vec2 position{};
    float angle = 0;
    Vec2 linearVelocity{};
    float angularVelocity = 0;
    float linearDamping = 0;
    float angularDamping = 0;
    float gravityScale = 1;
    bool fixedRotation = false;
    bool bullet = false;
    bool sleepingAllowed = true;
    bool awake = true;
    bool enabled = true;
    uint64_t tag = 0;  // the owner's own reference, returned in events
};

// Surface and mass of a collider. The defaults are those of plates of
// 5 mm glass (2500 kg/m^3, so 12.5 kg per square metre), low friction
// against steel and glass, and almost no bounce.
struct ColliderMaterial {
    float density = 12.5f;
    float friction = 0.5f;
    float restitution = 0.05f;
};

struct ColliderDesc {
    bool trigger = false;
    int layer = 0;
    LayerOverrides overrides{};
    ColliderMaterial material{};
    bool enabled = true;
    uint64_t tag = 0;
};

enum class ColliderKind : int { Circle = 0, Polygon = 1 };

enum class ContactEventType : int { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

// One event as seen by `self`. Pairs are counted over all the fixtures of
// both colliders, so a collider of many pieces enters and leaves once.
struct ContactEvent {
    ContactEventType type = ContactEventType::CollisionEnter;
    ColliderId self;
    ColliderId other;  // may be stale already (an exit caused by its destruction)
    BodyId selfBody;
    BodyId otherBody;
    uint64_t selfTag = 0;
    uint64_t otherTag = 0;
};

using ContactHandler = std::function<void(const ContactEvent&)>;

class PhysicsWorld {
public:
    static constexpr float kDefaultGravityY = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Vec2 gravity = {0, kDefaultGravityY});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(Vec2 gravity);
    Vec2 Gravity() const;
    // World-wide switch; bodies may also opt out one by one.
    void SetSleepingEnabled(bool enabled);
    bool SleepingEnabled() const;
    // Sweeps against static and kinematic bodies so fast bodies cannot pass
    // through them. Off by default: plates moving slowly against small solid
    // pieces pinned through them gain nothing, and sweeping every such pair
    // would cost more than the rest of the step.
    void SetContinuousEnabled(bool enabled);
    bool ContinuousEnabled() const;

    // One fixed step, then delivery of the events it produced (and of those
    // queued since the last step), then the changes queued meanwhile.
    void Step(float dt);
    bool InStep() const;

    // ---- Bodies ----
    BodyId CreateBody(const BodyDesc& desc);
    void DestroyBody(BodyId body);  // with all its colliders; touching bodies wake
    bool IsValid(BodyId body) const;
    int BodyCount() const;

    void SetBodyType(BodyId body, BodyType type);
    BodyType GetBodyType(BodyId body) const;
    // Teleports; bodies touching it wake. An unchanged pose is a no-op.
    void SetTransform(BodyId body, Vec2 position, float angle);
    Vec2 GetPosition(BodyId body) const;
    float GetAngle(BodyId body) const;
    Vec2 WorldPoint(BodyId body, Vec2 localPoint) const;
    Vec2 LocalPoint(BodyId body, Vec2 worldPoint) const;
    // Sets the velocities that carry a kinematic body to the target pose
    // within dt (contacts then see it move rather than jump).
    void MoveKinematic(BodyId body, Vec2 targetPosition, float targetAngle, float dt);
    void SetLinearVelocity(BodyId body, Vec2 v);
    Vec2 GetLinearVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, float w);
    float GetAngularVelocity(BodyId body) const;
    void ApplyLinearImpulse(BodyId body, Vec2 impulse);  // at the centre of mass
    void ApplyForce(BodyId body, Vec2 force);            // at the centre of mass, for the next step
    void SetDamping(BodyId body, float linear, float angular);
    void SetGravityScale(BodyId body, float scale);
    void SetFixedRotation(BodyId body, bool fixed);
    void SetBullet(BodyId body, bool bullet);
    float GetMass(BodyId body) const;
    Vec2 GetCenterOfMass(BodyId body) const;  // world position

    // A disabled body takes no part in anything (deactivated owner).
    void SetBodyEnabled(BodyId body, bool enabled);
    bool IsBodyEnabled(BodyId body) const;
    void SetAwake(BodyId body, bool awake);
    bool IsAwake(BodyId body) const;
    void SetSleepingAllowed(BodyId body, bool allowed);
    bool IsSleepingAllowed(BodyId body) const;

    void SetBodyTag(BodyId body, uint64_t tag);
    uint64_t GetBodyTag(BodyId body) const;
    std::vector<ColliderId> GetColliders(BodyId body) const;

    // ---- Colliders (shapes in the body's local frame) ----
    ColliderId AddCircle(BodyId body, Vec2 center, float radius, const ColliderDesc& desc = {});
    // Cleaned and split into convex fixtures; the cleaned whole shape is kept
    // for queries and drawing. A shape with faults is used as far as it can
    // be, after one warning line in the log.
    ColliderId AddPolygon(BodyId body, const PolygonWithHoles& shape, const ColliderDesc& desc = {});
    void DestroyCollider(ColliderId collider);  // touching bodies wake
    bool IsValid(ColliderId collider) const;
    int ColliderCount() const;

    void SetCircle(ColliderId collider, Vec2 center, float radius);
    void SetPolygon(ColliderId collider, const PolygonWithHoles& shape);
    ColliderKind GetKind(ColliderId collider) const;
    Vec2 GetCircleCenter(ColliderId collider) const;
    float GetCircleRadius(ColliderId collider) const;
    // The cleaned shape (empty for circles and stale handles) and the convex
    // pieces the solver was given. The references last until the next
    // collider is added or this one changes shape.
    const PolygonWithHoles& GetPolygon(ColliderId collider) const;
    const std::vector<ConvexPiece>& GetPieces(ColliderId collider) const;
    // Union of the fixtures' world bounds (empty rect when it has none).
    Rect GetBounds(ColliderId collider) const;

    BodyId GetBody(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    bool IsTrigger(ColliderId collider) const;
    void SetLayer(ColliderId collider, int layer);
    int GetLayer(ColliderId collider) const;
    void SetLayerOverrides(ColliderId collider, const LayerOverrides& overrides);
    const LayerOverrides& GetLayerOverrides(ColliderId collider) const;
    void SetMaterial(ColliderId collider, const ColliderMaterial& material);
    ColliderMaterial GetMaterial(ColliderId collider) const;
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    void SetColliderTag(ColliderId collider, uint64_t tag);
    uint64_t GetColliderTag(ColliderId collider) const;

    // ---- Layers ----
    void SetCollisionMatrix(const CollisionMatrix& matrix);
    const CollisionMatrix& GetCollisionMatrix() const;
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;

    // ---- Events ----
    void SetContactHandler(ContactHandler handler);
    // The events delivered by the last Step.
    const std::vector<ContactEvent>& LastEvents() const;

    // ---- Queries (exact against whole shapes, holes included) ----
    // Colliders on enabled bodies whose layer is in mask. The span form stops
    // when the span is full and returns the count written.
    int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<ColliderId> results, bool includeTriggers = true) const;
    std::vector<ColliderId> OverlapCircleAll(Vec2 center, float radius, LayerMask mask, bool includeTriggers = true) const;
    // Every collider containing the point, in no particular order.
    std::vector<ColliderId> OverlapPoint(Vec2 point, LayerMask mask, bool includeTriggers = true) const;
    bool ColliderOverlapsCircle(ColliderId collider, Vec2 center, float radius) const;
    bool ColliderContainsPoint(ColliderId collider, Vec2 point) const;
    // Colliders touching this one now whose layer is in its contactCaptureLayers.
    std::vector<ColliderId> GetTouching(ColliderId collider) const;

    // ---- Diagnostics (tests and benchmarks) ----
    // The solver runs one world per group of bodies that can meet (see the
    // source). Solver worlds holding any body, and those holding a copy of
    // this one (bit i: world i; 0 while it is in none); both first bring the
    // grouping up to date.
    int SolverWorldCount() const;
    uint32_t SolverWorldsOf(BodyId body) const;
    // Contacts the solver keeps now over all its worlds, touching or not.
    int SolverContactCount() const;
    // Polygon shapes are cleaned and decomposed once per distinct shape for
    // the process; this forgets them (for measuring a first load).
    static void ForgetFinishedShapes();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ke

template <>
struct std::hash<ke::BodyId> {
    size_t operator()(const ke::BodyId& id) const noexcept { return std::hash<uint64_t>{}(id.Key()); }
};
template <>
struct std::hash<ke::ColliderId> {
    size_t operator()(const ke::ColliderId& id) const noexcept { return std::hash<uint64_t>{}(id.Key()); }
};
