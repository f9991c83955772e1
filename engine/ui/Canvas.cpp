/*
 * Fits a root canvas to the screen and enters or removes it in the UI system as it is enabled or
 * disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace ke {

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }
KE_REGISTER_COMPONENT(Canvas);

// Looks at every ancestor, so a canvas several levels up also makes this one nested.
bool Canvas::IsRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt) {
        if (!warnedNotRect_) Log::Warn("ui: canvas '{}' has no rectangle (make it with CreateUI)", name());
        warnedNotRect_ = true;
        return;
    }
    // A nested canvas keeps its own rectangle.
    if (!IsRootCanvas()) return;
    Vec2 size = Application::ScreenSize();
    if (!(rt->size() == size)) rt->SetRootSize(size);
    Vec2 pivot = rt->pivot();
    // Puts the lower-left corner at the world origin: a 1080 x 1920 screen with a centred pivot
    // wants (540, 960). The z stays as it was.
    Vec3 want{pivot.x * size.x, pivot.y * size.y, rt->position().z};
    Vec3 now = rt->position();
    if (std::fabs(now.x - want.x) > 1e-3f || std::fabs(now.y - want.y) > 1e-3f) rt->SetPosition(want);
    // An unrotated quaternion has x, y and z at zero, so their sum measures any tilt.
    Quat q = rt->rotation();
    if (std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z) > 1e-6f) rt->SetRotation(Quat{});
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() { UISystem::Current().AddCanvas(this); }

void Canvas::OnDisable() {
    // Find may give null, in which case there is no list to leave.
    if (UISystem* s = UISystem::Find()) s->RemoveCanvas(this);
}

}  // namespace ke
