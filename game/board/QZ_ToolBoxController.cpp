/*
 * Runs one toolbox from entry to exit. QZ_ToolBoxManager calls it to the waiting or active point,
 * and on arrival it registers itself there; an active box then asks QZ_GameManager to send over
 * screws from the temporary row. Once CheckFilled finds all places occupied, the box leaves after
 * a short delay, calls in the next one and has the manager recount. While the extra-toolbox power
 * is on, filled boxes stay until both are full.
 */
#include "game/board/QZ_ToolBoxController.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ToolBoxController);

void QZ_ToolBoxController::Reflect(ke::TypeBuilder<QZ_ToolBoxController>& t) {
    t.Field("renderer_box", &QZ_ToolBoxController::renderer_box)
        .Field("renderer_handle", &QZ_ToolBoxController::renderer_handle)
        .Field("renderer_cover", &QZ_ToolBoxController::renderer_cover)
        .Field("slotsList", &QZ_ToolBoxController::slotsList)
        .Field("animationTime", &QZ_ToolBoxController::animationTime)
        .Field("_vfx_complete", &QZ_ToolBoxController::_vfx_complete);
}

void QZ_ToolBoxController::Start() {
    if (!_animator) _animator = GetComponentInChildren<ke::Animator>(true);
}

void QZ_ToolBoxController::SetColor(COLOR_TYPE tc) {
    _ColorType = tc;
    // Without an assets manager the box keeps the _color it had and still paints its parts with
    // it.
    if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) _color = am->GetScrewColor(tc);
    for (const auto& r : {renderer_handle, renderer_box, renderer_cover})
        if (ke::SpriteRenderer* p = r.Get()) p->color = _color;
    // This tints the stars but hides them all, so star places must be switched on after SetColor,
    // as SetUpToolBox does.
    for (const auto& s : slotsList)
        if (QZ_Slot* slot = s.Get()) slot->SetColor(_color, false);
    if (ke::ParticleSystem* fx = _vfx_complete.Get()) fx->startColor = _color;
}

void QZ_ToolBoxController::MoveToPoint(bool active) {
    gameObject()->SetActive(true);
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    ke::Transform* point = tbm ? (active ? tbm->activePoint : tbm->preactivePoint).Get() : nullptr;
    // With no target point the box tweens to where it already stands, so the arrival callback
    // still runs after animationTime.
    ke::Vec3 to = point ? point->position() : transform()->position();
    ke::Ref<QZ_ToolBoxController> me = this;
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.Append(ke::DOMove(transform(), to, animationTime));
    // Screws are routed to a box only once it has arrived.
    seq.AppendCallback([me, active] {
        QZ_ToolBoxController* box = me.Get();
        QZ_ToolBoxManager* m = QZ_ToolBoxManager::instance.Get();
        if (!box || !m) return;
        // A waiting box is only noted as next; it receives no screws from the temporary row until
        // it reaches the active point.
        if (!active) {
            m->nextActiveToolBox = box;
            return;
        }
        m->activeToolBox = box;
        if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->SendScrewsFromTempSlots();
    });
}

void QZ_ToolBoxController::ToolBox_In() { MoveToPoint(true); }

void QZ_ToolBoxController::ToolBox_InBetween() { MoveToPoint(false); }

void QZ_ToolBoxController::CheckFilled() {
    // isFilled latches: later calls return here, so the animation and the departure start once per
    // box.
    if (isFilled) return;
    bool full = true;
    for (const auto& s : slotsList)
        if (QZ_Slot* slot = s.Get(); !slot || !slot->isOccupied) full = false;
    isFilled = full;
    if (!full) return;
    if (ke::Animator* a = _animator.Get()) a->Play(BOX_FULL);
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_Covered();
    ke::Ref<QZ_ToolBoxController> me = this;
    ke::Sequence seq = ke::Tweens::Sequence();
    // isFilled is already true during these 0.6 seconds, so CheckBothFilled and UpdateCounter see
    // the box as full before it moves.
    seq.AppendInterval(0.6f);
    seq.AppendCallback([me] {
        if (QZ_ToolBoxController* box = me.Get()) box->ToolBox_Out(true);
    });
}

void QZ_ToolBoxController::ToolBox_Out(bool callSetActive) {
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    // Under the power a full box waits for its partner: the first one finds CheckBothFilled false
    // and stays, the second ends the power. The flag has to be off before boxes are sent out,
    // because this branch returns without moving them.
    if (QZ_Global::_extraToolBoxActive) {
        if (tbm && tbm->CheckBothFilled()) tbm->EndPower();
        return;
    }
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_ToolBoxOut();
    ke::Transform* end = tbm ? tbm->endPoint.Get() : nullptr;
    ke::Vec3 to = end ? end->position() : transform()->position();
    ke::Ref<QZ_ToolBoxController> me = this;
    ke::Sequence seq = ke::Tweens::Sequence();
    // Leaving takes half the arrival time: 0.25 seconds with the default animationTime of 0.5.
    seq.Append(ke::DOMove(transform(), to, animationTime * 0.5f));
    seq.AppendCallback([me] {
        QZ_ToolBoxController* box = me.Get();
        if (!box) return;
        box->gameObject()->SetActive(false);
        // The recount waits until the box is out of sight, so a win is not declared while the last
        // box is still moving.
        if (QZ_ToolBoxManager* m = QZ_ToolBoxManager::instance.Get()) m->UpdateCounter();
    });
    if (!tbm) return;
    // The next box is called in as soon as the leaving tween is set up, so both move at the same
    // time.
    if (callSetActive) tbm->SetActiveToolBox();
    tbm->CountLeaving(this);
}

}  // namespace kelvorn
