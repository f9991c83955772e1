/*
 * Runs the hammer from rest to smash. ActivateHammer shows it in its resting pose, AnimateHammer
 * schedules flight, swing and shatter on one sequence, and HideHammer puts it away. isSmashing
 * holds from the start of that sequence until its last callback.
 */
#include "game/board/QZ_HammerController.h"

#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_InGame.h"
#include "game/board/QZ_PowerBtn.h"
#include "game/core/QZ_Global.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_HammerController);

void QZ_HammerController::Reflect(ke::TypeBuilder<QZ_HammerController>& t) {
    t.Field("defaultTransform", &QZ_HammerController::defaultTransform)
        .Field("_hammer", &QZ_HammerController::_hammer)
        .Field("_animator", &QZ_HammerController::_animator);
}

void QZ_HammerController::Start() {
    // Saved once, as the swing may leave the hammer turned; ActivateHammer puts these angles back
    // each time.
    if (ke::GameObject* h = _hammer.Get()) eularAngles = h->transform()->eulerAngles();
}

void QZ_HammerController::ActivateHammer() {
    ke::GameObject* h = _hammer.Get();
    if (!h) return;
    if (ke::Transform* rest = defaultTransform.Get()) h->transform()->SetPosition(rest->position());
    h->transform()->SetEulerAngles(eularAngles);
    h->SetActive(true);
}

void QZ_HammerController::AnimateHammer(ke::Transform* target, ke::Vec3 pos, ke::Color assignedColor) {
    isSmashing = true;
    const ke::Vec3 panelAt = target ? target->position() : ke::Vec3{};
    ke::Ref<ke::GameObject> panel = target ? target->gameObject() : nullptr;
    ke::Ref<QZ_HammerController> me = this;
    ke::Sequence seq = ke::Tweens::Sequence();
    // Times are offsets from the start of the sequence: flight until 0.4 s, swing from 0.4 s,
    // shatter at 1.2 s, end at 1.6 s. The hammer keeps its own z, so just x and y follow the tap.
    if (ke::GameObject* h = _hammer.Get())
        seq.Insert(0, ke::DOMove(h->transform(), {pos.x, pos.y, h->transform()->position().z}, 0.4f));
    seq.InsertCallback(0.4f, [me] {
        if (QZ_HammerController* c = me.Get())
            if (ke::Animator* a = c->_animator.Get()) a->Play(BREAK);
    });
    // The panel may have fallen away meanwhile: the glass still bursts where it was.
    seq.InsertCallback(1.2f, [panel, panelAt, assignedColor] {
        if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) am->Show_PanelShatter(panelAt, assignedColor);
        if (ke::GameObject* p = panel.Get()) ke::Destroy(p);
    });
    seq.InsertCallback(1.6f, [me] {
        QZ_HammerController* c = me.Get();
        if (c) c->isSmashing = false;
        QZ_InGame* hud = QZ_InGame::instance.Get();
        // With a button, ending the power-up is left to it. Without one, the flag and the hammer
        // are reset here, or the power-up would remain armed.
        if (QZ_PowerBtn* btn = hud ? hud->_PowerBtn_Hammer.Get() : nullptr) {
            btn->SetPower_OFF();
        } else if (c) {
            QZ_Global::_hammerActive = false;
            c->HideHammer();
        }
    });
}

void QZ_HammerController::HideHammer() {
    if (ke::Animator* a = _animator.Get()) a->Stop();
    if (ke::GameObject* h = _hammer.Get()) h->SetActive(false);
}

}  // namespace kelvorn
