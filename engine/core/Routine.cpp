/*
 * Moves control between nested routines and records on their shared RoutineTask what they wait
 * for. An awaited child takes over its parent's task and runs at once; when it ends, control goes
 * straight back to that parent. Only a routine without a parent marks the task done.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace ke {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The child has finished and must not be resumed again, so leaf has to name the parent
        // before the parent runs on.
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    h_.promise().task = task;
    h_.promise().continuation = parent;
    if (task) {
        task->leaf = h_;
        task->wait = RoutineWait::None;
    }
    return h_;
}

namespace detail {

void SetWaitFrame(RoutineTask* task) {
    task->wait = RoutineWait::Frame;
    Engine* e = Engine::CurrentOrNull();
    task->waitFrame = e ? e->FrameCount() : 0;
}

void SetWaitScaled(RoutineTask* task, double seconds) {
    Engine* e = Engine::CurrentOrNull();
    task->wait = RoutineWait::ScaledTime;
    task->until = (e ? e->ScaledTime() : 0.0) + seconds;
    task->waitFrame = e ? e->FrameCount() : 0;
}

void SetWaitUnscaled(RoutineTask* task, double seconds) {
    Engine* e = Engine::CurrentOrNull();
    task->wait = RoutineWait::UnscaledTime;
    task->until = (e ? e->UnscaledTime() : 0.0) + seconds;
    task->waitFrame = e ? e->FrameCount() : 0;
}

}  // namespace detail
}  // namespace ke
