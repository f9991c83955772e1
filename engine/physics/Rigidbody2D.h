#pragma once
// A body of the physics world that moves its object: dynamic bodies write
// their pose back to the transform after each step; kinematic and static
// ones follow their transform before it. The type may change at any time
// (applied outside the world step). A deactivated object disables its body.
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

    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    void WakeUp();
    bool IsAwake() const;
    float mass() const;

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
