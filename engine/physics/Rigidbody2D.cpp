/*
 * Passes a component's body settings, motion calls and life-cycle changes on to the physics
 * system. Awake registers the component there, and later calls reach its body through handle_.
 * Without a system or a handle, setters other than SetBodyType do nothing, and getters return
 * zero, false or the transform's pose. Angles are degrees here and radians in the physics world,
 * so they are converted on the way through.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsSystem.h"

namespace ke {

KE_REGISTER_COMPONENT(Rigidbody2D);

std::string_view ToString(RigidbodyType2D v) {
    switch (v) {
        case RigidbodyType2D::Dynamic: return "Dynamic";
        case RigidbodyType2D::Kinematic: return "Kinematic";
        case RigidbodyType2D::Static: return "Static";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "Dynamic";
}

bool TryParse(std::string_view name, RigidbodyType2D& out) {
    // Compares with ToString's own names, so both directions agree; case matters. A new type must
    // be added to this list too. On failure `out` keeps its value.
    for (RigidbodyType2D v : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static})
        if (ToString(v) == name) {
            out = v;
            return true;
        }
    return false;
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    // Bound to the member itself, so loading a type this way does not go through SetBodyType and
    // its notice.
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("simulated", &Rigidbody2D::simulated);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    // Stored before the notice, so the system finds the new type when it looks. Without a handle
    // the value is just kept.
    bodyType_ = type;
    if (handle_)
        if (PhysicsSystem* s = PhysicsSystem::Find()) s->BodyTypeChanged(this);
}

Vec2 Rigidbody2D::velocity() const {
    PhysicsSystem* s = PhysicsSystem::Find();
    return (s && handle_) ? s->World().GetLinearVelocity(handle_->body) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (PhysicsSystem* s = PhysicsSystem::Find(); s && handle_) s->World().SetLinearVelocity(handle_->body, v);
}

float Rigidbody2D::angularVelocity() const {
    PhysicsSystem* s = PhysicsSystem::Find();
    return (s && handle_) ? s->World().GetAngularVelocity(handle_->body) * kRad2Deg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // For example, 180 degrees per second is passed on as about 3.14 radians per second.
    if (PhysicsSystem* s = PhysicsSystem::Find(); s && handle_)
        s->World().SetAngularVelocity(handle_->body, degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (PhysicsSystem* s = PhysicsSystem::Find(); s && handle_) s->World().ApplyForce(handle_->body, force);
}

void Rigidbody2D::WakeUp() {
    if (PhysicsSystem* s = PhysicsSystem::Find(); s && handle_) s->World().SetAwake(handle_->body, true);
}

bool Rigidbody2D::IsAwake() const {
    PhysicsSystem* s = PhysicsSystem::Find();
    return s && handle_ && s->World().IsAwake(handle_->body);
}

float Rigidbody2D::mass() const {
    PhysicsSystem* s = PhysicsSystem::Find();
    return (s && handle_) ? s->World().GetMass(handle_->body) : 0.0f;
}

Vec2 Rigidbody2D::position() const {
    PhysicsSystem* s = PhysicsSystem::Find();
    // The body's pose wins over the transform's, so the two can differ after game code moves the
    // object, until the next step.
    return (s && handle_) ? s->World().GetPosition(handle_->body) : transform()->position().xy();
}

float Rigidbody2D::rotation() const {
    PhysicsSystem* s = PhysicsSystem::Find();
    // Only the body's angle needs converting; the transform already gives degrees.
    return (s && handle_) ? s->World().GetAngle(handle_->body) * kRad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::Awake() { PhysicsSystem::Get().BodyAwake(this); }

void Rigidbody2D::OnEnable() {
    // Enabling and disabling send the same notice, which does not say which way the state changed.
    if (PhysicsSystem* s = PhysicsSystem::Find()) s->BodyStateChanged(this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Find()) s->BodyStateChanged(this);
}

void Rigidbody2D::OnDestroy() {
    // The system may already be gone at this point, in which case no notice is sent.
    if (PhysicsSystem* s = PhysicsSystem::Find()) s->BodyDestroyed(this);
}

}  // namespace ke
