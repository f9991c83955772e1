/*
 * Maps points between the world and the 1080 x 1920 screen through orthographic and perspective
 * cameras, and checks that the two directions agree.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

using CameraTest = test::EngineTest;

TEST_F(CameraTest, OrthographicScreenAndWorldRoundTrip) {
    auto* go = GameObject::Create("cam");
    go->transform()->SetPosition({25, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 8;
    EXPECT_EQ(Camera::main(), cam);
    // The z of a screen point is its distance from the camera: 10 ahead of z = -10 gives the plane
    // z = 0.
    Vec3 w = cam->ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(w.x, 25, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    // orthographicSize is half the visible height, so the top edge lies 8 above the camera.
    Vec3 top = cam->ScreenToWorldPoint({540, 1920, 10});
    EXPECT_NEAR(top.y, 8, 1e-4);
    Vec3 s = cam->WorldToScreenPoint({26, 1, 0});
    EXPECT_NEAR(s.x, 540 + 120, 1e-3);  // 1920 / 16 pixels per unit
    EXPECT_NEAR(s.y, 960 + 120, 1e-3);
    Vec2 d = cam->WorldToDesign(0).Apply({26, 1});
    EXPECT_NEAR(d.x, 660, 1e-3);
    EXPECT_NEAR(d.y, 960 - 120, 1e-3);  // the device's y points down
}

TEST_F(CameraTest, PerspectiveScalesWithDistance) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    cam->orthographic = false;
    cam->fieldOfView = 60;
    Vec3 near = cam->WorldToScreenPoint({1, 0, 0});
    Vec3 far = cam->WorldToScreenPoint({1, 0, 10});
    EXPECT_GT(near.x - 540, far.x - 540);
    // near.z carries the depth, without which the pixel could not lead back to x = 1.
    Vec3 back = cam->ScreenToWorldPoint(near);
    EXPECT_NEAR(back.x, 1, 1e-3);
}

}  // namespace
}  // namespace ke
