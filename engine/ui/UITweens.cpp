/*
 * Starts tweens that read and write one property of a UI element through a pair of lambdas. Each
 * function resolves its Ref first and returns an empty Tween when there is no element.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

namespace ke {

Tween DOColor(Ref<Graphic> g, Color to, float duration) {
    Graphic* raw = g.Get();
    if (!raw) return {};
    // The lambdas hold a bare pointer, so the Ref<Object> passed as the tween's owner must name
    // the same element: it is what ties the tween to the element's lifetime.
    return Tweens::To<Color>(Ref<Object>(raw), [raw] { return raw->color; }, [raw](Color c) { raw->color = c; }, to,
                             duration);
}

Tween DOFade(Ref<Graphic> g, float alpha, float duration) {
    Graphic* raw = g.Get();
    if (!raw) return {};
    return Tweens::ToAlpha(Ref<Object>(raw), [raw] { return raw->color; }, [raw](Color c) { raw->color = c; }, alpha,
                           duration);
}

Tween DOFade(Ref<CanvasGroup> group, float alpha, float duration) {
    CanvasGroup* raw = group.Get();
    if (!raw) return {};
    return Tweens::To<float>(Ref<Object>(raw), [raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, alpha,
                             duration);
}

Tween DOFillAmount(Ref<UIImage> image, float to, float duration) {
    UIImage* raw = image.Get();
    if (!raw) return {};
    return Tweens::To<float>(Ref<Object>(raw), [raw] { return raw->fillAmount; },
                             [raw](float v) { raw->fillAmount = v; }, to, duration);
}

}  // namespace ke
