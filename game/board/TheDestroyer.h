#pragma once
// The kill zone below the board: whatever falls into it is removed.
#include "engine/core/Registry.h"

namespace kelvorn {

class TheDestroyer : public ke::Component {
public:
    void TheDestroyerAction(ke::GameObject* object);

    void OnCollisionEnter2D(const ke::Collision2D& collision) override;
    void OnTriggerEnter2D(ke::Collider2D* other) override;
};

}  // namespace kelvorn
