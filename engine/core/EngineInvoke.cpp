// Delayed and repeating calls by name, in scaled time. They fire even while
// their owner is inactive and never once it is destroyed.
#include "engine/core/Engine.h"

#include <algorithm>
#include <functional>

namespace ke {

void Engine::QueueInvoke(InvokeKey key) {
    invokeQueue_.push_back(key);
    std::push_heap(invokeQueue_.begin(), invokeQueue_.end(), std::greater<>{});
}

// Keys of cancelled calls wait in the heap until their due time, and calls
// of destroyed owners until they come up; sweep both whenever the heap or the
// table has doubled since the last sweep, so neither grows without bound.
// Only between firings: a rebuild while calls fire would bring back repeats
// held for the next frame.
void Engine::CompactInvokeQueue() {
    constexpr size_t kMinSweep = 64;
    if (invokeQueue_.size() < std::max(kMinSweep, 2 * invokes_.size()) && invokes_.size() < invokeSweepAt_) return;
    std::erase_if(invokes_, [this](const auto& entry) { return !Resolve(entry.second.slot, entry.second.generation); });
    invokeQueue_.clear();
    for (const auto& [seq, call] : invokes_) invokeQueue_.push_back({call.due, seq});
    std::make_heap(invokeQueue_.begin(), invokeQueue_.end(), std::greater<>{});
    invokeSweepAt_ = std::max(kMinSweep, 2 * invokes_.size());
}

void Engine::ScheduleInvoke(Component* owner, std::string name, std::function<void()> fn, float delay, float repeat) {
    if (!owner || owner->IsDestroyed()) return;
    const uint64_t seq = nextInvokeSeq_++;
    const double due = scaledTime_ + std::max(0.0f, delay);
    invokes_.emplace(seq, PendingInvoke{owner, owner->slot_, owner->generation_, std::move(name), std::move(fn), due, repeat});
    QueueInvoke({due, seq});
}

void Engine::CancelInvoke(const Component* owner, std::string_view name) {
    std::erase_if(invokes_, [&](const auto& entry) {
        const PendingInvoke& i = entry.second;
        return i.owner == owner && i.name == name && Resolve(i.slot, i.generation);
    });
}

void Engine::CancelAllInvokes(const Component* owner) {
    std::erase_if(invokes_, [&](const auto& entry) {
        const PendingInvoke& i = entry.second;
        return i.owner == owner && Resolve(i.slot, i.generation);
    });
}

bool Engine::IsInvoking(const Component* owner, std::string_view name) const {
    for (const auto& [seq, i] : invokes_)
        if (i.owner == owner && (name.empty() || i.name == name) && Resolve(i.slot, i.generation)) return true;
    return false;
}

// Fires the calls due now in order of due time, then of scheduling. A call
// scheduled while this runs, or a repeat that is due again at once, waits for
// the next frame, so no call fires twice in one frame.
void Engine::RunInvokes() {
    const double now = scaledTime_ + kClockEpsilon;
    const uint64_t scheduledBefore = nextInvokeSeq_;
    std::vector<InvokeKey> nextFrame;
    while (!invokeQueue_.empty() && invokeQueue_.front().due <= now) {
        std::pop_heap(invokeQueue_.begin(), invokeQueue_.end(), std::greater<>{});
        const InvokeKey key = invokeQueue_.back();
        invokeQueue_.pop_back();
        auto it = invokes_.find(key.seq);
        if (it == invokes_.end() || it->second.due != key.due) continue;  // cancelled, or moved on
        if (key.seq >= scheduledBefore) {
            nextFrame.push_back(key);
            continue;
        }
        PendingInvoke& call = it->second;
        if (!Resolve(call.slot, call.generation)) {
            invokes_.erase(it);
            continue;
        }
        std::function<void()> fn = call.fn;
        if (call.repeat > 0) {
            call.due += call.repeat;
            if (call.due <= now) nextFrame.push_back({call.due, key.seq});
            else QueueInvoke({call.due, key.seq});
        } else {
            invokes_.erase(it);
        }
        fn();
    }
    for (const InvokeKey& key : nextFrame) QueueInvoke(key);
    CompactInvokeQueue();
}

}  // namespace ke
