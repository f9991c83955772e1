#pragma once
// Where an object falls in the frame's drawing order, for whoever must judge
// which of two objects shows in front (a press lands on the front one).
#include <compare>

namespace ke {

class GameObject;

// Compares as the frame draws: sorting layer (back first), then order in
// layer. Larger is drawn later, so in front.
struct DrawOrder {
    int layer = 0;
    int order = 0;
    auto operator<=>(const DrawOrder&) const = default;
};

// The order of the first renderer on the object or below it, else of the
// first below its parent (a collider's art often hangs beside it); the
// default layer at order 0 when there is none.
DrawOrder DrawOrderOf(const GameObject* go);

}  // namespace ke
