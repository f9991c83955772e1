#pragma once
// The world camera. It looks along +z from its transform's position; the
// screen is the design space (1080 x 1920 pixels, origin at the lower-left,
// y up) as the game sees it everywhere.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/render/Affine2.h"

namespace ke {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 10.0f;  // half the visible height, world units
    float fieldOfView = 60.0f;       // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.12f, 0.14f, 0.22f, 1};
    int depth = 0;

    // The enabled camera of an active object with the lowest depth (the
    // first made among equals).
    static Camera* main();

    static Vec2 ScreenSize();
    float aspect() const;

    // Screen point (pixels, y up; z = distance in front of the camera) to world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World point to screen pixels (y up); z = distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Design pixels (y down, what the device draws in) per world unit at a depth.
    float PixelsPerUnitAt(float distance) const;
    // Maps the plane at the given world z to design pixels (y down).
    Affine2 WorldToDesign(float worldZ) const;

    static void Reflect(TypeBuilder<Camera>& t);

protected:
    // Live cameras are listed with the render system, so finding the main
    // one each frame walks no scene.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ke
