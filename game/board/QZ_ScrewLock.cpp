/*
 * Plays a lock's opening once a key arrives, then frees the locked screw. Until the last callback
 * the screw's cover stays LOCK, so QZ_ScrewTap keeps ignoring it.
 */
#include "game/board/QZ_ScrewLock.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewKey.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewLock);

void QZ_ScrewLock::Reflect(ke::TypeBuilder<QZ_ScrewLock>& t) {
    t.Field("_rendererBase", &QZ_ScrewLock::_rendererBase)
        .Field("_rendererHandle", &QZ_ScrewLock::_rendererHandle)
        .Field("_particleSystem", &QZ_ScrewLock::_particleSystem);
}

void QZ_ScrewLock::OpenLock(QZ_ScrewKey* _key) {
    if (isOpen) return;
    // Set before the animation starts, so a second call during it does nothing.
    isOpen = true;
    ke::Ref<QZ_ScrewLock> me = this;
    ke::Ref<QZ_ScrewKey> key = _key;
    ke::Sequence seq = ke::Tweens::Sequence();
    // At 0.2 seconds the key vanishes, the particles start and the handle begins to rise; the
    // handle stops at 0.8, and the lock goes at 1.0.
    seq.InsertCallback(0.2f, [me, key] {
        if (QZ_ScrewKey* k = key.Get()) k->gameObject()->SetActive(false);
        if (QZ_ScrewLock* l = me.Get())
            if (ke::GameObject* fx = l->_particleSystem.Get()) fx->SetActive(true);
    });
    if (ke::SpriteRenderer* handle = _rendererHandle.Get()) seq.Insert(0.2f, ke::DOLocalMoveY(handle->transform(), 0.45f, 0.6f));
    seq.InsertCallback(1.0f, [me] {
        QZ_ScrewLock* l = me.Get();
        if (!l) return;
        if (QZ_ScrewController* s = l->_screwAssigned.Get()) {
            s->_lockAssigned = nullptr;
            s->_cover = SCREW_COVER::NONE;
        }
        l->gameObject()->SetActive(false);
    });
}

}  // namespace kelvorn
