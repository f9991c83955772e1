/*
 * Queues pointer events as they are fed and turns them into per-frame state when OnInput runs.
 * Feed stores an event and tells the listeners at once; FeedTouch reduces touches to one finger
 * acting as button 0. OnInput then replays the queue in order. A button 0 press picks the object
 * under the pointer and keeps it in pressed_, so the release goes to that object wherever the
 * pointer is by then.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

namespace ke {
namespace {

// A stalled frame loop must not grow the queue without end.
constexpr size_t kMaxPendingEvents = 1024;

void Send(GameObject* go, bool down) {
    for (Component* c : go->Components()) {
        // Checked anew for each component, since an earlier handler may have destroyed or disabled
        // this one or the whole object.
        if (c->IsDestroyed() || !c->isActiveAndEnabled() || go->IsDestroyed()) continue;
        if (down) c->OnMouseDown();
        else c->OnMouseUp();
    }
}

}  // namespace

InputSystem& InputSystem::Current() { return Engine::Current().GetSystem<InputSystem>(); }

InputSystem* InputSystem::Find() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->FindSystem<InputSystem>() : nullptr;
}

void InputSystem::AddPointerListener(std::function<void(const PointerEvent&)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void InputSystem::Feed(const PointerEvent& e) {
    const bool button = e.type == PointerEventType::Down || e.type == PointerEventType::Up;
    if (button && !Valid(e.button)) return;
    // The oldest event gives way: with 1024 waiting, the first is erased and the count stays 1024.
    // Listeners have already heard the erased one.
    if (pending_.size() >= kMaxPendingEvents) pending_.erase(pending_.begin());
    pending_.push_back(e);
    latestFed_ = e.position;
    // A listener may feed in turn; walk a copy.
    auto listeners = listeners_;
    for (auto& l : listeners) l(e);
}

void InputSystem::FeedTouch(TouchPhase phase, int64_t finger, Vec2 screen) {
    switch (phase) {
        case TouchPhase::Down:
            // While one finger is down, further fingers are ignored; their moves and lifts fail
            // the comparisons below.
            if (finger_) return;
            finger_ = finger;
            Feed({PointerEventType::Down, 0, screen, 0});
            break;
        case TouchPhase::Move:
            if (finger_ == finger) Feed({PointerEventType::Move, 0, screen, 0});
            break;
        case TouchPhase::Up:
            if (finger_ != finger) return;
            finger_.reset();
            Feed({PointerEventType::Up, 0, screen, 0});
            break;
    }
}

void InputSystem::Press(Vec2 screen) {
    if (IsPointerOverUI()) return;
    Collider2D* hit = Input::PickCollider(screen);
    if (!hit) return;
    GameObject* go = hit->gameObject();
    pressed_ = go;
    Send(go, true);
}

void InputSystem::Release() {
    GameObject* go = pressed_.Get();
    // Cleared before the callbacks, so PressedObject() is already null inside OnMouseUp.
    pressed_ = nullptr;
    if (go && go->activeInHierarchy()) Send(go, false);
}

void InputSystem::OnInput() {
    down_.fill(false);
    up_.fill(false);
    scroll_ = 0;
    std::vector<PointerEvent> events;
    // Events fed by a handler during the loop land in the emptied queue and wait for the next
    // OnInput.
    events.swap(pending_);
    for (const PointerEvent& e : events) {
        position_ = e.position;
        hasPointer_ = true;
        switch (e.type) {
            case PointerEventType::Move: break;
            case PointerEventType::Down:
                down_[Index(e.button)] = true;
                held_[Index(e.button)] = true;
                if (e.button == 0) Press(e.position);
                break;
            case PointerEventType::Up:
                up_[Index(e.button)] = true;
                held_[Index(e.button)] = false;
                if (e.button == 0) Release();
                break;
            case PointerEventType::Scroll: scroll_ += e.scroll; break;
        }
    }
}

void InputSystem::OnHeldFrame(float) {
    pending_.clear();
    down_.fill(false);
    up_.fill(false);
    scroll_ = 0;
}

}  // namespace ke
