/*
 * Keeps the solver's world in step with the scene's Rigidbody2D and Collider2D components. Each
 * known component has a handle recording what the world was last given, and changes are found by
 * comparing against it. A fixed step lets new bodies join, pushes moved transforms and changed
 * fields into the world, steps it, writes the resulting poses back and then delivers contact
 * events. Transform change stamps tie the two directions together: write-back records the stamp it
 * caused, so the next step does not mistake it for a move made by the game.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PolygonCollider2D.h"

namespace ke {

bool ReadPhysicsProjectSettings(PhysicsProjectSettings& out);  // Physics2D.cpp

namespace {

// A kinematic body farther than this from its transform teleports instead of
// sweeping there in one step (a jump, not a move).
constexpr float kKinematicSweepLimit = 1.0f;

struct Pose2 {
    Vec2 position;
    float angle;  // radians
};

// Position in the plane and turn about z; the x axis's projection gives the
// turn even under tilts about x or y.
Pose2 PoseOf(const Transform* t) {
    // Example: a turn of 90 degrees about z sends the x axis to (0, 1, 0), and atan2(1, 0) gives
    // pi/2. When the axis points straight along z it has no projection, and the turn counts as 0.
    Vec3 p = t->position();
    Vec3 ax = t->rotation() * Vec3{1, 0, 0};
    float angle = (ax.x == 0 && ax.y == 0) ? 0.0f : std::atan2(ax.y, ax.x);
    return {p.xy(), angle};
}

Vec2 Rotate(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The object's local plane as seen from a body at `body`.
Affine2D RelativeAffine(const Transform* object, Pose2 body) {
    // Elements 0-1, 4-5 and 12-13 are the x and y parts of the object's x axis, y axis and origin.
    // Turning them by minus the body's angle puts them in its frame: for a body at (2, 0) turned
    // 90 degrees and an object at (2, 1), the offset (0, 1) becomes (1, 0). Scale stays in ex and
    // ey, since a body has only a position and an angle.
    const Mat4& m = object->LocalToWorld();
    Vec2 o{m.m[12], m.m[13]};
    Vec2 ex{m.m[0], m.m[1]};
    Vec2 ey{m.m[4], m.m[5]};
    Affine2D a;
    a.ex = Rotate(ex, -body.angle);
    a.ey = Rotate(ey, -body.angle);
    a.t = Rotate(o - body.position, -body.angle);
    return a;
}

BodyType ToWorld(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return BodyType::Kinematic;
        case RigidbodyType2D::Static: return BodyType::Static;
        case RigidbodyType2D::Dynamic: break;
    }
    return BodyType::Dynamic;
}

// Equal including NaN: a field the world refused (and keeps refusing) must
// not be handed to it again every step, nor a refused pose written back.
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Same(Vec2 a, Vec2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

// All three must hold: the component is enabled, its simulated flag is set and its object is
// active up the hierarchy. Both the change notices and the per-step check use this one rule.
bool BodyShouldBeEnabled(const Rigidbody2D* rb) {
    return rb->enabled() && rb->simulated && rb->gameObject()->activeInHierarchy();
}

PolygonWithHoles TransformShape(const PolygonWithHoles& s, const Affine2D& a) {
    PolygonWithHoles out;
    out.outline.reserve(s.outline.size());
    for (Vec2 p : s.outline) out.outline.push_back(a.Apply(p));
    out.holes.reserve(s.holes.size());
    for (const Path2D& h : s.holes) {
        Path2D& dst = out.holes.emplace_back();
        dst.reserve(h.size());
        for (Vec2 p : h) dst.push_back(a.Apply(p));
    }
    return out;
}

}  // namespace

// Compares the six numbers one by one with a tolerance, because an affine recomputed after a plain
// move differs by rounding. An exact test would rebuild shapes that have not changed.
bool Affine2D::Near(const Affine2D& o) const {
    constexpr float e = 1e-5f;
    auto near = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= e && std::fabs(a.y - b.y) <= e; };
    return near(ex, o.ex) && near(ey, o.ey) && near(t, o.t);
}

namespace {

// One copy for the whole process, made on first use with the engine's layer names. SetBuiltIn
// replaces it for later readers; a system that already exists keeps what it has applied.
PhysicsProjectSettings& BuiltInSettings() {
    static PhysicsProjectSettings settings = [] {
        PhysicsProjectSettings s;
        for (int i = 0; i < kLayerCount; ++i) s.layerNames[static_cast<size_t>(i)] = std::string(Layers::EngineLayerName(i));
        return s;
    }();
    return settings;
}

}  // namespace

PhysicsProjectSettings PhysicsProjectSettings::BuiltIn() { return BuiltInSettings(); }

void PhysicsProjectSettings::SetBuiltIn(PhysicsProjectSettings settings) { BuiltInSettings() = std::move(settings); }

// If reading fails, s still holds the built-in settings. The matrix and gravity are therefore set
// in either case, while layer names are only rewritten after a successful read.
PhysicsSystem::PhysicsSystem() {
    PhysicsProjectSettings s = PhysicsProjectSettings::BuiltIn();
    if (ReadPhysicsProjectSettings(s)) {
        for (int i = 0; i < kLayerCount; ++i) Layers::SetLayerName(i, s.layerNames[static_cast<size_t>(i)]);
    }
    world_.SetCollisionMatrix(s.matrix);
    world_.SetGravity(s.gravity);
}

// The handles die with these vectors, so a component still pointing at one has its pointer cleared
// first. Collider slots can be empty, hence the null test.
PhysicsSystem::~PhysicsSystem() {
    // Components outlive nothing here: the engine destroys its objects first.
    for (auto& b : bodies_)
        if (b && b->owner) b->owner->handle_ = nullptr;
    for (auto& c : colliders_)
        if (c && c->owner) c->owner->handle_ = nullptr;
}

PhysicsSystem& PhysicsSystem::Get() { return Engine::Current().GetSystem<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Find() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->FindSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::ApplySettings(const PhysicsProjectSettings& s) {
    for (int i = 0; i < kLayerCount; ++i) Layers::SetLayerName(i, s.layerNames[static_cast<size_t>(i)]);
    world_.SetCollisionMatrix(s.matrix);
    world_.SetGravity(s.gravity);
}

// ---- lookups ----

Collider2D::Handle* PhysicsSystem::HandleOf(uint64_t tag, ColliderId id) const {
    // Tags are slot + 1, so slot 0 has tag 1 and tag 0 means no collider. Slots are reused, so the
    // id must match as well; otherwise an old event could reach the collider that now sits in the
    // slot.
    if (tag == 0 || tag > colliders_.size()) return nullptr;
    Collider2D::Handle* h = colliders_[static_cast<size_t>(tag - 1)].get();
    return (h && h->id == id && !id.IsNull()) ? h : nullptr;
}

Collider2D* PhysicsSystem::ColliderOf(ColliderId id) const {
    // The id is checked before the tag is read from it, since callers may hold ids of colliders
    // that have since gone.
    if (!world_.IsValid(id)) return nullptr;
    Collider2D::Handle* h = HandleOf(world_.GetColliderTag(id), id);
    if (!h || h->owner->IsDestroyed()) return nullptr;
    return h->owner;
}

std::vector<Collider2D*> PhysicsSystem::Colliders() const {
    std::vector<Collider2D*> out;
    out.reserve(colliders_.size());
    for (const auto& h : colliders_)
        if (h && !h->id.IsNull() && !h->owner->IsDestroyed()) out.push_back(h->owner);
    return out;
}

ColliderId PhysicsSystem::ColliderIdOf(const Collider2D* c) const {
    return (c && c->handle_) ? c->handle_->id : ColliderId{};
}

// ---- bodies ----

Rigidbody2D::Handle* PhysicsSystem::EnsureBody(Rigidbody2D* rb) {
    // Safe to call repeatedly: a collider that wakes before its body may already have made the
    // handle.
    if (rb->handle_) return rb->handle_;
    auto owned = std::make_unique<Rigidbody2D::Handle>();
    Rigidbody2D::Handle* h = owned.get();
    h->owner = rb;
    h->index = bodies_.size();
    Transform* t = rb->transform();
    Pose2 pose = PoseOf(t);
    // Recording the stamp together with the pose tells FollowTransforms that the world already has
    // this transform, so it does nothing until the next change.
    h->stamp = t->ChangeStamp();
    h->stampValid = true;
    h->pose = pose.position;
    h->angle = pose.angle;
    h->type = ToWorld(rb->bodyType_);
    h->gravityScale = rb->gravityScale;
    h->linearDrag = rb->linearDrag;
    h->angularDrag = rb->angularDrag;
    h->freezeRotation = rb->freezeRotation;
    h->enabled = BodyShouldBeEnabled(rb);
    h->joining = true;
    ++joining_;
    BodyDesc d;
    d.type = h->type;
    d.position = pose.position;
    d.angle = pose.angle;
    d.gravityScale = h->gravityScale;
    d.linearDamping = h->linearDrag;
    d.angularDamping = h->angularDrag;
    d.fixedRotation = h->freezeRotation;
    // The body starts outside the simulation whatever the component asks for. The wish is kept in
    // h->enabled, and JoinNewBodies acts on it later.
    d.enabled = false;
    h->body = world_.CreateBody(d);
    rb->handle_ = h;
    bodies_.push_back(std::move(owned));
    return h;
}

void PhysicsSystem::BodyAwake(Rigidbody2D* rb) {
    // With as many free slots as slots there are no collider handles at all, and the search
    // through the children can be skipped.
    Rigidbody2D::Handle* h = EnsureBody(rb);
    // Colliders below that woke before this body sat on another one.
    if (colliders_.size() == freeColliderSlots_.size()) return;
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
        Collider2D::Handle* ch = c->handle_;
        // The nearest body up the hierarchy owns a collider, so one below a deeper Rigidbody2D is
        // left alone. The rest move here from a body higher up or from a static body of their own.
        if (ch && ch->rb != h && c->GetComponentInParent<Rigidbody2D>() == rb) Rebind(*ch);
    }
}

void PhysicsSystem::BodyStateChanged(Rigidbody2D* rb) {
    Rigidbody2D::Handle* h = rb->handle_;
    if (!h) return;
    SetBodyEnabled(*h, BodyShouldBeEnabled(rb));
}

void PhysicsSystem::SetBodyEnabled(Rigidbody2D::Handle& b, bool enabled) {
    if (enabled == b.enabled) return;
    b.enabled = enabled;
    // A body still waiting to join only has its wish recorded, because JoinNewBodies reads the
    // flag when it lets the body in.
    if (b.joining) return;
    if (enabled) {
        // An invalid stamp also makes the next FollowTransforms place the body directly instead of
        // sweeping a kinematic one from its old position.
        b.stampValid = false;  // the transform may have moved meanwhile
        // Colliders switched while the body was out keep their state until now.
        for (Collider2D::Handle* c : b.colliders)
            if (!c->id.IsNull()) world_.SetColliderEnabled(c->id, c->owner->isActiveAndEnabled());
    }
    world_.SetBodyEnabled(b.body, enabled);
}

void PhysicsSystem::JoinNewBodies() {
    // joining_ counts waiting bodies of both kinds, those of Rigidbody2D and the static ones made
    // for lone colliders. Most calls can thus return without walking either list.
    if (joining_ == 0) return;
    joining_ = 0;
    for (auto& owned : bodies_) {
        Rigidbody2D::Handle& b = *owned;
        if (!b.joining) continue;
        b.joining = false;
        if (!b.enabled) continue;
        // Collider states are brought up to date before the body enters, because ColliderDisabled
        // leaves them alone while a body is waiting.
        for (Collider2D::Handle* c : b.colliders)
            if (!c->id.IsNull()) world_.SetColliderEnabled(c->id, c->owner->isActiveAndEnabled());
        world_.SetBodyEnabled(b.body, true);
    }
    for (auto& owned : colliders_) {
        if (!owned || !owned->ownBodyJoining) continue;
        owned->ownBodyJoining = false;
        world_.SetBodyEnabled(owned->ownBody, true);
    }
}

void PhysicsSystem::BodyTypeChanged(Rigidbody2D* rb) {
    Rigidbody2D::Handle* h = rb->handle_;
    if (!h) return;
    BodyType t = ToWorld(rb->bodyType_);
    if (t == h->type) return;
    h->type = t;
    // Ends a sweep in progress; WriteBack skips driven bodies and would otherwise pass over this
    // one after the change.
    h->driven = false;
    world_.SetBodyType(h->body, t);
}

void PhysicsSystem::BodyDestroyed(Rigidbody2D* rb) {
    Rigidbody2D::Handle* h = rb->handle_;
    if (!h) return;
    // The list is taken out first, because the handle is freed further down while its colliders
    // still have to be rehomed.
    std::vector<Collider2D::Handle*> held = std::move(h->colliders);
    for (Collider2D::Handle* c : held) {
        c->rb = nullptr;
        c->id = {};  // freed with the body
    }
    if (h->joining) --joining_;
    world_.DestroyBody(h->body);
    rb->handle_ = nullptr;
    size_t i = h->index;
    // Fills the gap with the last body so removal needs no shifting. With three bodies and index 0
    // destroyed, body 2 moves to place 0 and its index must follow, or its own removal would hit
    // the wrong entry.
    if (i + 1 != bodies_.size()) {
        std::swap(bodies_[i], bodies_.back());
        bodies_[i]->index = i;
    }
    bodies_.pop_back();
    // Colliders that stay move to the next body up, or to bodies of their own.
    for (Collider2D::Handle* c : held)
        if (!c->owner->IsDestroyed()) CreateCollider(*c);
}

// These component fields are compared at each step rather than announced by a call. The handle
// takes the new value whether or not the world accepts it, so a refused value is handed over once
// and not at every step.
void PhysicsSystem::ApplyBodyFields(Rigidbody2D::Handle& b) {
    Rigidbody2D* rb = b.owner;
    if (!Same(rb->gravityScale, b.gravityScale)) {
        b.gravityScale = rb->gravityScale;
        world_.SetGravityScale(b.body, b.gravityScale);
    }
    if (!Same(rb->linearDrag, b.linearDrag) || !Same(rb->angularDrag, b.angularDrag)) {
        b.linearDrag = rb->linearDrag;
        b.angularDrag = rb->angularDrag;
        world_.SetDamping(b.body, b.linearDrag, b.angularDrag);
    }
    if (rb->freezeRotation != b.freezeRotation) {
        b.freezeRotation = rb->freezeRotation;
        world_.SetFixedRotation(b.body, b.freezeRotation);
    }
    SetBodyEnabled(b, BodyShouldBeEnabled(rb));
}

// ---- colliders ----

void PhysicsSystem::CreateCollider(Collider2D::Handle& h) {
    // An empty polygon returns before anything is attached, leaving a handle with a null id. A
    // later shape change or enabling comes back here and tries again.
    Collider2D* c = h.owner;
    // A polygon added in code has no shape until it is given one.
    if (auto* poly = dynamic_cast<PolygonCollider2D*>(c); poly && poly->CollisionShape().outline.empty()) return;
    Transform* t = c->transform();
    Rigidbody2D* rb = c->GetComponentInParent<Rigidbody2D>();
    BodyId body;
    Pose2 bodyPose;
    if (rb) {
        Rigidbody2D::Handle* bh = EnsureBody(rb);
        h.rb = bh;
        bh->colliders.push_back(&h);
        body = bh->body;
        // The body's own pose, not its transform's: they differ only between
        // a game move and the next step, and the shape must fit the body.
        bodyPose = {world_.GetPosition(body), world_.GetAngle(body)};
    } else {
        // Without a Rigidbody2D above it, the collider gets a static body at its own pose. That
        // body waits like the others and enters with JoinNewBodies.
        bodyPose = PoseOf(t);
        BodyDesc d;
        d.type = BodyType::Static;
        d.position = bodyPose.position;
        d.angle = bodyPose.angle;
        d.enabled = false;
        h.ownBody = world_.CreateBody(d);
        h.ownBodyJoining = true;
        ++joining_;
        body = h.ownBody;
    }
    // Depends on the body pose chosen above; FollowTransforms later compares against this value to
    // decide whether the shape must be rebuilt.
    h.toBody = RelativeAffine(t, bodyPose);
    h.stamp = t->ChangeStamp();
    h.stampValid = true;

    ColliderDesc d;
    d.trigger = c->isTrigger_;
    d.layer = c->gameObject()->layer();
    d.overrides = c->overrides_;
    d.enabled = c->isActiveAndEnabled();
    d.tag = static_cast<uint64_t>(h.slot) + 1;
    if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 on an
        // object scaled 2 by 3 gives 1.5. The lengths of ex and ey are the scales, unaffected by
        // rotation.
        float sx = h.toBody.ex.Length(), sy = h.toBody.ey.Length();
        h.id = world_.AddCircle(body, h.toBody.Apply(circle->offset()), circle->radius() * std::max(sx, sy), d);
    } else if (auto* poly = dynamic_cast<PolygonCollider2D*>(c)) {
        h.id = world_.AddPolygon(body, TransformShape(poly->CollisionShape(), h.toBody), d);
    } else {
        Log::Error("Collider on '{}' has a shape the physics world does not know", c->name());
    }
}

// Each part is skipped when there is nothing to undo, so handles that never got a shape pass
// through. The handle keeps its slot, and with it its tag, for a later CreateCollider.
void PhysicsSystem::RemoveFromWorld(Collider2D::Handle& h) {
    if (h.rb) {
        auto& list = h.rb->colliders;
        list.erase(std::remove(list.begin(), list.end(), &h), list.end());
        h.rb = nullptr;
    }
    if (!h.id.IsNull()) world_.DestroyCollider(h.id);
    h.id = {};
    if (!h.ownBody.IsNull()) world_.DestroyBody(h.ownBody);
    h.ownBody = {};
    // Keeps the count equal to the number of waiting bodies when one is removed before it joined.
    if (h.ownBodyJoining) --joining_;
    h.ownBodyJoining = false;
}

void PhysicsSystem::Rebind(Collider2D::Handle& h) {
    // Removal has to come first: CreateCollider adds the handle to a body's list, or makes a new
    // static body, without looking for an earlier one.
    RemoveFromWorld(h);
    CreateCollider(h);
}

void PhysicsSystem::ColliderEnabled(Collider2D* c) {
    // A known collider with a shape in the world is just switched on again, without building the
    // shape anew.
    if (Collider2D::Handle* h = c->handle_) {
        if (!h->id.IsNull()) world_.SetColliderEnabled(h->id, true);
        else CreateCollider(*h);
        return;
    }
    auto owned = std::make_unique<Collider2D::Handle>();
    Collider2D::Handle* h = owned.get();
    h->owner = c;
    // Freed slots are reused and the others never move, because the world's tags are derived from
    // slot numbers.
    if (!freeColliderSlots_.empty()) {
        h->slot = freeColliderSlots_.back();
        freeColliderSlots_.pop_back();
        colliders_[h->slot] = std::move(owned);
    } else {
        h->slot = static_cast<uint32_t>(colliders_.size());
        colliders_.push_back(std::move(owned));
    }
    c->handle_ = h;
    CreateCollider(*h);
}

// Where the switch is skipped, the world's flag stays out of date until the body enters;
// SetBodyEnabled and JoinNewBodies then set it from the component.
void PhysicsSystem::ColliderDisabled(Collider2D* c) {
    Collider2D::Handle* h = c->handle_;
    if (!h || h->id.IsNull()) return;
    // A body that leaves (or has not entered) takes its fixtures out with it;
    // tearing them down one by one would cost a mass update each.
    if (h->rb && (h->rb->joining || !BodyShouldBeEnabled(h->rb->owner))) return;
    world_.SetColliderEnabled(h->id, false);
}

void PhysicsSystem::ColliderDestroyed(Collider2D* c) {
    Collider2D::Handle* h = c->handle_;
    if (!h) return;
    RemoveFromWorld(*h);
    c->handle_ = nullptr;
    // The slot number is copied out because the reset on the next line frees the handle that holds
    // it.
    uint32_t slot = h->slot;
    colliders_[slot].reset();
    freeColliderSlots_.push_back(slot);
}

void PhysicsSystem::ColliderShapeChanged(Collider2D* c) {
    if (Collider2D::Handle* h = c->handle_) Rebind(*h);
}

void PhysicsSystem::ColliderSettingsChanged(Collider2D* c) {
    Collider2D::Handle* h = c->handle_;
    // With no shape in the world there is nothing to update; CreateCollider reads these settings
    // from the component when it makes one.
    if (!h || h->id.IsNull()) return;
    world_.SetTrigger(h->id, c->isTrigger_);
    world_.SetLayerOverrides(h->id, c->overrides_);
}

// Covers the colliders on this very object only, not those on its children.
void PhysicsSystem::OnObjectLayerChanged(GameObject* go) {
    for (int i = 0, n = go->ComponentCount(); i < n; ++i) {
        auto* c = dynamic_cast<Collider2D*>(go->ComponentAt(i));
        if (c && c->handle_ && !c->handle_->id.IsNull()) world_.SetLayer(c->handle_->id, go->layer());
    }
}

// ---- the step ----

void PhysicsSystem::FollowTransforms(float dt) {
    JoinNewBodies();
    for (auto& owned : bodies_) {
        Rigidbody2D::Handle& b = *owned;
        // Comes before the enabled test, as it may itself take the body out of the simulation or
        // put it back.
        ApplyBodyFields(b);
        if (!b.enabled) continue;
        Transform* t = b.owner->transform();
        if (b.stampValid && t->ChangeStamp() == b.stamp) {
            if (b.driven) {
                // Arrived last step; stays until the transform moves again.
                world_.SetLinearVelocity(b.body, {});
                world_.SetAngularVelocity(b.body, 0);
                b.driven = false;
            }
            continue;
        }
        Pose2 pose = PoseOf(t);
        // Must be read before stampValid is set again below. A body that has just returned counts
        // as fresh and is placed, not swept.
        bool fresh = !b.stampValid;
        b.stamp = t->ChangeStamp();
        b.stampValid = true;
        b.pose = pose.position;
        b.angle = pose.angle;
        // A kinematic body 0.5 m from its transform gets a velocity that takes it there during
        // this step, so it can push what lies between. At 1.5 m, or with dt 0, it is set down at
        // the target at once. Driven marks the sweep, so that WriteBack leaves the transform
        // alone.
        if (b.type == BodyType::Kinematic && !fresh && dt > 0 &&
            (pose.position - world_.GetPosition(b.body)).Length() <= kKinematicSweepLimit) {
            world_.MoveKinematic(b.body, pose.position, pose.angle, dt);
            b.driven = true;
        } else {
            world_.SetTransform(b.body, pose.position, pose.angle);
            b.driven = false;
        }
        // A new scale of the object changes its colliders' shapes.
        rescaled_.clear();
        for (Collider2D::Handle* c : b.colliders) {
            Transform* ct = c->owner->transform();
            // Colliders on child objects have transforms and stamps of their own and are left to
            // the second loop.
            if (ct != t) continue;
            c->stamp = b.stamp;
            c->stampValid = true;
            if (!RelativeAffine(ct, pose).Near(c->toBody)) rescaled_.push_back(c);
        }
        // Rebinding waits until the loop above is done, because it removes and adds entries in
        // b.colliders, the list being walked there.
        for (Collider2D::Handle* c : rescaled_) Rebind(*c);
    }
    // Child colliders of moving bodies, and colliders on bodies of their own.
    for (auto& owned : colliders_) {
        if (!owned || owned->id.IsNull()) continue;
        Collider2D::Handle& c = *owned;
        Transform* t = c.owner->transform();
        if (c.stampValid && t->ChangeStamp() == c.stamp) continue;
        if (c.rb) {
            if (c.rb->owner->transform() == t) continue;  // handled with its body
            Pose2 bodyPose{world_.GetPosition(c.rb->body), world_.GetAngle(c.rb->body)};
            Affine2D a = RelativeAffine(t, bodyPose);
            c.stamp = t->ChangeStamp();
            c.stampValid = true;
            if (!a.Near(c.toBody)) Rebind(c);
            continue;
        }
        Pose2 pose = PoseOf(t);
        // Measured against the object's own pose, so a plain move or turn leaves the affine
        // unchanged and only the static body has to be moved. A new scale shows up as a difference
        // and rebuilds the shape.
        Affine2D a = RelativeAffine(t, pose);
        c.stamp = t->ChangeStamp();
        c.stampValid = true;
        if (!a.Near(c.toBody)) Rebind(c);
        else world_.SetTransform(c.ownBody, pose.position, pose.angle);
    }
}

// With dt 0 the sweep condition cannot hold, so each moved body is placed directly.
void PhysicsSystem::SyncTransforms() { FollowTransforms(0); }

void PhysicsSystem::WriteBack() {
    for (auto& owned : bodies_) {
        Rigidbody2D::Handle& b = *owned;
        // Static bodies are not moved by the step, and a driven body's transform already holds the
        // target it is heading for.
        if (!b.enabled || b.type == BodyType::Static || b.driven) continue;
        Vec2 p = world_.GetPosition(b.body);
        float angle = world_.GetAngle(b.body);
        // A body that did not move leaves its transform untouched, which also keeps the change
        // stamp from rising for nothing. The comparison is exact, so even small movements are
        // written.
        if (Same(p, b.pose) && Same(angle, b.angle)) continue;
        Transform* t = b.owner->transform();
        // The world is flat, so the object's depth is kept from its transform.
        t->SetPosition({p.x, p.y, t->position().z});
        Quat q = t->rotation();
        // With no tilt about x or y the angle sets the rotation outright, so errors do not add up.
        // A tilted object is turned only by the difference, 0.2 when going from 0.5 to 0.7, which
        // keeps the tilt. This needs the old b.angle, so the handle is updated afterwards.
        if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) t->SetRotation(Quat::AngleAxis(angle * kRad2Deg, {0, 0, 1}));
        else t->SetRotation(Quat::AngleAxis((angle - b.angle) * kRad2Deg, {0, 0, 1}) * q);
        (void)t->LocalToWorld();  // clean now, so later moves of a parent raise the stamp
        b.pose = p;
        b.angle = angle;
        // Read after all writes above, so FollowTransforms finds the same stamp next step and does
        // not push the pose back. Colliders on the same object share the transform and need the
        // same stamp.
        b.stamp = t->ChangeStamp();
        for (Collider2D::Handle* c : b.colliders)
            if (c->owner->transform() == t) c->stamp = b.stamp;
    }
}

void PhysicsSystem::OnFixedStep(float dt) {
    FollowTransforms(dt);
    world_.Step(dt);
    // Poses are written before events go out, so handlers see transforms that match the finished
    // step.
    WriteBack();
    const std::vector<ContactEvent>& last = world_.LastEvents();
    if (last.empty()) return;
    // Dispatch works on a copy, since handlers can call back into the world and change what it
    // holds. The member vector keeps its memory from step to step.
    events_.assign(last.begin(), last.end());
    Dispatch(events_);
}

void PhysicsSystem::Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        // Looked up anew for each event, because a handler of an earlier event may have destroyed
        // either collider. Such events are dropped.
        Collider2D::Handle* self = HandleOf(e.selfTag, e.self);
        Collider2D::Handle* other = HandleOf(e.otherTag, e.other);
        if (!self || !other) continue;
        Collider2D* selfCollider = self->owner;
        Collider2D* otherCollider = other->owner;
        GameObject* go = selfCollider->gameObject();
        if (selfCollider->IsDestroyed() || go->IsDestroyed() || otherCollider->IsDestroyed()) continue;
        Collision2D collision;
        // Seen from the receiving object: collider is the one it met, and otherCollider is its
        // own.
        collision.collider = otherCollider;
        collision.otherCollider = selfCollider;
        collision.rigidbody = other->rb ? other->rb->owner : nullptr;
        // Handlers may destroy anything, handles included: only the
        // components' own memory (kept to the frame's end) is used below.
        std::vector<Component*> targets = go->Components();
        for (Component* c : targets) {
            // Checked again before each call, since the previous handler may have destroyed this
            // component or the whole object.
            if (c->IsDestroyed() || go->IsDestroyed()) continue;
            switch (e.type) {
                case ContactEventType::CollisionEnter: c->OnCollisionEnter2D(collision); break;
                case ContactEventType::CollisionExit: c->OnCollisionExit2D(collision); break;
                case ContactEventType::TriggerEnter: c->OnTriggerEnter2D(otherCollider); break;
                case ContactEventType::TriggerExit: c->OnTriggerExit2D(otherCollider); break;
            }
        }
    }
}

}  // namespace ke
