#pragma once
// What the UI input system tells the components under the pointer. Each kind
// of event goes to the nearest object, from the one hit upwards, that has a
// component handling that kind (so a label on a button passes its press to
// the button, and a drag on a list row reaches the list).
#include "engine/core/Math.h"

namespace ke {

class GameObject;

struct PointerEventData {
    Vec2 position;       // canvas pixels, y up
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous frame of this press
    float scrollDelta = 0;  // wheel notches, positive away from the player
    // The object whose graphic the pointer is over; valid within the call only.
    GameObject* hitObject = nullptr;
    bool dragging = false;
    // A potential drag handler may turn this off to be dragged at once (sliders).
    bool useDragThreshold = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

// After a press on this handler: the release, wherever it happens, or the
// start of a drag that another handler takes.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Press and release both on this handler, with no drag taken by another.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

// At the press, before any drag: a chance to stop inertia or skip the threshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

// Every frame of a drag; drag handlers are found through this interface.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace ke
