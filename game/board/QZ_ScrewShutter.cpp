/*
 * Plays a shutter's open or close clip and keeps isOpen in step with it, which QZ_ShutterManager
 * reads to ask for the opposite state next time.
 */
#include "game/board/QZ_ScrewShutter.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewShutter);

void QZ_ScrewShutter::Reflect(ke::TypeBuilder<QZ_ScrewShutter>& t) { t.Field("_renderer", &QZ_ScrewShutter::_renderer); }

void QZ_ScrewShutter::Start() { _animator = GetComponentInChildren<ke::Animator>(true); }

void QZ_ScrewShutter::SetStatus(bool status) {
    ke::Animator* a = _animator.Get();
    if (a) a->Stop();
    // A used shutter still has its animation stopped, but keeps its last state.
    if (hasUsed) return;
    isOpen = status;
    _currentState = status ? SHUTTER_OPEN : SHUTTER_CLOSE;
    if (a) a->Play(_currentState);
}

void QZ_ScrewShutter::Hide() {
    gameObject()->SetActive(false);
    if (ke::Animator* a = _animator.Get()) a->Stop();
}

}  // namespace kelvorn
