#pragma once
// Handles to running tweens and sequences. The tween system owns the tweens;
// a handle reads as dead once its tween is killed or has completed, or its
// target is destroyed, so game code can keep one in a field and call Kill or
// IsActive at any time.
//
// A tween put into a sequence belongs to it: its timing is fixed, and only
// Kill works on it alone (the sequence then skips it); completing, pausing and
// playing are the sequence's. Killing a sequence kills what is inside it.
//
// Tweens play as soon as they are made: a tween made during a frame first
// advances in the next frame's tween phase, reads its start value when it
// first plays (after its delay, or when its sequence reaches it), and tweens
// advance in the order they were made, so of two on one property the one
// made later writes last.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace ke {

namespace detail {
class TweenBase;
}

enum class LoopType : int {
    Restart,  // every loop plays again from the start values
    Yoyo,     // every other loop plays backwards
};

// What every handle can do, for tweens and sequences alike.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(detail::TweenBase* core);

    // Not killed, not complete, and its target (if any) lives.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    bool SameAs(const TweenRef& o) const { return serial_ == o.serial_ && slot_ == o.slot_ && generation_ == o.generation_; }

    // Stops where it is; with complete, jumps to the end first (values,
    // passed callbacks and OnComplete run). OnKill runs in both cases.
    void Kill(bool complete = false);
    // Jumps to the end, running every step not yet run, then kills. A tween
    // that loops forever completes at the end of its current loop.
    void Complete();
    void Pause();
    void Play();

    // Length of one loop (a sequence's timeline), without the delay.
    float Duration() const;
    // Completed loops so far.
    int CompletedLoops() const;

    // The tween object, also when its target is gone (the tween module's use).
    detail::TweenBase* Resolve() const;

protected:
    void SetEaseImpl(Ease ease);
    void SetDelayImpl(float seconds);
    void SetLoopsImpl(int loops, LoopType type);
    void SetUnscaledImpl(bool unscaled);
    void SetTargetImpl(const Ref<Object>& target);
    void SetCallbackImpl(int which, std::function<void()> fn);

    uint32_t serial_ = 0, slot_ = 0, generation_ = 0;
};

// Chainable settings, returning the handle's own type.
template <class Self>
class TweenOptions : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self& SetEase(Ease ease) { SetEaseImpl(ease); return self(); }
    // Only before the tween starts; a nested tween's timing is fixed.
    Self& SetDelay(float seconds) { SetDelayImpl(seconds); return self(); }
    // loops: -1 forever (not inside a sequence), 0 or 1 once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { SetLoopsImpl(loops, type); return self(); }
    // Advance with the unscaled clock, so the time scale does not stop it.
    Self& SetUnscaled(bool unscaled = true) { SetUnscaledImpl(unscaled); return self(); }
    // The object the tween belongs to: dropped when it is destroyed, killed by KillTweensOf.
    Self& SetTarget(const Ref<Object>& target) { SetTargetImpl(target); return self(); }

    // Once, when it first plays (after its delay).
    Self& OnStart(std::function<void()> fn) { SetCallbackImpl(0, std::move(fn)); return self(); }
    // After every frame's change.
    Self& OnUpdate(std::function<void()> fn) { SetCallbackImpl(1, std::move(fn)); return self(); }
    // When the last loop ends (a nested tween: each time its sequence plays it to the end).
    Self& OnComplete(std::function<void()> fn) { SetCallbackImpl(2, std::move(fn)); return self(); }
    // When it is killed for any reason: completion, Kill, or its target destroyed.
    Self& OnKill(std::function<void()> fn) { SetCallbackImpl(3, std::move(fn)); return self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
public:
    using TweenOptions<Tween>::TweenOptions;
};

// A timeline of tweens, nested sequences, intervals and callbacks. Build it
// in the frame it is made; it starts playing in the next one. Steps run in
// timeline order, steps of one time in the order added; a callback runs once
// each time the play head passes it. SetEase remaps the whole timeline
// (Linear by default; an overshooting ease is held at the ends).
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions<Sequence>::TweenOptions;

    // After everything so far.
    Sequence& Append(const TweenRef& tween);
    // At the same time as the step added last.
    Sequence& Join(const TweenRef& tween);
    // At a time of the timeline.
    Sequence& Insert(float time, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& JoinCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);
};

}  // namespace ke
