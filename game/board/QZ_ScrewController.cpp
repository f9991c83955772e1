/*
 * Takes a tapped screw from its place to a slot that can receive it. OnTapUp checks that the screw
 * may move, frees its hole and asks the game manager for a slot; Click_Screw then advances
 * shutters, ice and bombs and starts MoveIt, whose sequence ends in Arrive and EndStep. A slot is
 * booked at take-off but occupied on arrival, so Arrive must handle one that was filled in
 * between. _clicked refuses further taps once the screw has left, and _overlap refuses them while
 * something covers it.
 */
#include "game/board/QZ_ScrewController.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_AssetsManager.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_LayersManager.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewBomb.h"
#include "game/board/QZ_ScrewIce.h"
#include "game/board/QZ_ScrewLock.h"
#include "game/board/QZ_ScrewShutter.h"
#include "game/board/QZ_ScrewTap.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/board/Util_CircleCollisionChecker.h"
#include "game/core/QZ_Global.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/QZ_QuestManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewController);

void QZ_ScrewController::Reflect(ke::TypeBuilder<QZ_ScrewController>& t) {
    t.Field("screw_Body", &QZ_ScrewController::screw_Body)
        .Field("screw_Shaft", &QZ_ScrewController::screw_Shaft)
        .Field("screw_Top", &QZ_ScrewController::screw_Top)
        .Field("screw_Pattern", &QZ_ScrewController::screw_Pattern)
        .Field("screw_BounceIndication", &QZ_ScrewController::screw_BounceIndication)
        .Field("screw_Shadow", &QZ_ScrewController::screw_Shadow)
        .Field("screw_Shine", &QZ_ScrewController::screw_Shine)
        .Field("circleCollider", &QZ_ScrewController::circleCollider)
        .Field("unscrew_rotation", &QZ_ScrewController::unscrew_rotation)
        .Field("screw_rotation", &QZ_ScrewController::screw_rotation)
        .Field("animationTime", &QZ_ScrewController::animationTime)
        .Field("heightFactor", &QZ_ScrewController::heightFactor)
        .Field("renderer_shaft", &QZ_ScrewController::renderer_shaft)
        .Field("renderer_top", &QZ_ScrewController::renderer_top)
        .Field("renderer_pattern", &QZ_ScrewController::renderer_pattern)
        .Field("renderer_bounceIndication", &QZ_ScrewController::renderer_bounceIndication)
        .Field("renderer_shine", &QZ_ScrewController::renderer_shine)
        .Field("_animator", &QZ_ScrewController::_animator)
        .Field("_screwTap", &QZ_ScrewController::_screwTap);
}

void QZ_ScrewController::Start() {
    // Until the delayed ActivateScrew has run, the screw counts as uncovered.
    _overlap = false;
    _circleCollisionChecker = GetComponent<Util_CircleCollisionChecker>();
    KE_INVOKE(ActivateScrew, 0.4f);
}

// Missing pieces are left out, so callers can use the pointers without checking them.
std::vector<ke::SpriteRenderer*> QZ_ScrewController::Renderers() const {
    std::vector<ke::SpriteRenderer*> out;
    for (const auto& r : {renderer_shaft, renderer_top, renderer_pattern, renderer_bounceIndication, renderer_shine})
        if (ke::SpriteRenderer* p = r.Get()) out.push_back(p);
    // The template's shadow and body pieces travel in the same layer.
    for (const auto& part : {screw_Shadow, screw_Body})
        if (ke::GameObject* g = part.Get())
            if (auto* r = g->GetComponent<ke::SpriteRenderer>()) out.push_back(r);
    return out;
}

void QZ_ScrewController::SetSortingLayers() {
    QZ_LayersManager* lm = QZ_LayersManager::instance.Get();
    if (!lm) return;
    for (ke::SpriteRenderer* r : Renderers()) r->SetSortingLayerName(lm->SL_Name_Screw);
}

// Lifts the pieces to the topmost sorting layer for the flight. Unlike SetSortingLayers it also
// works without a layers manager, using the name OG.
void QZ_ScrewController::SetSortOrder() {
    std::string topmost = "OG";
    if (QZ_LayersManager* lm = QZ_LayersManager::instance.Get()) topmost = lm->SL_TOPMOST;
    for (ke::SpriteRenderer* r : Renderers()) r->SetSortingLayerName(topmost);
}

void QZ_ScrewController::Set_Visibility(bool visible) {
    for (const auto& part : {screw_Body, screw_Shaft, screw_Top})
        if (ke::GameObject* g = part.Get()) g->SetActive(visible);
}

// Without an assets manager the previous _color is applied again, though _ColorType has already
// changed. The top is tinted twice, through its renderer and through its material's _BaseColor.
void QZ_ScrewController::SetColor(COLOR_TYPE sc) {
    _ColorType = sc;
    if (QZ_AssetsManager* am = QZ_AssetsManager::instance.Get()) _color = am->GetScrewColor(sc);
    if (ke::SpriteRenderer* top = renderer_top.Get()) {
        top->color = _color;
        top->material().SetColor("_BaseColor", _color);
    }
    if (ke::SpriteRenderer* r = renderer_shaft.Get()) r->color = _color;
    if (ke::SpriteRenderer* r = renderer_pattern.Get()) r->color = _color;
}

// A screw may move when it is uncovered, not yet taken and no hammer is armed. A lock, ice or
// shutter must also have been opened or broken; a cover type whose object is missing does not
// block the screw.
bool QZ_ScrewController::CheckValid() {
    bool free = !_overlap && !_clicked && !QZ_Global::_hammerActive;
    switch (_cover) {
        case SCREW_COVER::LOCK: {
            QZ_ScrewLock* lock = _lockAssigned.Get();
            return free && (!lock || lock->isOpen);
        }
        case SCREW_COVER::ICE: {
            QZ_ScrewIce* ice = _iceAssigned.Get();
            return free && (!ice || ice->hasBroken);
        }
        case SCREW_COVER::SHUTTER: {
            QZ_ScrewShutter* shutter = _shutterAssigned.Get();
            if (shutter && !shutter->isOpen) {
                QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get();
                // This is the last screw left, for example 39 of 40 taken out. Since shutters are
                // toggled by moving a screw, no other move remains that could open this one, so
                // the player is told to use the hammer.
                if (sm && sm->totalScrewsCounter == sm->totalUnscrewCounter + 1)
                    if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get())
                        tm->ShowToast("You are Stuck! Use hammer to remove Shutter.", TOAST_COLOR::BLACK);
                return false;
            }
            return free;
        }
        default:
            return free;
    }
}

void QZ_ScrewController::OnTapUp() {
    if (!CheckValid()) return;
    // The old hole is released and forgotten before a new place is requested; after a failed
    // request the next tap finds no hole to reset.
    if (QZ_Slot* hole = slot.Get()) {
        hole->Reset();
        slot = nullptr;
    }
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (!gm) return;
    slot = gm->SendValidSlot(_ColorType, _type);
    if (!slot) return;  // stays in place, holeless but still tappable
    Click_Screw();
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->Play_UnScrew();
}

void QZ_ScrewController::Click_Screw() {
    _clicked = true;
    // The screw's own shutter and bomb are marked before the managers run below, so that this move
    // no longer counts against them.
    if (QZ_ScrewShutter* s = _shutterAssigned.Get()) s->hasUsed = true;
    if (QZ_ScrewBomb* b = _bombAssigned.Get()) b->hasFused = true;
    // A connected move does not count as a turn: shutters, ice and bombs stay as they are. The
    // flag is cleared so that it covers a single move.
    if (isConnectMove) {
        isConnectMove = false;
    } else {
        if (QZ_ShutterManager* m = QZ_ShutterManager::instance.Get()) m->Toggle_Shutter();
        if (QZ_IceManager* m = QZ_IceManager::instance.Get()) m->Break_Ice();
        if (QZ_BombManager* m = QZ_BombManager::instance.Get()) m->Bomb_Tick();
    }
    MoveIt();
    if (QZ_QuestManager* q = QZ_QuestManager::instance.Get()) {
        q->UpdateProgress(QUEST_TYPE::UNSCREW_SCREWS, 1, false, COLOR_TYPE::Aqua);
        q->UpdateProgress(QUEST_TYPE::SCREW_COLOR, 1, false, _ColorType);
    }
    // Counted at take-off, not on arrival, so a screw still in flight is already included when
    // CheckValid looks for the last one.
    if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get()) sm->totalUnscrewCounter += 1;
}

void QZ_ScrewController::MoveIt() {
    QZ_Slot* dest = slot.Get();
    if (!dest) return;
    SetSortOrder();
    // As a trigger the collider does not push other bodies while the screw rises and crosses the
    // board.
    if (ke::CircleCollider2D* c = circleCollider.Get()) c->SetIsTrigger(true);
    dest->screwAssigned = this;
    dest->isBooked = true;

    const float t = animationTime, h = heightFactor;
    ke::Vec3 start = transform()->position();
    ke::Vec3 target = dest->transform()->position();
    ke::Ref<ke::Transform> self = transform();
    ke::Ref<ke::Transform> pattern = screw_Pattern ? screw_Pattern->transform() : nullptr;
    ke::Ref<ke::Transform> shaft = screw_Shaft ? screw_Shaft->transform() : nullptr;
    // The callbacks look these references up when they run, as the screw or the slot may be gone
    // by then.
    ke::Ref<QZ_ScrewController> me = this;
    ke::Ref<QZ_Slot> destination = dest;
    ke::Ref<ke::CircleCollider2D> collider = circleCollider;

    // All times are multiples of animationTime. With 0.1 the screw rises and unscrews until 0.15,
    // crosses from 0.25 to 0.35, sinks until 0.55 and turns in until 0.75, when Arrive runs;
    // EndStep follows at 0.95. Moving one step means shifting those after it.
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.Insert(0, ke::DOMoveY(self, start.y + h, 1.5f * t));
    // Only a screw leaving its panel still carries the panel's scale. The reference is cleared
    // next, so a flight restarted by Arrive does not scale again.
    if (_panelController) seq.Insert(0, ke::DOScale(self, 1.0f, t));
    _panelController = nullptr;
    if (pattern) seq.Insert(0, ke::DOLocalRotate(pattern, unscrew_rotation, 1.5f * t));
    if (shaft) seq.Insert(0, ke::DOScaleY(shaft, 1.0f, 1.5f * t));
    seq.Insert(2.5f * t, ke::DOMove(self, {target.x, target.y + h, target.z}, t));
    // The collider turns solid again above the target, just before the screw sinks.
    seq.InsertCallback(3.5f * t, [collider] {
        if (ke::CircleCollider2D* c = collider.Get()) c->SetIsTrigger(false);
    });
    seq.Insert(3.5f * t, ke::DOMoveY(self, target.y, 2.0f * t));
    if (shaft) seq.Insert(3.5f * t, ke::DOScaleY(shaft, 0.1f, 2.0f * t));
    if (pattern) seq.Insert(5.5f * t, ke::DOLocalRotate(pattern, screw_rotation, 2.0f * t));
    seq.InsertCallback(7.5f * t, [me, destination] {
        if (QZ_ScrewController* s = me.Get()) s->Arrive(destination);
    });
    if (pattern) seq.Insert(7.5f * t, ke::DOLocalRotate(pattern, screw_rotation, 2.0f * t));
    seq.InsertCallback(9.5f * t, [me, destination] {
        if (QZ_ScrewController* s = me.Get()) s->EndStep(destination);
    });
    // Ties the sequence to this screw, so that it does not outlive it.
    seq.SetTarget(ke::Ref<ke::Object>(this));
}

void QZ_ScrewController::Arrive(ke::Ref<QZ_Slot> destination) {
    QZ_Slot* dest = destination.Get();
    if (!dest) return;
    if (dest->isOccupied) {
        // Taken meanwhile: fly on from here to whatever place is free now.
        QZ_GameManager* gm = QZ_GameManager::instance.Get();
        slot = gm ? gm->SendValidSlot(_ColorType, _type) : nullptr;
        if (slot) {
            MoveIt();
        } else if (QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get()) {
            // No place now: wait for one, so the level can still be won or lost.
            row->AddStranded(this);
        }
        return;
    }
    // The slot is marked and the screw attached to it before the toolboxes are checked, so the
    // check can take this screw into account.
    dest->isOccupied = true;
    transform()->SetParent(dest->transform(), true);
    if (QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get()) {
        if (QZ_ToolBoxController* active = tbm->activeToolBox.Get()) active->CheckFilled();
        // A second toolbox can receive screws only while the extra toolbox power-up is on, so it
        // is checked only then.
        if (QZ_Global::_extraToolBoxActive)
            if (QZ_ToolBoxController* next = tbm->nextActiveToolBox.Get()) next->CheckFilled();
    }
}

// Refreshes the row's counter after each flight. With the extra toolbox on, it also puts the screw
// exactly on its slot; a squared distance under 1e-10, that is a gap under 0.00001, is left alone.
void QZ_ScrewController::EndStep(ke::Ref<QZ_Slot>) {
    if (QZ_GenericSlotsManager* row = QZ_GenericSlotsManager::instance.Get()) row->UpdateCounter();
    if (!QZ_Global::_extraToolBoxActive) return;
    QZ_Slot* dest = slot.Get();
    if (!dest) return;
    ke::Vec3 d = transform()->position() - dest->transform()->position();
    if (d.SqrLength() >= 1e-10f) transform()->SetPosition(dest->transform()->position());
}

// Measures the overlap that CheckValid relies on; a screw without a checker counts as uncovered. A
// bomb on a covered screw keeps its sparks hidden, but its counter is drawn all the same.
void QZ_ScrewController::ActivateScrew() {
    Util_CircleCollisionChecker* checker = _circleCollisionChecker.Get();
    _overlap = checker ? checker->IsOverlapping() : false;
    if (QZ_ScrewBomb* bomb = _bombAssigned.Get()) bomb->ShowStatus(!_overlap);
}

}  // namespace kelvorn
