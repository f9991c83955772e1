/*
 * Ties two screws together and releases both from one tap. Attach_Screws marks both screws and
 * lays the handles on them; ScrewTapUp checks the pair and runs a timed sequence that takes the
 * tapped screw first, its partner next, and finally removes the rope. OnDestroy unties whatever is
 * still marked as held by this rope.
 */
#include "game/board/QZ_ScrewRope.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/core/QZ_HapticsManager.h"
#include "game/core/QZ_ToastManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewRope);

void QZ_ScrewRope::Reflect(ke::TypeBuilder<QZ_ScrewRope>& t) {
    t.Field("_renderer", &QZ_ScrewRope::_renderer).Field("handle1", &QZ_ScrewRope::handle1).Field("handle2", &QZ_ScrewRope::handle2);
}

// Both screws must exist, as they are used without a test.
void QZ_ScrewRope::Attach_Screws(QZ_ScrewController* c1, QZ_ScrewController* c2) {
    _screw1 = c1;
    _screw2 = c2;
    for (QZ_ScrewController* c : {c1, c2}) {
        c->_cover = SCREW_COVER::ROPE;
        c->_ropeAssigned = this;
    }
    auto layerOf = [](QZ_ScrewController* c) {
        ke::SpriteRenderer* top = c->renderer_top.Get();
        return top ? top->sortingLayerName() : std::string("Default");
    };
    auto place = [](ke::GameObject* handle, QZ_ScrewController* c, const std::string& layer) {
        if (!handle) return;
        if (auto* r = handle->GetComponent<ke::SpriteRenderer>()) r->SetSortingLayerName(layer);
        // The hole's position is preferred; the screw's own serves when it has no slot.
        ke::Vec3 at = c->slot ? c->slot->transform()->position() : c->transform()->position();
        handle->transform()->SetPosition(at);
    };
    place(handle1.Get(), c1, layerOf(c1));
    place(handle2.Get(), c2, layerOf(c2));
    // The rope has one renderer, so it takes the layer of the first screw, while each handle takes
    // that of its own.
    if (ke::SpriteRenderer* r = _renderer.Get()) r->SetSortingLayerName(layerOf(c1));
}

void QZ_ScrewRope::ScrewTapUp(int screwId) {
    QZ_ScrewController* a = _screw1.Get();
    QZ_ScrewController* b = _screw2.Get();
    if (!a || !b || isBreaking) return;
    // Both must be free, or neither moves; nothing has been changed yet, so the player can try
    // again.
    if (!a->CheckValid() || !b->CheckValid()) {
        if (QZ_ToastManager* tm = QZ_ToastManager::instance.Get()) tm->ShowToast("Free the Connected Screw!", TOAST_COLOR::BLACK);
        return;
    }
    // Marks the untapped partner and makes _screw1 the tapped screw. With ids 4 and 7 and a tap on
    // 7, screw 4 is marked and the swap puts 7 first, so 7 leaves at 0.2 seconds and 4 at 0.4.
    if (screwId == a->screwID) {
        b->isConnectMove = true;
    } else {
        a->isConnectMove = true;
        std::swap(_screw1, _screw2);
    }
    isBreaking = true;
    ke::Ref<QZ_ScrewRope> me = this;
    // Looks the screw up when it fires, so the swap above is respected and a screw or rope
    // destroyed meanwhile is skipped.
    auto take = [me](bool first) {
        QZ_ScrewRope* rope = me.Get();
        if (!rope) return;
        QZ_ScrewController* s = (first ? rope->_screw1 : rope->_screw2).Get();
        if (!s) return;
        s->OnTapUp();
        // Cleared after OnTapUp, so that call still begins with the ROPE cover in place.
        s->_cover = SCREW_COVER::NONE;
    };
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.InsertCallback(0.2f, [take] { take(true); });
    seq.InsertCallback(0.4f, [take] { take(false); });
    seq.InsertCallback(0.5f, [me] {
        QZ_ScrewRope* rope = me.Get();
        if (!rope) return;
        if (ke::GameObject* h = rope->handle2.Get()) ke::Destroy(h);
        if (ke::GameObject* h = rope->handle1.Get()) ke::Destroy(h);
        if (ke::SpriteRenderer* r = rope->_renderer.Get()) r->color = ke::Color::White();
        if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayEffect(hm->sfx_ropeBreak, nullptr, 1.0f);
    });
    // The rope object outlives its handles by 4.5 seconds before it is destroyed.
    seq.InsertCallback(5.5f, [me] {
        if (QZ_ScrewRope* rope = me.Get()) ke::Destroy(rope->gameObject());
    });
}

void QZ_ScrewRope::OnDestroy() {
    // A screw never stays tied to a rope that is gone.
    for (const auto& ref : {_screw1, _screw2})
        if (QZ_ScrewController* s = ref.Get(); s && (!s->_ropeAssigned.Get() || s->_ropeAssigned.Get() == this)) {
            s->_ropeAssigned = nullptr;
            if (s->_cover == SCREW_COVER::ROPE) s->_cover = SCREW_COVER::NONE;
        }
}

}  // namespace kelvorn
