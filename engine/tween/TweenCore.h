#pragma once
// The tween objects behind the handles (used by the tween module only).
//
// Time of a tween is measured from its start, delay included. Past the delay
// the play time runs over loops of one duration each; a tween turns a loop's
// fraction into a value, a sequence turns it into a position on its timeline
// and brings every step it passes up to that position, in timeline order.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ke {

class TweenSystem;
class RectTransform;

namespace detail {

// Frame steps are floats summed in doubles; this much slack keeps a step due
// at 0.3 s from slipping a frame at 15 steps of 0.02 s.
constexpr double kTimeEpsilon = 1e-5;
constexpr double kForever = std::numeric_limits<double>::infinity();

class SequenceCore;

class TweenBase {
public:
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    virtual bool IsSequence() const { return false; }

    // Length of the play part (all loops), without the delay.
    double PlayDuration() const { return loops < 0 ? kForever : duration * loops; }
    double FullDuration() const { return delay + PlayDuration(); }
    bool TargetAlive() const { return !needsTarget ? (!target.WasAssigned() || target.Get()) : target.Get() != nullptr; }

    // Brings the tween to `time` seconds after its start, delay included.
    void GoTo(double time);
    // Forgets what was shown, keeping the start values (a restarting parent loop).
    virtual void Rewind() { rendered = false; }

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    Ref<Object> target;
    bool needsTarget = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    TweenSystem* system = nullptr;
    uint32_t slot = 0;
    int64_t createdFrame = 0;
    SequenceCore* parent = nullptr;
    double elapsed = 0;  // own clock of a top-level tween
    double lastTime = 0;  // last shown play time (valid when rendered)
    bool started = false;
    bool rendered = false;
    bool paused = false;
    bool killed = false;
    bool busy = false;
    bool pendingComplete = false;

protected:
    TweenBase() = default;
    // Loop index and time within it for a play time; a time on a loop boundary
    // belongs to the loop it ends.
    void SplitTime(double t, int64_t& loop, double& local) const;
    bool ForwardLeg(int64_t loop) const { return loopType != LoopType::Yoyo || (loop & 1) == 0; }
    virtual void OnFirstPlay() {}
    // from < 0: nothing shown yet.
    virtual void RenderTo(double from, double to) = 0;
};

// A tween of one value between a start read at first play and an end.
class Tweener : public TweenBase {
protected:
    void RenderTo(double from, double to) override;
    // e: eased fraction of the change (may leave 0..1 with Back eases).
    virtual void Apply(float e) = 0;
};

enum class TransformProperty : uint8_t {
    Position,
    LocalPosition,
    Scale,
    Rotation,
    LocalRotation,
    AnchoredPosition,
    SizeDelta,
};

// Position, scale and rotation of a transform, anchored position and size of
// a rectangle; `axes` picks the components written (bits x, y, z), the others
// keep whatever they are at each frame.
class PropertyTweener final : public Tweener {
public:
    Ref<Transform> transform;  // the one written, whatever the kill target is
    TransformProperty property = TransformProperty::Position;
    uint8_t axes = 7;
    bool shortestRotation = true;
    Vec3 start{}, end{}, to{};

    static Vec3 Read(Transform* t, TransformProperty p);
    static void Write(Transform* t, TransformProperty p, Vec3 v);

protected:
    void OnFirstPlay() override;
    void Apply(float e) override;
};

template <class V>
inline V MixValues(const V& a, const V& b, float e) { return a + (b - a) * e; }
template <>
inline Color MixValues<Color>(const Color& a, const Color& b, float e) { return Color::Lerp(a, b, e); }

// Any value through a getter and setter; they are called only while the target lives.
template <class V>
class ValueTweener final : public Tweener {
public:
    std::function<V()> getter;
    std::function<void(V)> setter;
    V start{}, end{};

protected:
    void OnFirstPlay() override { start = getter(); }
    void Apply(float e) override { setter(e >= 1.0f ? end : MixValues(start, end, e)); }
};

// The alpha of a colour only, so a colour change running beside it survives.
class FadeTweener final : public Tweener {
public:
    std::function<Color()> getter;
    std::function<void(Color)> setter;
    float start = 0, end = 0;

protected:
    void OnFirstPlay() override { start = getter().a; }
    void Apply(float e) override {
        Color c = getter();
        c.a = e >= 1.0f ? end : start + (end - start) * e;
        setter(c);
    }
};

class SequenceCore final : public TweenBase {
public:
    struct Step {
        double at = 0;
        TweenBase* tween = nullptr;  // owned by the system
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }
    void Rewind() override;

    // Keeps steps in timeline order, equal times in the order added.
    void AddStep(Step step);

    std::vector<Step> steps;
    double lastStart = 0;  // where Join puts the next step

protected:
    void RenderTo(double from, double to) override;

private:
    double PositionAt(int64_t loop, double local) const;
    // Brings the steps from timeline position `from` to `to`; callbacks fire
    // when passed (half-open on the side the play head comes from).
    void Sweep(double from, double to);
};

}  // namespace detail
}  // namespace ke
