/*
 * Turns handle calls into work on tweens that the system owns. Each operation resolves the stored
 * engine serial, slot and generation to a live object first, and without one it does nothing or
 * returns false or zero. Kill and Complete go on to TweenSystem, while the setters write the
 * tween's fields directly. The sequence builders place steps by two marks, duration for the end of
 * the timeline and lastStart for the start of the latest step, and work only until the sequence
 * has started, advanced or been nested.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace ke {
namespace {

// The serial ties a handle to one engine, so a handle kept past that engine's life gives null
// here, not a tween that took the same slot in a later one.
TweenSystem* SystemOf(uint32_t serial) {
    Engine* e = Engine::CurrentOrNull();
    if (!e || e->Serial() != serial) return nullptr;
    return e->FindSystem<TweenSystem>();
}

// NaN, infinite and negative times all become 0, so none of them can reach a delay or a step time.
double NonNegative(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

TweenRef::TweenRef(detail::TweenBase* core) {
    if (!core || core->killed) return;
    serial_ = Engine::Current().Serial();
    slot_ = core->slot;
    generation_ = core->system->GenerationOf(core);
}

detail::TweenBase* TweenRef::Resolve() const {
    if (serial_ == 0) return nullptr;
    TweenSystem* sys = SystemOf(serial_);
    return sys ? sys->Resolve(slot_, generation_) : nullptr;
}

// A tween whose target is gone reads dead at once, like a handle to the target.
bool TweenRef::IsActive() const {
    const detail::TweenBase* t = Resolve();
    return t && t->TargetAlive();
}

// A nested tween follows its sequence, so the walk goes up through the parents and stops at the
// first paused one.
bool TweenRef::IsPlaying() const {
    const detail::TweenBase* t = Resolve();
    if (!t || !t->TargetAlive()) return false;
    while (!t->paused && t->parent) t = t->parent;
    return !t->paused;
}

void TweenRef::Kill(bool complete) {
    if (detail::TweenBase* t = Resolve()) t->system->Kill(t, complete);
}

void TweenRef::Complete() {
    if (detail::TweenBase* t = Resolve()) t->system->Complete(t);
}

void TweenRef::Pause() {
    if (detail::TweenBase* t = Resolve()) {
        if (t->parent) Log::Warn("A tween inside a sequence cannot be paused on its own; pause its sequence");
        else t->paused = true;
    }
}

void TweenRef::Play() {
    if (detail::TweenBase* t = Resolve()) t->paused = false;
}

float TweenRef::Duration() const {
    const detail::TweenBase* t = Resolve();
    return t ? static_cast<float>(t->duration) : 0.0f;
}

int TweenRef::CompletedLoops() const {
    const detail::TweenBase* t = Resolve();
    if (!t || !t->rendered || t->duration <= 0) return 0;
    // With a duration of 2, a last shown time of 5 gives 2 loops; the epsilon lets a time a hair
    // under 6 count as 3.
    int64_t n = static_cast<int64_t>((t->lastTime + detail::kTimeEpsilon) / t->duration);
    if (t->loops >= 0) n = std::min<int64_t>(n, t->loops);
    return static_cast<int>(n);
}

void TweenRef::SetEaseImpl(Ease ease) {
    if (detail::TweenBase* t = Resolve()) t->ease = ease;
}

void TweenRef::SetDelayImpl(float seconds) {
    detail::TweenBase* t = Resolve();
    if (!t) return;
    // elapsed > 0 also catches a tween still waiting in its delay, which has not started yet. A
    // nested one is refused because Nest has already counted its delay into the sequence's length.
    if (t->parent || t->started || t->elapsed > 0) {
        Log::Warn("The delay of a tween that is playing or nested cannot change");
        return;
    }
    t->delay = NonNegative(seconds);
}

void TweenRef::SetLoopsImpl(int loops, LoopType type) {
    detail::TweenBase* t = Resolve();
    if (!t) return;
    if (t->parent) {
        Log::Warn("The loops of a tween inside a sequence cannot change");
        return;
    }
    // So -5 is stored as -1 and 0 as 1.
    t->loops = loops < 0 ? -1 : std::max(loops, 1);
    t->loopType = type;
}

void TweenRef::SetUnscaledImpl(bool unscaled) {
    if (detail::TweenBase* t = Resolve()) t->unscaled = unscaled;
}

void TweenRef::SetTargetImpl(const Ref<Object>& target) {
    if (detail::TweenBase* t = Resolve()) {
        t->target = target;
        // From here on an empty reference counts as a dead target; a tween never given a target
        // counts as alive.
        t->needsTarget = true;
    }
}

void TweenRef::SetCallbackImpl(int which, std::function<void()> fn) {
    detail::TweenBase* t = Resolve();
    if (!t) return;
    switch (which) {
        case 0: t->onStart = std::move(fn); break;
        case 1: t->onUpdate = std::move(fn); break;
        case 2: t->onComplete = std::move(fn); break;
        default: t->onKill = std::move(fn); break;
    }
}

// ---- Sequence ----

namespace {

detail::SequenceCore* Building(const TweenRef& seq) {
    detail::TweenBase* t = seq.Resolve();
    if (!t) return nullptr;
    // The cast is unchecked: a Sequence handle must refer to a SequenceCore.
    auto* s = static_cast<detail::SequenceCore*>(t);
    if (s->parent || s->started || s->elapsed > 0) {
        Log::Warn("A sequence that is already playing or nested cannot change");
        return nullptr;
    }
    return s;
}

}  // namespace

Sequence& Sequence::Append(const TweenRef& tween) {
    if (auto* s = Building(*this))
        if (detail::TweenBase* c = tween.Resolve()) s->system->Nest(s, c, s->duration);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    if (auto* s = Building(*this))
        if (detail::TweenBase* c = tween.Resolve()) s->system->Nest(s, c, s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenRef& tween) {
    if (auto* s = Building(*this))
        if (detail::TweenBase* c = tween.Resolve()) s->system->Nest(s, c, NonNegative(time));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Building(*this)) {
        // After an interval of 1 on a timeline of 2, Join places a step at 2, beside the interval,
        // and Append places one at 3.
        s->lastStart = s->duration;
        s->duration += NonNegative(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Building(*this)) {
        const double d = NonNegative(seconds);
        // Every step moves by the same amount, so the list stays sorted.
        for (auto& step : s->steps) step.at += d;
        s->duration += d;
        s->lastStart += d;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = Building(*this)) {
        s->lastStart = s->duration;
        // A callback has no length, so a step appended next gets the same time and runs after it.
        s->AddStep({s->duration, nullptr, std::move(fn)});
    }
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
    if (auto* s = Building(*this)) s->AddStep({s->lastStart, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (auto* s = Building(*this)) {
        const double at = NonNegative(time);
        s->lastStart = at;
        // A callback past the end stretches the timeline, otherwise the play head would stop
        // before reaching it.
        s->duration = std::max(s->duration, at);
        s->AddStep({at, nullptr, std::move(fn)});
    }
    return *this;
}

}  // namespace ke
