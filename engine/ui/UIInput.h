#pragma once
// How pointer input reaches the UI. engine/input reads the pointer (see
// Input.h) and hands each event to the UI as it is fed: the left button's
// presses and releases, moves and wheel turns become snapshots for the next
// UI input phase, which raycasts the canvases and sends presses, releases,
// clicks, drags and wheel turns to the UI components. The UI also installs
// the check that keeps presses on the world from what lies under the UI.
//
// Tests and tools may feed the UI alone, in canvas pixels (the screen space:
// origin at the lower-left, y up, 1080 x 1920):
//       button down  -> ke::UIInput::Press(p)
//       motion       -> ke::UIInput::Move(p)     (held or not)
//       button up    -> ke::UIInput::Release(p)
//       wheel        -> ke::UIInput::Scroll(p, notches)
//   or, once per frame before Step, ke::UIInput::Feed(state) with the
//   frame's pressed/released edges and the held flag. Feeds made during the
//   frame (from another system's input phase) are handled by the next UI
//   input phase when the UI's has already run, one frame later.
// ke::IsPointerOverUI() is true when a raycast-target graphic of an active
// object under a canvas lies under the latest position fed to the UI (it
// raycasts at the call).
#include "engine/core/Math.h"

namespace ke {

// One snapshot of the pointer.
struct UIPointer {
    Vec2 position;                   // canvas pixels, y up
    bool pressedThisFrame = false;   // went down since the previous snapshot
    bool releasedThisFrame = false;  // went up since the previous snapshot (after any press in it)
    bool held = false;               // is down after this snapshot
    float scrollDelta = 0;           // wheel notches, positive away from the player
};

namespace UIInput {

// Queues a snapshot for the next UI input phase of the current engine.
void Feed(const UIPointer& state);
void Press(Vec2 canvasPoint);
void Move(Vec2 canvasPoint);
void Release(Vec2 canvasPoint);
void Scroll(Vec2 canvasPoint, float notches);

// The latest state fed (queued or handled).
UIPointer Latest();

// Design pixels of the drawing layer (y down) to canvas pixels (y up) and back.
Vec2 DesignToCanvas(Vec2 design);
Vec2 CanvasToDesign(Vec2 canvas);

}  // namespace UIInput

// A raycast-target UI element is under the pointer's latest position.
bool IsPointerOverUI();
// The same at a canvas point.
bool IsPointerOverUI(Vec2 canvasPoint);

}  // namespace ke
