/*
 * Steps an ice block through its cracks: each BreakIce call stops the running animation, swaps the
 * visible stage object, plays the matching clip and lowers brokeCounter.
 */
#include "game/board/QZ_ScrewIce.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewIce);

void QZ_ScrewIce::Reflect(ke::TypeBuilder<QZ_ScrewIce>& t) {
    t.Field("_broke1", &QZ_ScrewIce::_broke1)
        .Field("_broke2", &QZ_ScrewIce::_broke2)
        .Field("_broke3", &QZ_ScrewIce::_broke3)
        .Field("_renderers", &QZ_ScrewIce::_renderers);
}

// At most one stage is shown at a time; three false values leave the block without a picture.
void QZ_ScrewIce::Stages(bool one, bool two, bool three) {
    if (ke::GameObject* g = _broke1.Get()) g->SetActive(one);
    if (ke::GameObject* g = _broke2.Get()) g->SetActive(two);
    if (ke::GameObject* g = _broke3.Get()) g->SetActive(three);
}

void QZ_ScrewIce::Start() {
    _animator = GetComponentInChildren<ke::Animator>(true);
    Stages(true, false, false);
}

// The counter is read before it is lowered. From 3, the calls show _broke2, then _broke3, then
// nothing, and the third one sets hasBroken.
void QZ_ScrewIce::BreakIce() {
    ke::Animator* a = _animator.Get();
    if (a) a->Stop();
    if (brokeCounter >= 3) {
        _currentState = BROKE_1;
        Stages(false, true, false);
    } else if (brokeCounter == 2) {
        _currentState = BROKE_2;
        Stages(false, false, true);
    } else {
        _currentState = BROKE_3;
        Stages(false, false, false);
        hasBroken = true;
    }
    if (a) a->Play(_currentState);
    --brokeCounter;
}

void QZ_ScrewIce::Hide() {
    gameObject()->SetActive(false);
    if (ke::Animator* a = _animator.Get()) a->Stop();
}

}  // namespace kelvorn
