#pragma once
// Frame-stepped routines as C++20 coroutines.
//
//   ke::Routine Splash::Run() {
//       co_await ke::WaitSeconds{0.1f};
//       ...
//   }
//   StartRoutine(Run());            // owned by this component
//   other->StartRoutine(Run());     // owned by other (stops with other)
//
// A routine runs at once up to its first wait. It stops when its owner is
// destroyed or inactive in the hierarchy. Keep each co_await a statement of
// its own (g++ 12 mishandles some temporaries across suspension), and write
// routines as member functions, not capturing lambdas.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace ke {

class Component;
struct RoutineTask;

enum class RoutineWait : uint8_t { None, Frame, ScaledTime, UnscaledTime, Async };

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (h_) { h_.destroy(); h_ = {}; }
    }
    Handle h_;
};

// Identifies a started routine, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct RoutineTask {
    uint64_t id = 0;
    Component* owner = nullptr;  // checked through ownerRef before every resume
    uint32_t ownerSerial = 0, ownerSlot = 0, ownerGeneration = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait = RoutineWait::None;
    int64_t waitFrame = 0;
    double until = 0;
    std::shared_ptr<AsyncOperationState> op;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

namespace detail {
void SetWaitFrame(RoutineTask* task);
void SetWaitScaled(RoutineTask* task, double seconds);
void SetWaitUnscaled(RoutineTask* task, double seconds);
}  // namespace detail

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().task->leaf = h;
        detail::SetWaitFrame(h.promise().task);
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of scaled game time.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().task->leaf = h;
        detail::SetWaitScaled(h.promise().task, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of unscaled time.
struct WaitSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().task->leaf = h;
        detail::SetWaitUnscaled(h.promise().task, seconds);
    }
    void await_resume() const noexcept {}
};

// co_await on an AsyncOperation waits until it is done.
struct AsyncAwaiter {
    std::shared_ptr<AsyncOperationState> op;
    bool await_ready() const noexcept { return op->isDone; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineWait::Async;
        t->op = op;
    }
    void await_resume() const noexcept {}
};
inline AsyncAwaiter operator co_await(const AsyncOperation& op) { return AsyncAwaiter{op.state()}; }

}  // namespace ke
