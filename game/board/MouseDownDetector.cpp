#include "game/board/MouseDownDetector.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/board/QZ_HammerController.h"
#include "game/board/QZ_PanelController.h"
#include "game/core/QZ_Global.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(MouseDownDetector);

void MouseDownDetector::Reflect(ke::TypeBuilder<MouseDownDetector>&) {}

void MouseDownDetector::Update() {
    if (!ke::Input::GetMouseButtonUp(0) || !QZ_Global::_hammerActive) return;
    // A release on a HUD button (the one that armed the hammer, or any other)
    // is the button's, never a smash of the glass beneath it.
    if (ke::Input::IsPointerOverUI()) return;
    QZ_HammerController* hammer = QZ_HammerController::instance.Get();
    if (!hammer) return;
    ke::Camera* cam = ke::Camera::main();
    if (!cam) return;
    const ke::Vec3 screen = ke::Input::mousePosition();
    // Only the front-most collider counts: a screw there saves the glass under
    // it, and a hole lets the point through to whatever lies below.
    ke::Collider2D* front = ke::Input::PickCollider({screen.x, screen.y});
    if (!front) return;
    QZ_PanelController* panel = front->gameObject()->GetComponent<QZ_PanelController>();
    if (!panel) return;
    QZ_Global::_hammerActive = false;
    const ke::Vec3 p = cam->ScreenToWorldPoint(screen);
    const ke::Vec3 at = cam->WorldToScreenPoint({p.x, p.y, 0});
    hammer->AnimateHammer(panel->transform(), at, panel->assignedColor);
}

}  // namespace kelvorn
