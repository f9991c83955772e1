/*
 * Moves tweens through time and shows the result. GoTo takes off the delay, clamps the time to the
 * play length, runs the callbacks due and hands the last and the new play time to RenderTo. A
 * Tweener turns the new time into an eased fraction for Apply; a SequenceCore cuts the span into
 * loops and sweeps its steps across each, calling GoTo on its children, so nested sequences
 * recurse the same way. A callback may kill the tween that runs it, hence the killed checks; the
 * object stays allocated until TweenSystem compacts.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/tween/TweenSystem.h"

namespace ke::detail {
namespace {

float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// For a unit quaternion x, y and z are enough: when all three are near 0, w is near 1 or -1, and
// both mean no turn.
bool IsIdentity(const Quat& q) {
    return std::fabs(q.x) < 1e-7f && std::fabs(q.y) < 1e-7f && std::fabs(q.z) < 1e-7f;
}

// World Euler angles are read and written through the local angles whenever
// the parent does not turn, so full-turn values (720, -1000) survive from one
// tween to the next instead of folding into 0..360.
bool WorldRotationIsLocal(const Transform* t) {
    const Transform* p = t->parent();
    return !p || IsIdentity(p->rotation());
}

}  // namespace

// ---- TweenBase ----

void TweenBase::SplitTime(double t, int64_t& loop, double& local) const {
    const int64_t last = loops < 0 ? std::numeric_limits<int64_t>::max() : std::max(loops, 1) - 1;
    if (duration <= 0) {
        loop = loops < 0 ? 0 : last;
        local = 0;
        return;
    }
    // Ceil minus one puts a boundary in the loop it ends. With a duration of 2, time 4 gives
    // ceil(1.999995) - 1 = loop 1 with local 2, its very end, while 4.5 gives loop 2 with local
    // 0.5. Rounding down would show the start of loop 2 at time 4.
    const double k = std::ceil((t - kTimeEpsilon) / duration) - 1.0;
    // Huge quotients are caught before the cast, which is undefined for values outside int64_t.
    loop = k <= 0 ? 0 : (k >= 9.0e18 ? last : static_cast<int64_t>(k));
    if (loop > last) loop = last;
    local = t - static_cast<double>(loop) * duration;
    if (local < 0) local = 0;
    if (local + kTimeEpsilon >= duration) local = duration;
}

void TweenBase::GoTo(double time) {
    if (!TargetAlive()) return;
    double t = time - delay;
    if (t < 0) {
        // Before its start: only a tween that has played goes back to its start.
        if (t + kTimeEpsilon < 0 && !started) return;
        t = 0;
    }
    const double play = PlayDuration();
    const bool atEnd = t + kTimeEpsilon >= play;
    if (atEnd) t = play;
    if (!started) {
        // Set before the callbacks run, so a builder call or SetDelay made from onStart is already
        // refused.
        started = true;
        OnFirstPlay();
        if (onStart) onStart();
        if (killed) return;
    }
    // A sequence keeps sending a finished child times past its end; they clamp to the same value,
    // and this return spares the write and onUpdate.
    if (rendered && t == lastTime) return;
    // onComplete runs on arriving at the end, not on staying there. Rewind clears rendered, so a
    // child can complete again in the next loop.
    const bool wasAtEnd = rendered && lastTime == play;
    const double from = rendered ? lastTime : -1.0;
    rendered = true;
    lastTime = t;
    RenderTo(from, t);
    if (killed) return;
    if (onUpdate) {
        onUpdate();
        if (killed) return;
    }
    if (atEnd && !wasAtEnd && onComplete) onComplete();
}

// ---- Tweener ----

void Tweener::RenderTo(double /*from*/, double to) {
    // GoTo checked this too, but onStart has run since and may have destroyed the target.
    if (!TargetAlive()) return;
    int64_t loop;
    double local;
    SplitTime(to, loop, local);
    double f = duration > 0 ? local / duration : 1.0;
    // The fraction is turned before easing, so the way back retraces the same curve. With a
    // duration of 2, yoyo time 2.5 is loop 1, local 0.5, and 0.25 becomes 0.75.
    if (!ForwardLeg(loop)) f = 1.0 - f;
    Apply(EaseValue(ease, static_cast<float>(f)));
}

// ---- PropertyTweener ----

Vec3 PropertyTweener::Read(Transform* t, TransformProperty p) {
    switch (p) {
        case TransformProperty::Position: return t->position();
        case TransformProperty::LocalPosition: return t->localPosition();
        case TransformProperty::Scale: return t->localScale();
        case TransformProperty::Rotation: return WorldRotationIsLocal(t) ? t->localEulerAngles() : t->eulerAngles();
        case TransformProperty::LocalRotation: return t->localEulerAngles();
        // The rectangle properties cast without a check, so they may be set only on a
        // RectTransform.
        case TransformProperty::AnchoredPosition: return Vec3(static_cast<RectTransform*>(t)->anchoredPosition());
        case TransformProperty::SizeDelta: return Vec3(static_cast<RectTransform*>(t)->sizeDelta());
    }
    return {};
}

void PropertyTweener::Write(Transform* t, TransformProperty p, Vec3 v) {
    switch (p) {
        case TransformProperty::Position: t->SetPosition(v); break;
        case TransformProperty::LocalPosition: t->SetLocalPosition(v); break;
        case TransformProperty::Scale: t->SetLocalScale(v); break;
        case TransformProperty::Rotation:
            if (WorldRotationIsLocal(t)) t->SetLocalEulerAngles(v);
            else t->SetEulerAngles(v);
            break;
        case TransformProperty::LocalRotation: t->SetLocalEulerAngles(v); break;
        case TransformProperty::AnchoredPosition: static_cast<RectTransform*>(t)->SetAnchoredPosition(v.xy()); break;
        case TransformProperty::SizeDelta: static_cast<RectTransform*>(t)->SetSizeDelta(v.xy()); break;
    }
}

void PropertyTweener::OnFirstPlay() {
    Transform* t = transform.Get();
    if (!t) return;
    start = Read(t, property);
    to = end;
    const bool rotation = property == TransformProperty::Rotation || property == TransformProperty::LocalRotation;
    // Only the value steered towards is changed; end keeps the angle as given, which Apply writes
    // once e reaches 1.
    if (rotation && shortestRotation)
        for (int a = 0; a < 3; ++a)
            if (axes & (1 << a)) AxisOf(to, a) = AxisOf(start, a) + WrapAngle(AxisOf(end, a) - AxisOf(start, a));
}

void PropertyTweener::Apply(float e) {
    Transform* t = transform.Get();
    if (!t) return;
    // A partial write starts from the current value, so the axes left out keep what others wrote
    // this frame.
    Vec3 v = axes == 7 ? Vec3{} : Read(t, property);
    for (int a = 0; a < 3; ++a) {
        if (!(axes & (1 << a))) continue;
        const float s = AxisOf(start, a);
        // The exact end at the end, whatever the arithmetic on the way.
        AxisOf(v, a) = e >= 1.0f ? AxisOf(end, a) : s + (AxisOf(to, a) - s) * e;
    }
    Write(t, property, v);
}

// ---- SequenceCore ----

void SequenceCore::AddStep(Step step) {
    // upper_bound finds the place after equal times: a new step at 1 among 0, 1, 1, 2 goes just
    // before the 2.
    auto it = std::upper_bound(steps.begin(), steps.end(), step.at,
                               [](double at, const Step& s) { return at < s.at; });
    steps.insert(it, std::move(step));
}

// started stays set all the way down, so children replay from the start values they read first.
void SequenceCore::Rewind() {
    rendered = false;
    for (Step& s : steps)
        if (s.tween) s.tween->Rewind();
}

double SequenceCore::PositionAt(int64_t loop, double local) const {
    if (duration <= 0) return 0;
    double f = local / duration;
    // On the second yoyo loop of a timeline of 4, local 1 gives 0.25, turned to 0.75, so position
    // 3.
    if (!ForwardLeg(loop)) f = 1.0 - f;
    if (ease == Ease::Linear) return f * duration;
    // Overshooting eases are held at the ends of the timeline.
    const double e = std::clamp(static_cast<double>(EaseValue(ease, static_cast<float>(f))), 0.0, 1.0);
    return e * duration;
}

void SequenceCore::RenderTo(double from, double to) {
    int64_t k1;
    double l1;
    SplitTime(to, k1, l1);
    // With a duration of 2 and restarting loops, going from 1.5 to 2.5 sweeps loop 0 from 1.5 to
    // 2, rewinds the children, then sweeps loop 1 from before 0 to 0.5. No loop is skipped,
    // however long the frame.
    if (from < 0 || to >= from) {
        const bool fresh = from < 0;
        int64_t k0 = 0;
        double l0 = 0;
        if (!fresh) SplitTime(from, k0, l0);
        for (int64_t k = k0; k <= k1; ++k) {
            const bool entering = fresh || k != k0;
            double p0;
            if (!entering) {
                p0 = PositionAt(k, l0);
            } else if (ForwardLeg(k)) {
                const bool restart = k > 0 && loopType == LoopType::Restart;
                if (restart)
                    for (Step& s : steps)
                        if (s.tween) s.tween->Rewind();
                // A replayed loop runs its steps at 0 again; after a yoyo turn they ran on the way back.
                p0 = (k == 0 || restart) ? -kForever : 0.0;
            } else {
                p0 = duration;
            }
            Sweep(p0, PositionAt(k, k == k1 ? l1 : duration));
            if (killed) return;
        }
    } else {
        // Time runs backwards: a yoyo parent is playing this sequence in reverse.
        int64_t k0;
        double l0;
        SplitTime(from, k0, l0);
        for (int64_t k = k0; k >= k1; --k) {
            double p0;
            // A restarting loop is entered from beyond its end so that callbacks placed exactly
            // there run; after a yoyo turn they have already run.
            if (k == k0) p0 = PositionAt(k, l0);
            else if (ForwardLeg(k)) p0 = loopType == LoopType::Restart ? kForever : duration;
            else p0 = 0.0;
            Sweep(p0, PositionAt(k, k == k1 ? l1 : 0.0));
            if (killed) return;
        }
    }
}

void SequenceCore::Sweep(double from, double to) {
    if (to >= from) {
        for (size_t i = 0; i < steps.size(); ++i) {
            Step& s = steps[i];
            // Steps are sorted by time, so nothing after this one is due.
            if (s.at > to + kTimeEpsilon) break;
            if (TweenBase* c = s.tween) {
                if (c->killed) continue;
                if (!c->TargetAlive()) {
                    system->Kill(c, false);
                    continue;
                }
                // A child shown before whose end lies behind the starting point needs nothing
                // more. One never shown still goes through GoTo, which takes it straight to its
                // end.
                if (c->rendered && s.at + c->FullDuration() < from - kTimeEpsilon) continue;
                c->GoTo(to - s.at);
            } else if (s.callback && s.at > from + kTimeEpsilon) {
                s.callback();
            }
            if (killed) return;
        }
    } else {
        // Going backwards the last step goes first, so where two steps write one property the
        // earlier one has the final say.
        for (size_t i = steps.size(); i-- > 0;) {
            Step& s = steps[i];
            if (TweenBase* c = s.tween) {
                if (c->killed || !c->started) continue;
                if (!c->TargetAlive()) {
                    system->Kill(c, false);
                    continue;
                }
                // The child ended before the new position, so it still rightly shows its end.
                if (s.at + c->FullDuration() < to - kTimeEpsilon) continue;
                // A negative time here takes a started child back to its start value.
                c->GoTo(to - s.at);
            } else if (s.callback && s.at < from - kTimeEpsilon && s.at >= to - kTimeEpsilon) {
                s.callback();
            }
            if (killed) return;
        }
    }
}

}  // namespace ke::detail
