/*
 * Builds colour and alpha tweens over a renderer's color field, through getter and setter lambdas
 * that hold a raw pointer and so need the renderer alive whenever they run.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace ke {

Tween DOColor(Ref<SpriteRenderer> renderer, Color to, float duration) {
    SpriteRenderer* r = renderer.Get();
    return Tweens::To<Color>(
        Ref<Object>(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, to, duration);
}

Tween DOFade(Ref<SpriteRenderer> renderer, float alpha, float duration) {
    SpriteRenderer* r = renderer.Get();
    return Tweens::ToAlpha(
        Ref<Object>(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, alpha, duration);
}

}  // namespace ke
