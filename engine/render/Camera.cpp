/*
 * Converts between world space and the screen, and lists enabled cameras with the render system.
 * The conversions share PixelsPerUnitAt, which turns a distance in front of the camera into a
 * scale.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace ke {

KE_REGISTER_COMPONENT(Camera);

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
}

Camera* Camera::main() { return Engine::Current().GetSystem<RenderSystem>().MainCamera(); }

void Camera::OnEnable() { Engine::Current().GetSystem<RenderSystem>().AddCamera(this); }

void Camera::OnDisable() { Engine::Current().GetSystem<RenderSystem>().RemoveCamera(this); }

Vec2 Camera::ScreenSize() { return Application::ScreenSize(); }

float Camera::aspect() const {
    Vec2 s = ScreenSize();
    // A screen without height counts as square, which avoids dividing by zero.
    return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::PixelsPerUnitAt(float distance) const {
    float h = ScreenSize().y;
    // Distance plays no part here: size 10 on a 1920 pixel high screen gives 1920 / 20 = 96.
    if (orthographic) return orthographicSize > 0 ? h / (2 * orthographicSize) : 1.0f;
    float half = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // Points at or behind the camera would otherwise divide by zero or mirror the picture.
    if (distance <= 1e-4f) distance = 1e-4f;
    return h / (2 * distance * half);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 size = ScreenSize();
    float ppu = PixelsPerUnitAt(screen.z);
    // Offsets are taken from the screen centre, so the centre maps to the point straight ahead.
    Vec3 local{(screen.x - size.x * 0.5f) / ppu, (screen.y - size.y * 0.5f) / ppu, screen.z};
    return transform()->position() + transform()->rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 local = transform()->rotation().Inverse() * (world - transform()->position());
    Vec2 size = ScreenSize();
    float ppu = PixelsPerUnitAt(local.z);
    return {size.x * 0.5f + local.x * ppu, size.y * 0.5f + local.y * ppu, local.z};
}

Affine2 Camera::WorldToDesign(float worldZ) const {
    Vec3 camPos = transform()->position();
    // Measured along world z, and only roll is undone below, so this holds for a camera facing +z.
    float ppu = PixelsPerUnitAt(worldZ - camPos.z);
    Vec2 size = ScreenSize();
    float roll = transform()->eulerAngles().z;
    // world -> camera-local (undo position and roll) -> pixels, y flipped.
    Affine2 toLocal = Affine2::Rotate(-roll) * Affine2::Translate({-camPos.x, -camPos.y});
    // At 96 pixels per unit, one unit above the centre of a 1920 high screen lands at 960 - 96 =
    // 864.
    Affine2 toPixels = Affine2{ppu, 0, 0, -ppu, size.x * 0.5f, size.y * 0.5f};
    return toPixels * toLocal;
}

}  // namespace ke
