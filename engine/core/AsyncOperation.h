#pragma once
// Result of an asynchronous engine operation (scene load or unload). It
// completes on a later frame; routines can co_await it.
#include <functional>
#include <memory>
#include <vector>

namespace ke {

struct AsyncOperationState {
    bool isDone = false;
    float progress = 0.0f;
    std::vector<std::function<void()>> onCompleted;
    void Complete() {
        if (isDone) return;
        isDone = true;
        progress = 1.0f;
        auto callbacks = std::move(onCompleted);
        onCompleted.clear();
        for (auto& c : callbacks)
            if (c) c();
    }
};

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<AsyncOperationState>()) {}
    bool isDone() const { return state_->isDone; }
    float progress() const { return state_->progress; }
    // Runs at completion (at once when already complete).
    void OnCompleted(std::function<void()> fn) const {
        if (state_->isDone) { if (fn) fn(); return; }
        state_->onCompleted.push_back(std::move(fn));
    }
    const std::shared_ptr<AsyncOperationState>& state() const { return state_; }

    static AsyncOperation Completed() {
        AsyncOperation op;
        op.state_->Complete();
        return op;
    }

private:
    std::shared_ptr<AsyncOperationState> state_;
};

}  // namespace ke
