#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

namespace ke {
namespace {

enum class PointerEventType { Move, Down, Up };

struct PointerEvent {
    PointerEventType type;
    int button;
    Vec2 position;
};

struct PointerState {
    std::vector<PointerEvent> pending;
    Vec2 position{};
    std::array<bool, Input::kButtonCount> held{};
    std::array<bool, Input::kButtonCount> down{};
    std::array<bool, Input::kButtonCount> up{};
    Ref<GameObject> pressed;
};

PointerState& State() {
    static PointerState s;
    return s;
}

std::function<int64_t(GameObject*)>& PickOrder() {
    static std::function<int64_t(GameObject*)> f;
    return f;
}

std::function<bool()>& OverUI() {
    static std::function<bool()> f;
    return f;
}

// The frame's state lives with the engine's input system; making it on first
// use is what resets the state for a new engine.
void EnsureSystem() {
    if (Engine* e = Engine::CurrentOrNull()) e->GetSystem<InputSystem>();
}

bool ValidButton(int button) { return button >= 0 && button < Input::kButtonCount; }

void Send(GameObject* go, bool down) {
    for (Component* c : go->Components()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled() || go->IsDestroyed()) continue;
        if (down) c->OnMouseDown();
        else c->OnMouseUp();
    }
}

void Press(Vec2 screen) {
    if (Input::IsPointerOverUI()) return;
    Collider2D* hit = Input::PickCollider(screen);
    if (!hit) return;
    GameObject* go = hit->gameObject();
    State().pressed = go;
    Send(go, true);
}

void Release() {
    GameObject* go = State().pressed.Get();
    State().pressed = nullptr;
    if (go && go->activeInHierarchy()) Send(go, false);
}

}  // namespace

void Input::Reset() {
    PointerState& s = State();
    s.pending.clear();
    s.position = {};
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.pressed = nullptr;
}

void Input::ProcessFrame() {
    PointerState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    std::vector<PointerEvent> events;
    events.swap(s.pending);
    for (const PointerEvent& e : events) {
        s.position = e.position;
        switch (e.type) {
            case PointerEventType::Move: break;
            case PointerEventType::Down:
                s.down[static_cast<size_t>(e.button)] = true;
                s.held[static_cast<size_t>(e.button)] = true;
                if (e.button == 0) Press(e.position);
                break;
            case PointerEventType::Up:
                s.up[static_cast<size_t>(e.button)] = true;
                s.held[static_cast<size_t>(e.button)] = false;
                if (e.button == 0) Release();
                break;
        }
    }
}

Vec3 Input::mousePosition() {
    EnsureSystem();
    return {State().position, 0};
}

bool Input::GetMouseButtonDown(int button) {
    EnsureSystem();
    return ValidButton(button) && State().down[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    EnsureSystem();
    return ValidButton(button) && State().up[static_cast<size_t>(button)];
}

bool Input::GetMouseButton(int button) {
    EnsureSystem();
    return ValidButton(button) && State().held[static_cast<size_t>(button)];
}

void Input::FeedPointerMove(Vec2 screen) {
    EnsureSystem();
    State().pending.push_back({PointerEventType::Move, 0, screen});
}

void Input::FeedPointerDown(int button, Vec2 screen) {
    if (!ValidButton(button)) return;
    EnsureSystem();
    State().pending.push_back({PointerEventType::Down, button, screen});
}

void Input::FeedPointerUp(int button, Vec2 screen) {
    if (!ValidButton(button)) return;
    EnsureSystem();
    State().pending.push_back({PointerEventType::Up, button, screen});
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
    Vec3 dir = cam->ScreenToWorldPoint({screen.x, screen.y, nearZ + 1.0f}) - p0;
    int ignored = Layers::NameToLayer("Ignore Raycast");

    struct Candidate {
        Collider2D* collider;
        int64_t order;
        float z;
        uint64_t serial;
    };
    std::vector<Candidate> hits;
    const auto& provider = PickOrder();
    for (Collider2D* c : physics->Colliders()) {
        GameObject* go = c->gameObject();
        if (go->layer() == ignored || !c->isActiveAndEnabled()) continue;
        float z = c->transform()->position().z;
        Vec3 p = p0;
        if (std::fabs(dir.z) > 1e-9f) p = p0 + dir * ((z - p0.z) / dir.z);
        if (!c->OverlapPoint(p.xy())) continue;
        hits.push_back({c, 0, z, go->CreationSerial()});
    }
    if (provider)
        for (Candidate& h : hits) h.order = provider(h.collider->gameObject());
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

GameObject* Input::PressedObject() { return State().pressed.Get(); }

void Input::SetPickOrderProvider(std::function<int64_t(GameObject*)> provider) { PickOrder() = std::move(provider); }

void Input::SetPointerOverUIHook(std::function<bool()> hook) { OverUI() = std::move(hook); }

bool Input::IsPointerOverUI() {
    const auto& hook = OverUI();
    return hook && hook();
}

}  // namespace ke
