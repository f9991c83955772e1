#pragma once
// A fresh engine with one full-screen canvas, builders for UI objects placed
// in canvas pixels, pointer gestures fed frame by frame, and an offscreen
// frame to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"

namespace ke::test {

class UITest : public EngineTest {
public:
    // A rectangle of `size` centred at `centre` in canvas pixels (the parent
    // must sit where its world position is its pixel position, as every
    // object built here does).
    static RectTransform* Box(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
        GameObject* go = GameObject::CreateUI(name, parent);
        RectTransform* rt = go->transform()->AsRect();
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        text.reset();
        EngineTest::TearDown();
        device.reset();
    }

    static Canvas* MakeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::CreateUI(name);
        Canvas* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }

    RectTransform* Box(const std::string& name, Vec2 centre, Vec2 size) {
        return Box(name, canvas->transform(), centre, size);
    }

    // Press and release at points, each in its own frame.
    static void Tap(Vec2 at) { Gesture(at, at); }
    static void Gesture(Vec2 from, Vec2 to) {
        UIInput::Press(from);
        StepFrames(1);
        UIInput::Release(to);
        StepFrames(1);
    }
    // Press, move in `steps` frames, release.
    static void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        UIInput::Press(from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            UIInput::Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            StepFrames(1);
        }
        if (release) {
            UIInput::Release(to);
            StepFrames(1);
        }
    }

    // Draws the frame offscreen and reads it back.
    Image Render() {
        if (!device) {
            device = CreateOffscreenDevice();
            text = std::make_unique<TextRenderer>(*device);
        }
        RenderContext ctx{*device, *text, DefaultSprites()};
        RenderFrame(ctx);
        return device->ReadPixels();
    }
    // The frame's pixel at a canvas point (y up).
    static Rgba8 At(const Image& frame, Vec2 canvasPoint) {
        return frame.At(static_cast<int>(canvasPoint.x), static_cast<int>(Application::kDesignHeight - canvasPoint.y));
    }

    Canvas* canvas = nullptr;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
};

}  // namespace ke::test
