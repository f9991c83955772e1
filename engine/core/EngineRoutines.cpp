// Routines: coroutines owned by a component, resumed once a frame when their wait is over.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ke {

// Runs the routine up to its first suspension before returning. An invalid routine, or a missing,
// destroyed or inactive owner, gives an empty handle.
RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner || owner->IsDestroyed()) return {};
    if (!owner->gameObject_->activeInHierarchy()) {
        Log::Warn("A routine could not start because '{}' is inactive", owner->name());
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->owner = owner;
    task->ownerSlot = owner->slot_;
    task->ownerGeneration = owner->generation_;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineHandle h{task->id};
    // Stays valid if the routine starts others while it runs: the vector may reallocate, but the
    // task it points to does not move.
    RoutineTask* raw = task.get();
    routines_.push_back(std::move(task));
    ++owner->routineCount_;
    // While this is set, StopTask only marks the task and leaves the coroutine frame alone, since
    // destroying a frame that is executing is undefined. The call after the resume then frees it.
    raw->running = true;
    raw->leaf.resume();
    raw->running = false;
    if (raw->done || raw->stopped) StopTask(*raw);
    return h;
}

// May be called twice for one task: the owner's count drops only the first time, and the frame is
// destroyed once it is not running.
void Engine::StopTask(RoutineTask& t) {
    if (!t.stopped) {
        t.stopped = true;
        if (Component* c = static_cast<Component*>(Resolve(t.ownerSlot, t.ownerGeneration))) --c->routineCount_;
        else if (t.owner && t.owner->routineCount_ > 0 && !t.owner->IsDestroyed()) --t.owner->routineCount_;
    }
    if (!t.running && t.root) {
        t.root.destroy();
        t.root = {};
    }
}

void Engine::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto& t : routines_)
        if (t->id == h.id) {
            StopTask(*t);
            return;
        }
}

void Engine::StopRoutinesOf(const Component* owner) {
    if (owner->routineCount_ <= 0) return;
    for (auto& t : routines_)
        if (t->owner == owner && !t->stopped) StopTask(*t);
    const_cast<Component*>(owner)->routineCount_ = 0;
}

bool Engine::IsRoutineRunning(RoutineHandle h) const {
    for (auto& t : routines_)
        if (t->id == h.id) return !t->stopped && !t->done;
    return false;
}

void Engine::RunRoutines() {
    inRoutinePhase_ = true;
    // Routines started during this pass lie beyond n and are not resumed until the next one,
    // having already run their first part in StartRoutine.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *routines_[i];
        if (t.stopped || t.done) continue;
        auto* owner = static_cast<Component*>(Resolve(t.ownerSlot, t.ownerGeneration));
        if (!owner || !owner->gameObject_->activeInHierarchy()) {
            StopTask(t);
            continue;
        }
        // Timed waits also need a later frame than the one they began in. A wait of zero seconds
        // begun in frame 10 is not ready in frame 10 but is in frame 11.
        bool ready = false;
        switch (t.wait) {
            case RoutineWait::None: ready = true; break;
            case RoutineWait::Frame: ready = frameCount_ > t.waitFrame; break;
            case RoutineWait::ScaledTime: ready = frameCount_ > t.waitFrame && scaledTime_ + kClockEpsilon >= t.until; break;
            case RoutineWait::UnscaledTime: ready = frameCount_ > t.waitFrame && unscaledTime_ + kClockEpsilon >= t.until; break;
            case RoutineWait::Async: ready = !t.op || t.op->isDone; break;
        }
        if (!ready) continue;
        // Cleared before the resume, so that a new wait set while the routine runs is not
        // overwritten.
        t.wait = RoutineWait::None;
        t.op.reset();
        t.running = true;
        t.leaf.resume();
        t.running = false;
        if (t.done || t.stopped) StopTask(t);
    }
    // Finished tasks are removed only after the loop, which keeps its indices valid.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineTask>& t) { return t->stopped && !t->root; }),
                    routines_.end());
    inRoutinePhase_ = false;
}

}  // namespace ke
