#pragma once
// Making tweens. Every function here starts a tween on the current engine and
// returns its handle; chain settings on it or put it into a sequence:
//
//   ke::Sequence seq = ke::Tweens::Sequence();
//   seq.Append(ke::DOMove(transform(), target, 0.3f));
//   seq.AppendCallback([this] { Arrived(); });
//
// Ends are given when the tween is made; start values are read when it first
// plays. The default ease is OutQuad. A tween on a destroyed target is dropped
// without a write.
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace ke {

enum class RotateMode : int {
    Shortest,   // each angle takes the shorter way round (350 to 10 turns +20)
    FullAngle,  // straight from the start angle to the end one (0 to 360 is a whole turn)
};

// World position, and one axis of it.
Tween DOMove(Ref<Transform> t, Vec3 to, float duration);
Tween DOMoveX(Ref<Transform> t, float x, float duration);
Tween DOMoveY(Ref<Transform> t, float y, float duration);
Tween DOMoveZ(Ref<Transform> t, float z, float duration);
// Local position, and one axis of it.
Tween DOLocalMove(Ref<Transform> t, Vec3 to, float duration);
Tween DOLocalMoveX(Ref<Transform> t, float x, float duration);
Tween DOLocalMoveY(Ref<Transform> t, float y, float duration);
Tween DOLocalMoveZ(Ref<Transform> t, float z, float duration);
// A UI rectangle's anchored position and size delta.
Tween DOAnchorPos(Ref<RectTransform> t, Vec2 to, float duration);
Tween DOAnchorPosX(Ref<RectTransform> t, float x, float duration);
Tween DOAnchorPosY(Ref<RectTransform> t, float y, float duration);
Tween DOSizeDelta(Ref<RectTransform> t, Vec2 to, float duration);
// Local scale: all axes, or one.
Tween DOScale(Ref<Transform> t, Vec3 to, float duration);
Tween DOScale(Ref<Transform> t, float uniform, float duration);
Tween DOScaleX(Ref<Transform> t, float x, float duration);
Tween DOScaleY(Ref<Transform> t, float y, float duration);
Tween DOScaleZ(Ref<Transform> t, float z, float duration);
// Euler angles in degrees, world or local.
Tween DORotate(Ref<Transform> t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween DOLocalRotate(Ref<Transform> t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);

template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Color>;

namespace Tweens {

// An empty sequence, playing from the next frame (its own ease is Linear).
ke::Sequence Sequence();

// Any value through a getter and a setter. With a target, the getter and
// setter run only while the target lives (so they may hold raw pointers to
// it), and the tween goes with it; this is how renderers and UI elements
// offer colour tweens.
template <TweenValue V>
ke::Tween To(const Ref<Object>& target, std::type_identity_t<std::function<V()>> getter,
             std::type_identity_t<std::function<void(V)>> setter, V end, float duration);
template <TweenValue V>
ke::Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
             V end, float duration);
// Only the alpha of a colour; red, green and blue are left as they are each frame.
ke::Tween ToAlpha(const Ref<Object>& target, std::function<Color()> getter, std::function<void(Color)> setter,
                  float alpha, float duration);

// Kills the top-level tweens and sequences of a target (a tween inside a
// sequence belongs to its sequence). Returns how many.
int KillTweensOf(const Ref<Object>& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Ref<Object>& target);
// Live top-level tweens and sequences of the current engine.
int ActiveCount();

}  // namespace Tweens

namespace detail {
template <class V>
ke::Tween MakeValueTween(const Ref<Object>* target, std::function<V()> getter, std::function<void(V)> setter, V end,
                         float duration);
}

template <TweenValue V>
ke::Tween Tweens::To(const Ref<Object>& target, std::type_identity_t<std::function<V()>> getter,
                     std::type_identity_t<std::function<void(V)>> setter, V end, float duration) {
    return detail::MakeValueTween<V>(&target, std::move(getter), std::move(setter), end, duration);
}

template <TweenValue V>
ke::Tween Tweens::To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                     V end, float duration) {
    return detail::MakeValueTween<V>(nullptr, std::move(getter), std::move(setter), end, duration);
}

}  // namespace ke
