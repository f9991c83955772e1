#pragma once
// Base of the colliders. A collider belongs to the nearest Rigidbody2D on its
// object or above it; without one it sits on a static body of its own that
// follows the object's transform. Its physics layer is its object's layer
// (a layer change takes effect at once). Its shape is given in the object's
// local space and scaled with the object.
//
// Template fields shared by every collider: "isTrigger" (bool) and
// "layerOverrides": {"includeLayers", "excludeLayers", "forceSendLayers",
// "forceReceiveLayers", "contactCaptureLayers", "callbackLayers"}, each a
// layer mask as a number or a list of layer names (missing keys keep their
// defaults: include/exclude none, the others all layers).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsLayers.h"

namespace ke {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // Per-collider changes to what the collision matrix decides.
    LayerMask includeLayers() const { return overrides_.includeLayers; }
    LayerMask excludeLayers() const { return overrides_.excludeLayers; }
    LayerMask forceSendLayers() const { return overrides_.forceSendLayers; }
    LayerMask forceReceiveLayers() const { return overrides_.forceReceiveLayers; }
    LayerMask contactCaptureLayers() const { return overrides_.contactCaptureLayers; }
    LayerMask callbackLayers() const { return overrides_.callbackLayers; }
    void SetIncludeLayers(LayerMask m);
    void SetExcludeLayers(LayerMask m);
    void SetForceSendLayers(LayerMask m);
    void SetForceReceiveLayers(LayerMask m);
    void SetContactCaptureLayers(LayerMask m);
    void SetCallbackLayers(LayerMask m);
    const LayerOverrides& layerOverrides() const { return overrides_; }
    void SetLayerOverrides(const LayerOverrides& overrides);

    Rigidbody2D* attachedRigidbody() const;
    // World-space bounds of the collider's shape (empty while not in the world).
    Rect bounds() const;
    // Exact against the shape, holes included.
    bool OverlapPoint(Vec2 worldPoint) const;
    bool OverlapCircle(Vec2 worldCenter, float radius) const;
    // Taking part in the physics world now.
    bool InWorld() const;

    static void Reflect(TypeBuilder<Collider2D>& t) { ReflectCollider(t); }

    struct Handle;
    Handle* handle() const { return handle_; }

protected:
    template <class T>
    static void ReflectCollider(TypeBuilder<T>& t) {
        t.Field("isTrigger", &Collider2D::isTrigger_).Field("layerOverrides", &Collider2D::overrides_);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Rebuilds the shape on the world (after a shape change).
    void MarkShapeDirty();

    bool isTrigger_ = false;
    LayerOverrides overrides_{};

private:
    friend class PhysicsSystem;
    Handle* handle_ = nullptr;
};

// What collision callbacks receive.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this component's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    GameObject* gameObject() const;       // the other collider's object
};

// Layer masks in templates: a number, or a list of layer names.
template <>
struct FieldIO<LayerOverrides> {
    static void Read(const Json& j, LayerOverrides& v, ReadContext& ctx);
    static Json Write(const LayerOverrides& v, WriteContext& ctx);
};

}  // namespace ke
