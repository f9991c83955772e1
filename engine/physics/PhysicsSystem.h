#pragma once
// The engine's physics: one PhysicsWorld per engine, made on first use by a
// collider or a body, and the bookkeeping that ties components to it.
//
// Each fixed step: static and kinematic bodies (and colliders on bodies of
// their own) take their transforms' poses, skipping transforms whose change
// stamp is unchanged; the world steps; dynamic bodies write their poses back;
// then the step's contact events go to every component of the objects whose
// colliders asked for them (callbackLayers), once per pair of colliders,
// never to an object destroyed meanwhile. An exit whose other collider is
// gone by then is not delivered (there is nothing left to name).
//
// Bodies made during a frame enter the broad phase at the next step or query,
// not at once: setting up a scene may make hundreds of pieces and then switch
// whole layers off in the same frame, and the solver's move buffer makes every
// piece leaving before a step cost a scan of all that entered.
//
// An object's layer change reaches its colliders at once through the
// engine's layer hook, so a subtree relayered in one call (the layer
// override of a whole layer) is in effect by the next step and for queries.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace ke {

// What assets/config/Physics.json sets.
struct PhysicsProjectSettings {
    std::array<std::string, kLayerCount> layerNames;
    CollisionMatrix matrix;
    Vec2 gravity{0, PhysicsWorld::kDefaultGravityY};
    // The settings kept where the file is missing or broken, and the names
    // each engine starts with: the project's, registered at start-up with
    // SetBuiltIn; until then the engine's own (its named layers, every pair
    // of layers meeting, the default gravity). Process-wide: project settings
    // are the same for every engine, and each engine keeps a copy of its own.
    static PhysicsProjectSettings BuiltIn();
    static void SetBuiltIn(PhysicsProjectSettings settings);
};

class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current engine's system (made on first use) or null when none yet.
    static PhysicsSystem& Get();
    static PhysicsSystem* Find();

    PhysicsWorld& World() { return world_; }
    const PhysicsWorld& World() const { return world_; }
    void ApplySettings(const PhysicsProjectSettings& settings);

    // The component a world collider stands for, or null (destroyed or not ours).
    Collider2D* ColliderOf(ColliderId id) const;
    // Every collider in the world (no particular order).
    std::vector<Collider2D*> Colliders() const;
    // The world's handle of a component's collider (null while it has none).
    ColliderId ColliderIdOf(const Collider2D* c) const;
    int BodyComponentCount() const { return static_cast<int>(bodies_.size()); }
    // Poses of static and kinematic bodies from their transforms, now.
    void SyncTransforms();
    // Bodies made since the last step enter the broad phase (queries call it).
    void JoinNewBodies();

    // Calls from the components.
    void BodyAwake(Rigidbody2D* rb);
    void BodyStateChanged(Rigidbody2D* rb);  // enabled, active, simulated
    void BodyTypeChanged(Rigidbody2D* rb);
    void BodyDestroyed(Rigidbody2D* rb);
    void ColliderEnabled(Collider2D* c);
    void ColliderDisabled(Collider2D* c);
    void ColliderDestroyed(Collider2D* c);
    void ColliderShapeChanged(Collider2D* c);
    void ColliderSettingsChanged(Collider2D* c);  // trigger, overrides

    // EngineSystem.
    void OnFixedStep(float dt) override;
    void OnObjectLayerChanged(GameObject* go) override;

private:
    Rigidbody2D::Handle* EnsureBody(Rigidbody2D* rb);
    void CreateCollider(Collider2D::Handle& h);
    void RemoveFromWorld(Collider2D::Handle& h);
    void Rebind(Collider2D::Handle& h);
    void ApplyBodyFields(Rigidbody2D::Handle& b);
    void SetBodyEnabled(Rigidbody2D::Handle& b, bool enabled);
    void FollowTransforms(float dt);
    void WriteBack();
    void Dispatch(const std::vector<ContactEvent>& events);
    Collider2D::Handle* HandleOf(uint64_t tag, ColliderId id) const;

    PhysicsWorld world_;
    std::vector<std::unique_ptr<Rigidbody2D::Handle>> bodies_;
    std::vector<std::unique_ptr<Collider2D::Handle>> colliders_;  // slot = tag - 1; null when free
    std::vector<uint32_t> freeColliderSlots_;
    std::vector<ContactEvent> events_;
    std::vector<Collider2D::Handle*> rescaled_;
    int joining_ = 0;
};

}  // namespace ke
