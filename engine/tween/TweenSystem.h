#pragma once
// The engine's tween service: owns every tween and sequence, advances the
// top-level ones in the engine's tween phase in the order they were started,
// and drops those whose target has been destroyed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace ke {

class TweenSystem final : public EngineSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The current engine's system, installed on first use.
    static TweenSystem& Current();

    void OnTweens() override;

    // Registers a new tween object; it plays from the next tween phase.
    template <class T>
    T* Create() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Register(std::move(owned));
        return raw;
    }
    detail::TweenBase* Resolve(uint32_t slot, uint32_t generation) const;
    uint32_t GenerationOf(const detail::TweenBase* t) const { return slots_[t->slot].generation; }

    // OnKill runs; with complete, the tween is played to its end first.
    void Kill(detail::TweenBase* t, bool complete);
    void Complete(detail::TweenBase* t);
    // Puts a top-level tween into a sequence at a time of its timeline.
    bool Nest(detail::SequenceCore* seq, detail::TweenBase* child, double at);

    // Top-level tweens and sequences whose target is `target` (nested ones are
    // left to their sequence). Returns how many were killed.
    int KillTweensOf(const Ref<Object>& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Ref<Object>& target) const;
    // Live top-level tweens and sequences (not counting those whose target is gone).
    int ActiveCount() const;

private:
    struct Slot {
        std::unique_ptr<detail::TweenBase> object;
        uint32_t generation = 1;
    };

    void Register(std::unique_ptr<detail::TweenBase> t);
    void Drive(detail::TweenBase* t);
    void MarkKilled(detail::TweenBase* t);
    void Free(detail::TweenBase* t);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<detail::TweenBase*> active_;  // top level, in start order
    bool needsCompact_ = false;
};

}  // namespace ke
