/*
 * Gives the game static access to the pointer kept by the current engine's InputSystem. Reads
 * return zero, false or null when there is no engine, while feeds pass events on to that system.
 * Picking is worked out here: CollidersAt follows the pointer's ray from the main camera to each
 * collider's plane and sorts the hits front to back, and PickCollider takes the first.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"

namespace ke {
namespace {

// Reads work without an engine (they see a pointer at rest); feeds need one.
const InputSystem* Reader() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetSystem<InputSystem>() : nullptr;
}

}  // namespace

Vec3 Input::mousePosition() {
    const InputSystem* s = Reader();
    return {s ? s->Position() : Vec2{}, 0};
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = Reader();
    return s && s->ButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = Reader();
    return s && s->ButtonUp(button);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = Reader();
    return s && s->ButtonHeld(button);
}

float Input::mouseScrollDelta() {
    const InputSystem* s = Reader();
    return s ? s->ScrollDelta() : 0.0f;
}

void Input::FeedPointerMove(Vec2 screen) { InputSystem::Current().Feed({PointerEventType::Move, 0, screen, 0}); }

void Input::FeedPointerDown(int button, Vec2 screen) {
    if (InputSystem::Valid(button)) InputSystem::Current().Feed({PointerEventType::Down, button, screen, 0});
}

void Input::FeedPointerUp(int button, Vec2 screen) {
    if (InputSystem::Valid(button)) InputSystem::Current().Feed({PointerEventType::Up, button, screen, 0});
}

void Input::FeedScroll(float notches) {
    // Zero and non-finite amounts are dropped here, so they never enter the event queue.
    if (notches == 0 || !std::isfinite(notches)) return;
    InputSystem& s = InputSystem::Current();
    s.Feed({PointerEventType::Scroll, 0, s.LatestFedPosition(), notches});
}

void Input::FeedTouch(TouchPhase phase, int64_t finger, Vec2 screen) {
    InputSystem::Current().FeedTouch(phase, finger, screen);
}

std::vector<Collider2D*> Input::CollidersAt(Vec2 screen) {
    std::vector<Collider2D*> out;
    PhysicsSystem* physics = PhysicsSystem::Find();
    Camera* cam = Camera::main();
    if (!physics || !cam) return out;
    physics->JoinNewBodies();
    // The pointer's ray; each collider is met in the plane of its own z.
    float nearZ = cam->nearClipPlane;
    Vec3 p0 = cam->ScreenToWorldPoint({screen.x, screen.y, nearZ});
    // Two points one unit of depth apart give the ray. Its length does not matter, since the step
    // along it is divided by dir.z.
    Vec3 dir = cam->ScreenToWorldPoint({screen.x, screen.y, nearZ + 1.0f}) - p0;
    int ignored = Layers::NameToLayer("Ignore Raycast");

    struct Candidate {
        Collider2D* collider;
        DrawOrder order;
        float z;
        uint64_t serial;
    };
    std::vector<Candidate> hits;
    for (Collider2D* c : physics->Colliders()) {
        GameObject* go = c->gameObject();
        if (go->layer() == ignored || !c->isActiveAndEnabled()) continue;
        float z = c->transform()->position().z;
        Vec3 p = p0;
        // Finds where the ray reaches depth z: with p0.z = -10, dir.z = 1 and z = 5 it goes 15
        // times dir from p0. A ray that hardly changes in z would divide by nearly zero, so p0 is
        // used as it is.
        if (std::fabs(dir.z) > 1e-9f) p = p0 + dir * ((z - p0.z) / dir.z);
        if (!c->OverlapPoint(p.xy())) continue;
        hits.push_back({c, DrawOrderOf(go), z, go->CreationSerial()});
    }
    // Two colliders on one object tie on every key, and the stable sort then leaves them in the
    // order of Colliders().
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.z != b.z) return a.z < b.z;
        return a.serial > b.serial;
    });
    out.reserve(hits.size());
    for (const Candidate& h : hits) out.push_back(h.collider);
    return out;
}

Collider2D* Input::PickCollider(Vec2 screen) {
    std::vector<Collider2D*> all = CollidersAt(screen);
    return all.empty() ? nullptr : all.front();
}

GameObject* Input::PressedObject() {
    const InputSystem* s = Reader();
    return s ? s->PressedObject() : nullptr;
}

bool Input::IsPointerOverUI() {
    const InputSystem* s = Reader();
    return s && s->IsPointerOverUI();
}

}  // namespace ke
