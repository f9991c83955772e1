/*
 * Sends a key from its tapped screw to a lock. ScrewTapUp picks and claims a lock, releases the
 * screw and starts the flight; OpenLock moves the key and, on arrival, clears the screw's key
 * cover before handing over to QZ_ScrewLock::OpenLock.
 */
#include "game/board/QZ_ScrewKey.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_LockKeyManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/core/QZ_ToastManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewKey);

void QZ_ScrewKey::Reflect(ke::TypeBuilder<QZ_ScrewKey>& t) { t.Field("_renderer", &QZ_ScrewKey::_renderer); }

void QZ_ScrewKey::ScrewTapUp() {
    QZ_ScrewController* screw = _screwAssigned.Get();
    // Checked before a lock is looked up, so a blocked screw neither claims a lock nor shows the
    // toast.
    if (!screw || !screw->CheckValid()) return;
    QZ_LockKeyManager* m = QZ_LockKeyManager::instance.Get();
    _lockAssigned = m ? m->FindActiveLock() : nullptr;
    if (!_lockAssigned) {
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast("Free the Lock!", TOAST_COLOR::BLACK);
        return;
    }
    // Claimed now, not at the key's arrival: a second key tapped during this
    // flight goes to another lock.
    _lockAssigned->isClaimed = true;
    screw->OnTapUp();
    if (ke::SpriteRenderer* r = _renderer.Get())
        if (QZ_LayersManager* lm = QZ_LayersManager::instance.Get()) r->SetSortingLayerName(lm->SL_TOPMOST);
    OpenLock(_lockAssigned.Get());
}

void QZ_ScrewKey::OpenLock(QZ_ScrewLock* screwLock) {
    if (!screwLock) return;
    _lockAssigned = screwLock;
    // Under the lock's parent, the key no longer follows whatever it hung on while it flies.
    transform()->SetParent(screwLock->transform()->parent(), true);
    if (ke::SpriteRenderer* r = _renderer.Get())
        if (QZ_LockKeyManager* m = QZ_LockKeyManager::instance.Get(); m && m->sprite_keyActive) r->sprite = m->sprite_keyActive;
    // The flight lasts 0.6 seconds, and key or lock may be gone by its end, so the callback holds
    // references and tests them again.
    ke::Ref<QZ_ScrewKey> me = this;
    ke::Ref<QZ_ScrewLock> lock = screwLock;
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.Append(ke::DOMove(transform(), screwLock->transform()->position(), 0.6f));
    seq.AppendCallback([me, lock] {
        QZ_ScrewKey* k = me.Get();
        if (!k) return;
        if (QZ_ScrewController* s = k->_screwAssigned.Get()) {
            s->_keyAssigned = nullptr;
            s->_cover = SCREW_COVER::NONE;
        }
        // The key passes itself along because the lock hides it during its own opening animation.
        if (QZ_ScrewLock* l = lock.Get()) l->OpenLock(k);
    });
}

}  // namespace kelvorn
