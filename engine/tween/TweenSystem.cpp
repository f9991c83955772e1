/*
 * Owns the tweens in numbered slots and advances the top-level ones once per OnTweens call.
 * Register puts a tween in a slot and on active_; OnTweens adds the frame's time to its clock, and
 * Drive shows the result and kills it when its time is up. Children of a sequence are moved by the
 * sequence instead. Killing only marks a tween and bumps its slot's generation, so handles die at
 * once while raw pointers stay valid until Compact frees the memory at the end of OnTweens.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ke {

using detail::TweenBase;

TweenSystem::~TweenSystem() {
    // Engine teardown: callbacks do not run any more.
    active_.clear();
    slots_.clear();
}

TweenSystem& TweenSystem::Current() { return Engine::Current().GetSystem<TweenSystem>(); }

void TweenSystem::Register(std::unique_ptr<TweenBase> t) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        // A reused slot keeps its generation, which MarkKilled raised, so handles to the former
        // tween do not match the new one.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        if (slot == 0) {
            slots_.emplace_back();  // slot 0 stays empty so a zero handle is dead
            slot = 1;
        }
        slots_.emplace_back();
    }
    TweenBase* raw = t.get();
    raw->system = this;
    raw->slot = slot;
    raw->createdFrame = Engine::Current().FrameCount();
    slots_[slot].object = std::move(t);
    active_.push_back(raw);
}

TweenBase* TweenSystem::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    if (s.generation != generation || !s.object || s.object->killed) return nullptr;
    return s.object.get();
}

void TweenSystem::OnTweens() {
    Engine& engine = Engine::Current();
    const int64_t frame = engine.FrameCount();
    const double scaled = engine.DeltaTime();
    const double unscaled = engine.UnscaledDeltaTime();
    // Tweens started during this phase are at its end and wait for the next frame.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenBase* t = active_[i];
        if (t->killed || t->parent) continue;
        if (!t->TargetAlive()) {
            Kill(t, false);
            continue;
        }
        if (t->paused || t->createdFrame == frame) continue;
        const double dt = t->unscaled ? unscaled : scaled;
        // With the time scale at 0, a tween on the scaled clock is left alone and onUpdate does
        // not run.
        if (dt <= 0) continue;
        t->elapsed += dt;
        Drive(t);
    }
    if (needsCompact_) Compact();
}

void TweenSystem::Drive(TweenBase* t) {
    // While busy is set, a Complete called from one of the tween's own callbacks is only noted,
    // and is carried out below once GoTo has returned.
    t->busy = true;
    t->GoTo(t->elapsed);
    t->busy = false;
    if (t->killed) return;
    if (t->pendingComplete) {
        t->pendingComplete = false;
        Complete(t);
        return;
    }
    // GoTo has already shown the end and run onComplete, so a plain kill is enough. With a delay
    // of 0.5 and two loops of 1, this is reached at 2.5.
    if (t->loops >= 0 && t->started && t->elapsed + detail::kTimeEpsilon >= t->FullDuration()) Kill(t, false);
}

void TweenSystem::Complete(TweenBase* t) {
    if (!t || t->killed) return;
    if (t->parent) {
        Log::Warn("A tween inside a sequence cannot be completed on its own; complete its sequence");
        return;
    }
    if (t->busy) {
        t->pendingComplete = true;
        return;
    }
    if (t->loops < 0) {
        // Forever: the loop under way becomes the last one.
        int64_t done = 0;
        if (t->duration > 0) {
            const double play = std::max(0.0, t->elapsed - t->delay);
            // With a duration of 2, a play time of 5 gives 2 finished loops, so loops becomes 3
            // and the end is at 6. At exactly 4 the epsilon gives 1, so the tween ends there and
            // does not play another loop.
            done = static_cast<int64_t>((play - detail::kTimeEpsilon) / t->duration);
            if (done < 0) done = 0;
        }
        t->loops = static_cast<int>(std::min<int64_t>(done + 1, 1 << 30));
    }
    // Drive sees the clock at the full length, so it shows the end, runs the callbacks and kills
    // the tween. This works for a paused tween too.
    t->elapsed = t->FullDuration();
    Drive(t);
}

void TweenSystem::Kill(TweenBase* t, bool complete) {
    if (!t || t->killed) return;
    if (complete && !t->parent) {
        Complete(t);
        // Complete can leave the tween alive, as when its target died before it first played; it
        // is then killed below without completing.
        if (t->killed || t->pendingComplete) return;
    }
    // Marked before onKill runs, so the callback finds the handle dead and a second Kill from
    // inside it returns at once.
    MarkKilled(t);
    if (t->onKill) {
        auto fn = std::move(t->onKill);
        t->onKill = nullptr;
        fn();
    }
}

void TweenSystem::MarkKilled(TweenBase* t) {
    t->killed = true;
    // Resolve compares generations, so this one step cuts off every handle to the tween.
    ++slots_[t->slot].generation;
    needsCompact_ = true;
    if (t->IsSequence())
        for (auto& s : static_cast<detail::SequenceCore*>(t)->steps)
            if (s.tween && !s.tween->killed) MarkKilled(s.tween);
}

bool TweenSystem::Nest(detail::SequenceCore* seq, TweenBase* child, double at) {
    if (seq->parent || seq->started || seq->elapsed > 0) {
        Log::Warn("A step was added to a sequence that is already playing or nested; the step plays on its own");
        return false;
    }
    // A child has one parent at most and may not be the sequence itself. A nested sequence takes
    // no more steps, so two sequences cannot contain each other.
    if (child == seq || child->parent || child->started || child->elapsed > 0) {
        Log::Warn("A tween that is already playing or nested cannot be added to a sequence");
        return false;
    }
    if (child->loops < 0) {
        Log::Warn("A tween that loops forever cannot play inside a sequence; it plays once");
        // Left endless, its infinite length would become the sequence's duration.
        child->loops = 1;
    }
    child->parent = seq;
    child->paused = false;
    needsCompact_ = true;  // leaves the top-level list
    // A child with a delay of 0.5 and two loops of 1, placed at 2, ends at 4.5. The timeline grows
    // to that if it was shorter, and never shrinks.
    const double end = at + child->FullDuration();
    seq->AddStep({at, child, {}});
    seq->duration = std::max(seq->duration, end);
    seq->lastStart = at;
    return true;
}

int TweenSystem::KillTweensOf(const Ref<Object>& target, bool complete) {
    if (!target.WasAssigned()) return 0;
    // Collected first, because Kill runs callbacks that may add to active_. The pointers stay
    // valid since killing frees nothing, and a tween that a callback killed meanwhile is skipped
    // by Kill but still counted.
    std::vector<TweenBase*> hit;
    for (TweenBase* t : active_)
        if (!t->killed && !t->parent && t->target.SameTarget(target)) hit.push_back(t);
    for (TweenBase* t : hit) Kill(t, complete);
    return static_cast<int>(hit.size());
}

int TweenSystem::KillAll(bool complete) {
    std::vector<TweenBase*> hit;
    for (TweenBase* t : active_)
        if (!t->killed && !t->parent) hit.push_back(t);
    for (TweenBase* t : hit) Kill(t, complete);
    return static_cast<int>(hit.size());
}

bool TweenSystem::IsTweening(const Ref<Object>& target) const {
    if (!target.WasAssigned()) return false;
    // The target is checked too, since a tween whose target died stays unmarked until the next
    // OnTweens reaches it.
    for (TweenBase* t : active_)
        if (!t->killed && !t->parent && t->target.SameTarget(target) && t->TargetAlive()) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (TweenBase* t : active_)
        if (!t->killed && !t->parent && t->TargetAlive()) ++n;
    return n;
}

void TweenSystem::Free(TweenBase* t) {
    // Children go first, while the step list that names them still exists.
    if (t->IsSequence())
        for (auto& s : static_cast<detail::SequenceCore*>(t)->steps)
            if (s.tween) Free(s.tween);
    const uint32_t slot = t->slot;
    slots_[slot].object.reset();
    freeSlots_.push_back(slot);
}

void TweenSystem::Compact() {
    needsCompact_ = false;
    std::vector<TweenBase*> dead;
    auto keep = active_.begin();
    for (auto it = active_.begin(); it != active_.end(); ++it) {
        TweenBase* t = *it;
        // This test must come before the killed one: a killed child put on the dead list would be
        // freed twice, here and through its sequence.
        if (t->parent) continue;  // now owned by its sequence
        if (t->killed) {
            dead.push_back(t);
            continue;
        }
        *keep++ = t;
    }
    active_.erase(keep, active_.end());
    // Freeing waits until the scan is over, because freeing a sequence also frees children that
    // active_ may still have listed.
    for (TweenBase* t : dead) Free(t);
}

}  // namespace ke
