/*
 * Turns a press and release on a screw into game actions. The press refreshes every listed screw's
 * state, and the release chooses by cover whether the rope, the key or the screw itself handles
 * the tap. Both ignore a pointer over the UI.
 */
#include "game/board/QZ_ScrewTap.h"

#include "engine/input/Input.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewRope.h"
#include "game/board/QZ_ScrewsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewTap);

void QZ_ScrewTap::Reflect(ke::TypeBuilder<QZ_ScrewTap>& t) { t.Field("controller", &QZ_ScrewTap::controller); }

void QZ_ScrewTap::Start() { controller = GetComponentInParent<QZ_ScrewController>(); }

void QZ_ScrewTap::OnMouseDown() {
    if (ke::Input::IsPointerOverUI()) return;
    // The release then works on fresh coverage.
    if (QZ_ScrewsManager* sm = QZ_ScrewsManager::instance.Get()) sm->ScrewActivation();
}

void QZ_ScrewTap::OnMouseUp() {
    if (ke::Input::IsPointerOverUI()) return;
    QZ_ScrewController* c = controller.Get();
    if (!c) return;
    switch (c->_cover) {
        case SCREW_COVER::ROPE:
            // The id tells the rope which end was tapped, and so which screw leaves first.
            if (QZ_ScrewRope* rope = c->_ropeAssigned.Get()) rope->ScrewTapUp(c->screwID);
            break;
        case SCREW_COVER::LOCK:
            break;  // a locked screw is freed only through its key
        case SCREW_COVER::KEY:
            if (QZ_ScrewKey* key = c->_keyAssigned.Get()) key->ScrewTapUp();
            break;
        // Any other cover, such as a shutter, goes to the screw's own OnTapUp along with uncovered
        // screws.
        default:
            c->OnTapUp();
            break;
    }
}

}  // namespace kelvorn
