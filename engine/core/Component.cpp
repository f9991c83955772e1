/*
 * Forwards a component's timers and routines to the current engine, passing the component as their
 * owner, and reads its transform and name from its game object. The component keeps no list of its
 * own here, so these calls need a current engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace ke {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

// The new value is stored before the engine refreshes, so isActiveAndEnabled already reflects it.
// A repeated value or a destroyed component causes no refresh.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed()) return;
    enabled_ = enabled;
    Engine::Current().RefreshLiveState(this);
}

bool Component::isActiveAndEnabled() const {
    return !IsDestroyed() && enabled_ && gameObject_->activeInHierarchy();
}

void Component::ScheduleInvoke(std::string name, std::function<void()> fn, float delay, float repeat) {
    Engine::Current().ScheduleInvoke(this, std::move(name), std::move(fn), delay, repeat);
}

void Component::CancelInvoke(std::string_view name) { Engine::Current().CancelInvoke(this, name); }
void Component::CancelInvoke() { Engine::Current().CancelAllInvokes(this); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Current().IsInvoking(this, name); }
bool Component::IsInvoking() const { return Engine::Current().IsInvoking(this, {}); }

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
// Only the handle is passed on; its owner is not compared with this component.
void Component::StopRoutine(RoutineHandle handle) { Engine::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

}  // namespace ke
