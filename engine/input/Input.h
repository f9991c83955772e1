#pragma once
// The pointer as the game reads it, and presses on colliders.
//
// Positions are in the design space: 1080 x 1920 pixels, origin at the
// lower-left, y up. Pointer events are fed as they arrive (from SDL, see
// SdlInput.h, the only reader of the window's pointer; tests call the Feed
// functions directly); they wait until the next Engine::Step, whose input
// phase takes them in order: a press and a release within one frame both
// count for that frame. Each event is also handed at once to the pointer's
// listeners (the UI takes its presses, drags and wheel turns from here).
//
// Touches stand in for the left button: the first finger down is the
// pointer until it lifts, and other fingers meanwhile are ignored.
//
// In the same phase, before any Update, the left button's presses go to
// colliders: a press (unless the pointer is over UI) picks the front-most
// collider under the pointer and calls OnMouseDown on the enabled components
// of that collider's object only; the matching release calls OnMouseUp on
// the same object wherever the pointer is by then, if it still exists.
//
// Picking tests the pointer's ray against each collider in the plane of its
// own object's world z, so it also holds for a perspective camera. Front-most
// is decided by the draw order of the collider's art (DrawOrder.h: later
// drawn is in front), then by smaller world z, then by later creation of the
// object. Colliders in the "Ignore Raycast" layer are never picked.
//
// The state belongs to the current engine (InputSystem.h): a new engine
// starts with a fresh pointer. The UI installs the over-UI check.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace ke {

class Collider2D;
class GameObject;

enum class PointerEventType { Move, Down, Up, Scroll };

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    int button = 0;       // Down and Up
    Vec2 position{};      // design pixels, y up
    float scroll = 0;     // Scroll: wheel notches, positive away from the player
};

enum class TouchPhase { Down, Move, Up };

class Input {
public:
    static constexpr int kButtonCount = 3;  // 0 left, 1 right, 2 middle

    // State of the current frame (z of the position is 0).
    static Vec3 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Wheel notches turned this frame, positive away from the player.
    static float mouseScrollDelta();

    // Events for the next frame.
    static void FeedPointerMove(Vec2 screen);
    static void FeedPointerDown(int button, Vec2 screen);
    static void FeedPointerUp(int button, Vec2 screen);
    // At the pointer's latest position.
    static void FeedScroll(float notches);
    // A finger of a touch screen; only the one that stands for the pointer counts.
    static void FeedTouch(TouchPhase phase, int64_t finger, Vec2 screen);

    // Colliders under a screen point, front-most first; the first one.
    static std::vector<Collider2D*> CollidersAt(Vec2 screen);
    static Collider2D* PickCollider(Vec2 screen);
    // The object whose press waits for its release, or null.
    static GameObject* PressedObject();

    // A UI element is under the pointer (false before any pointer event, or
    // without a UI).
    static bool IsPointerOverUI();
};

}  // namespace ke
