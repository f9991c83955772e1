#pragma once
// The pointer as the game reads it, and presses on colliders.
//
// Positions are in the design space: 1080 x 1920 pixels, origin at the
// lower-left, y up. The app feeds pointer events as they arrive (from SDL,
// see SdlInput.h; tests call the Feed functions directly); they wait until
// the next Engine::Step, whose input phase takes them in order: a press and
// a release within one frame both count for that frame.
//
// In the same phase, before any Update, the left button's presses go to
// colliders: a press (unless the pointer is over UI) picks the front-most
// collider under the pointer and calls OnMouseDown on the enabled components
// of that collider's object only; the matching release calls OnMouseUp on
// the same object wherever the pointer is by then, if it still exists.
//
// Picking tests the pointer's ray against each collider in the plane of its
// own object's world z, so it also holds for a perspective camera. Front-most
// is decided by the pick-order provider when one is set (larger values are
// drawn later, so in front; the renderer knows the sorting layers), then by
// smaller world z, then by later creation of the object. Colliders in the
// "Ignore Raycast" layer are never picked.
//
// The hooks are process-wide and set once at start-up. Input cannot see the
// UI or the renderer (they build on it), so those modules fill them: the UI
// with its pointer-over-UI test, the renderer's owner with the draw order.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace ke {

class Collider2D;
class GameObject;

class Input {
public:
    static constexpr int kButtonCount = 3;  // 0 left, 1 right, 2 middle

    // State of the current frame (z of the position is 0).
    static Vec3 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);

    // Events for the next frame.
    static void FeedPointerMove(Vec2 screen);
    static void FeedPointerDown(int button, Vec2 screen);
    static void FeedPointerUp(int button, Vec2 screen);

    // Colliders under a screen point, front-most first; the first one.
    static std::vector<Collider2D*> CollidersAt(Vec2 screen);
    static Collider2D* PickCollider(Vec2 screen);
    // The object whose press waits for its release, or null.
    static GameObject* PressedObject();

    static void SetPickOrderProvider(std::function<int64_t(GameObject*)> provider);
    static void SetPointerOverUIHook(std::function<bool()> hook);
    // False without a hook.
    static bool IsPointerOverUI();

    // Forgets the pointer's state and pending events (a new engine does this).
    static void Reset();

private:
    friend class InputSystem;
    static void ProcessFrame();
};

}  // namespace ke
