#pragma once
// A body of the physics world that moves its object. Dynamic bodies write
// their position (x, y; z is kept) and z rotation back to the transform after
// each step; static and kinematic ones follow their transform before it
// (kinematic ones by velocity, so what they push is carried along). A
// transform moved by game code teleports a dynamic body at the next step.
// The type may change at any time; a change asked for while the world steps
// is applied right after it. A deactivated object, a disabled component or
// `simulated` false takes the body out of the world.
//
// Template fields: "bodyType" ("Dynamic" | "Kinematic" | "Static"),
// "gravityScale", "linearDrag", "angularDrag", "freezeRotation", "simulated".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace ke {

enum class RigidbodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };
std::string_view ToString(RigidbodyType2D v);
bool TryParse(std::string_view name, RigidbodyType2D& out);

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    // Read by the physics system before every step.
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;

    // World units per second; degrees per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // At the centre of mass, for the next step.
    void AddForce(Vec2 force);
    void WakeUp();
    bool IsAwake() const;
    float mass() const;
    // The body's pose in the world (what the last step left).
    Vec2 position() const;
    float rotation() const;  // degrees

    static void Reflect(TypeBuilder<Rigidbody2D>& t);

    // Internal to the physics system.
    struct Handle;
    Handle* handle() const { return handle_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Handle* handle_ = nullptr;
};

}  // namespace ke
