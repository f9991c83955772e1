/*
 * Creates tween objects in the current engine's TweenSystem, fills in their fields and wraps each
 * raw pointer in a handle. The transform shortcuts go through MakeProperty, getter and setter
 * tweens through MakeValueTween or ToAlpha, and the kill and query calls forward to the system.
 * The system owns each object from Create on, so nothing here frees one. Fields are set after the
 * object is registered, which works because a new tween first plays in the next tween phase.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace ke {
namespace {

using detail::PropertyTweener;
using detail::TransformProperty;

// One bit per axis, so masks combine by OR: kXY is 3 and kXYZ is 7.
constexpr uint8_t kX = 1, kY = 2, kZ = 4, kXY = kX | kY, kXYZ = kX | kY | kZ;

// Turns negative, NaN and infinite durations into 0, so a tween's length is finite and not below
// zero.
double Seconds(float duration) { return std::isfinite(duration) && duration > 0 ? duration : 0.0; }

// Shared builder for the transform and rectangle shortcuts. Only the components of end named in
// axes count: DOMoveX passes {x, 0, 0} with kX, and the two zeros are filler, not destinations.
Tween MakeProperty(Ref<Transform> t, TransformProperty p, uint8_t axes, Vec3 end, float duration,
                   bool shortest = true) {
    auto* tw = TweenSystem::Current().Create<PropertyTweener>();
    tw->transform = t;
    // The same object is also the target, which is what KillTweensOf and IsTweening are asked
    // about.
    tw->target = t;
    // Marks the target as required. A value tween made without a target leaves this unset, which
    // tells "never had one" from "its target is gone".
    tw->needsTarget = true;
    tw->property = p;
    tw->axes = axes;
    tw->end = end;
    tw->shortestRotation = shortest;
    tw->duration = Seconds(duration);
    return Tween(tw);
}

}  // namespace

Tween DOMove(Ref<Transform> t, Vec3 to, float d) { return MakeProperty(t, TransformProperty::Position, kXYZ, to, d); }
Tween DOMoveX(Ref<Transform> t, float x, float d) { return MakeProperty(t, TransformProperty::Position, kX, {x, 0, 0}, d); }
Tween DOMoveY(Ref<Transform> t, float y, float d) { return MakeProperty(t, TransformProperty::Position, kY, {0, y, 0}, d); }
Tween DOMoveZ(Ref<Transform> t, float z, float d) { return MakeProperty(t, TransformProperty::Position, kZ, {0, 0, z}, d); }

Tween DOLocalMove(Ref<Transform> t, Vec3 to, float d) {
    return MakeProperty(t, TransformProperty::LocalPosition, kXYZ, to, d);
}
Tween DOLocalMoveX(Ref<Transform> t, float x, float d) {
    return MakeProperty(t, TransformProperty::LocalPosition, kX, {x, 0, 0}, d);
}
Tween DOLocalMoveY(Ref<Transform> t, float y, float d) {
    return MakeProperty(t, TransformProperty::LocalPosition, kY, {0, y, 0}, d);
}
Tween DOLocalMoveZ(Ref<Transform> t, float z, float d) {
    return MakeProperty(t, TransformProperty::LocalPosition, kZ, {0, 0, z}, d);
}

// The rectangle shortcuts hand their reference on as a Ref<Transform> and widen Vec2 to Vec3; the
// kXY mask keeps the added z out of the tween.
Tween DOAnchorPos(Ref<RectTransform> t, Vec2 to, float d) {
    return MakeProperty(t, TransformProperty::AnchoredPosition, kXY, Vec3(to), d);
}
Tween DOAnchorPosX(Ref<RectTransform> t, float x, float d) {
    return MakeProperty(t, TransformProperty::AnchoredPosition, kX, {x, 0, 0}, d);
}
Tween DOAnchorPosY(Ref<RectTransform> t, float y, float d) {
    return MakeProperty(t, TransformProperty::AnchoredPosition, kY, {0, y, 0}, d);
}
Tween DOSizeDelta(Ref<RectTransform> t, Vec2 to, float d) {
    return MakeProperty(t, TransformProperty::SizeDelta, kXY, Vec3(to), d);
}

Tween DOScale(Ref<Transform> t, Vec3 to, float d) { return MakeProperty(t, TransformProperty::Scale, kXYZ, to, d); }
// The uniform form repeats s on the three axes, so a non-uniform start scale still ends uniform.
Tween DOScale(Ref<Transform> t, float s, float d) { return MakeProperty(t, TransformProperty::Scale, kXYZ, {s, s, s}, d); }
Tween DOScaleX(Ref<Transform> t, float x, float d) { return MakeProperty(t, TransformProperty::Scale, kX, {x, 0, 0}, d); }
Tween DOScaleY(Ref<Transform> t, float y, float d) { return MakeProperty(t, TransformProperty::Scale, kY, {0, y, 0}, d); }
Tween DOScaleZ(Ref<Transform> t, float z, float d) { return MakeProperty(t, TransformProperty::Scale, kZ, {0, 0, z}, d); }

// RotateMode is reduced to one flag here: Shortest gives true and FullAngle gives false.
Tween DORotate(Ref<Transform> t, Vec3 euler, float d, RotateMode mode) {
    return MakeProperty(t, TransformProperty::Rotation, kXYZ, euler, d, mode == RotateMode::Shortest);
}
Tween DOLocalRotate(Ref<Transform> t, Vec3 euler, float d, RotateMode mode) {
    return MakeProperty(t, TransformProperty::LocalRotation, kXYZ, euler, d, mode == RotateMode::Shortest);
}

namespace detail {

// A null target pointer means a tween bound to no object. A non-null pointer binds it even if the
// reference inside is already dead, so callers must not pass an empty reference to mean "no
// target".
template <class V>
Tween MakeValueTween(const Ref<Object>* target, std::function<V()> getter, std::function<void(V)> setter, V end,
                     float duration) {
    auto* tw = TweenSystem::Current().Create<ValueTweener<V>>();
    if (target) {
        tw->target = *target;
        tw->needsTarget = true;
    }
    // If either function is missing both are replaced, since calling an empty std::function
    // throws. The tween keeps its duration and a real handle, so a sequence built around it keeps
    // its timing.
    if (!getter || !setter) {
        Log::Warn("A value tween was made without a getter or setter; it does nothing");
        getter = [] { return V{}; };
        setter = [](V) {};
    }
    tw->getter = std::move(getter);
    tw->setter = std::move(setter);
    tw->end = end;
    tw->duration = Seconds(duration);
    return Tween(tw);
}

// The template body lives in this source file, so each value type needs an instantiation here. The
// four match the TweenValue concept; a type added there but not here compiles and then fails to
// link.
template Tween MakeValueTween<float>(const Ref<Object>*, std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<Vec2>(const Ref<Object>*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween MakeValueTween<Vec3>(const Ref<Object>*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween MakeValueTween<Color>(const Ref<Object>*, std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace detail

namespace Tweens {

// Inside this namespace the plain name Sequence finds this function, so the handle type has to be
// written ke::Sequence.
ke::Sequence Sequence() { return ke::Sequence(TweenSystem::Current().Create<detail::SequenceCore>()); }

// Like MakeValueTween, but the end is a single float while the getter and setter carry a whole
// Color, and the target is always required.
ke::Tween ToAlpha(const Ref<Object>& target, std::function<Color()> getter, std::function<void(Color)> setter,
                  float alpha, float duration) {
    auto* tw = TweenSystem::Current().Create<detail::FadeTweener>();
    tw->target = target;
    tw->needsTarget = true;
    if (!getter || !setter) {
        Log::Warn("A fade was made without a getter or setter; it does nothing");
        getter = [] { return Color{}; };
        setter = [](Color) {};
    }
    tw->getter = std::move(getter);
    tw->setter = std::move(setter);
    tw->end = alpha;
    tw->duration = Seconds(duration);
    return ke::Tween(tw);
}

// These forwards go through Current(), so even a plain query installs the tween system if the
// engine has none yet.
int KillTweensOf(const Ref<Object>& target, bool complete) { return TweenSystem::Current().KillTweensOf(target, complete); }
int KillAll(bool complete) { return TweenSystem::Current().KillAll(complete); }
bool IsTweening(const Ref<Object>& target) { return TweenSystem::Current().IsTweening(target); }
int ActiveCount() { return TweenSystem::Current().ActiveCount(); }

}  // namespace Tweens
}  // namespace ke
