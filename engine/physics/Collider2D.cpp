/*
 * Connects a collider component to the physics system and reads and writes its layer overrides in
 * templates. The enable, disable and destroy hooks report to PhysicsSystem, and setters store the
 * new value first, then notify the system if the collider has a handle. Queries go through that
 * handle to the world, after bodies made this frame have been joined. Without a handle, setters
 * only change the fields and queries give an empty or false result.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsSystem.h"

namespace ke {

namespace {

// A null handle means physics does not hold this collider, so there is nothing to notify or query.
// Callers must check for null.
PhysicsSystem* SystemFor(const Collider2D* c) { return c->handle() ? PhysicsSystem::Find() : nullptr; }

// Queries see the bodies made this frame too.
PhysicsSystem* QuerySystemFor(const Collider2D* c) {
    PhysicsSystem* s = SystemFor(c);
    if (s) s->JoinNewBodies();
    return s;
}

}  // namespace

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again stops here and costs the physics system no update.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (PhysicsSystem* s = SystemFor(this)) s->ColliderSettingsChanged(this);
}

void Collider2D::SetLayerOverrides(const LayerOverrides& overrides) {
    if (overrides_ == overrides) return;
    overrides_ = overrides;
    if (PhysicsSystem* s = SystemFor(this)) s->ColliderSettingsChanged(this);
}

void Collider2D::SetIncludeLayers(LayerMask m) {
    // Each single-mask setter edits a copy and passes it on whole, so the comparison and the
    // notification stay in SetLayerOverrides. Writing overrides_ directly would make that
    // comparison find no change.
    LayerOverrides o = overrides_;
    o.includeLayers = m;
    SetLayerOverrides(o);
}
void Collider2D::SetExcludeLayers(LayerMask m) {
    LayerOverrides o = overrides_;
    o.excludeLayers = m;
    SetLayerOverrides(o);
}
void Collider2D::SetForceSendLayers(LayerMask m) {
    LayerOverrides o = overrides_;
    o.forceSendLayers = m;
    SetLayerOverrides(o);
}
void Collider2D::SetForceReceiveLayers(LayerMask m) {
    LayerOverrides o = overrides_;
    o.forceReceiveLayers = m;
    SetLayerOverrides(o);
}
void Collider2D::SetContactCaptureLayers(LayerMask m) {
    LayerOverrides o = overrides_;
    o.contactCaptureLayers = m;
    SetLayerOverrides(o);
}
void Collider2D::SetCallbackLayers(LayerMask m) {
    LayerOverrides o = overrides_;
    o.callbackLayers = m;
    SetLayerOverrides(o);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // With a handle, the answer is the body physics has recorded, null for a collider without a
    // Rigidbody2D; before that, the hierarchy is searched.
    if (handle_) return handle_->rb ? handle_->rb->owner : nullptr;
    return GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::InWorld() const {
    PhysicsSystem* s = QuerySystemFor(this);
    // The order matters: s is non-null only when handle_ is, so the test of s must come before
    // handle_->id is read. Both the collider and its body must be enabled.
    return s && !IsDestroyed() && s->World().IsColliderEnabled(handle_->id) &&
           s->World().IsBodyEnabled(s->World().GetBody(handle_->id));
}

Rect Collider2D::bounds() const {
    PhysicsSystem* s = QuerySystemFor(this);
    return s ? s->World().GetBounds(handle_->id) : Rect{};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    PhysicsSystem* s = QuerySystemFor(this);
    // InWorld makes the same lookup and is false when it finds no system, so s is not dereferenced
    // when null.
    return InWorld() && s->World().ColliderContainsPoint(handle_->id, worldPoint);
}

bool Collider2D::OverlapCircle(Vec2 worldCenter, float radius) const {
    PhysicsSystem* s = QuerySystemFor(this);
    return InWorld() && s->World().ColliderOverlapsCircle(handle_->id, worldCenter, radius);
}

// Uses Get, not SystemFor: handle_ starts null, so SystemFor would return null and a new collider
// would never be registered.
void Collider2D::OnEnable() { PhysicsSystem::Get().ColliderEnabled(this); }

void Collider2D::OnDisable() {
    if (PhysicsSystem* s = SystemFor(this)) s->ColliderDisabled(this);
}

void Collider2D::OnDestroy() {
    if (PhysicsSystem* s = SystemFor(this)) s->ColliderDestroyed(this);
}

void Collider2D::MarkShapeDirty() {
    if (PhysicsSystem* s = SystemFor(this)) s->ColliderShapeChanged(this);
}

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

// ---- layer overrides in templates ----

namespace {

struct MaskKey {
    const char* name;
    // A pointer to member lets Read and Write share one table, so a new mask needs only one more
    // row there.
    LayerMask LayerOverrides::*member;
};
constexpr MaskKey kMaskKeys[] = {
    {"includeLayers", &LayerOverrides::includeLayers},
    {"excludeLayers", &LayerOverrides::excludeLayers},
    {"forceSendLayers", &LayerOverrides::forceSendLayers},
    {"forceReceiveLayers", &LayerOverrides::forceReceiveLayers},
    {"contactCaptureLayers", &LayerOverrides::contactCaptureLayers},
    {"callbackLayers", &LayerOverrides::callbackLayers},
};

bool ReadMask(const Json& j, LayerMask& out, ReadContext& ctx) {
    if (j.is_number_integer()) {
        // The number is taken as raw mask bits: 5 sets bits 0 and 2.
        out = static_cast<LayerMask>(j.get<long long>());
        return true;
    }
    if (j.is_array()) {
        // Collected locally so a bad name leaves out unchanged. Repeated names do no harm, and an
        // empty list gives kNoLayers.
        LayerMask m = kNoLayers;
        for (const Json& n : j) {
            if (!n.is_string()) {
                ctx.Fail("expected layer names, found " + detail::JsonKind(n));
                return false;
            }
            int layer = Layers::NameToLayer(n.get<std::string>());
            if (layer < 0) {
                ctx.Fail(fmt::format("'{}' is not a physics layer", n.get<std::string>()));
                return false;
            }
            m |= LayerBit(layer);
        }
        out = m;
        return true;
    }
    ctx.Fail("expected a layer mask (a number or a list of layer names), found " + detail::JsonKind(j));
    return false;
}

}  // namespace

void FieldIO<LayerOverrides>::Read(const Json& j, LayerOverrides& v, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Fail("expected an object of layer masks, found " + detail::JsonKind(j));
        return;
    }
    // Starts from the current value, so absent keys keep their masks. v is assigned only after
    // every key has been read, so a failure halfway changes nothing.
    LayerOverrides out = v;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const MaskKey* key = nullptr;
        for (const MaskKey& k : kMaskKeys)
            if (it.key() == k.name) key = &k;
        if (!key) {
            ctx.Fail(fmt::format("'{}' is not a layer override", it.key()));
            return;
        }
        if (!ReadMask(it.value(), out.*(key->member), ctx)) return;
    }
    v = out;
}

Json FieldIO<LayerOverrides>::Write(const LayerOverrides& v, WriteContext&) {
    Json j = Json::object();
    // Masks are written as numbers, not layer names; ReadMask accepts both forms.
    for (const MaskKey& k : kMaskKeys) j[k.name] = v.*(k.member);
    return j;
}

}  // namespace ke
