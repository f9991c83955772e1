#pragma once
// Helpers for the drawing tests: every suite here runs with no display.
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/SortingLayers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>

namespace ke::test {

// Unsets the display variables once, before any test in the binary runs.
class NoDisplayEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};

// The sorting layers the drawing suites name, back to front after "Default".
inline void UseTestSortingLayers() { SortingLayers::Set({"Back", "Middle", "Front", "Top"}); }

inline bool Near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string Str(Rgba8 c) {
    return fmt::format("({},{},{},{})", c.r, c.g, c.b, c.a);
}

// KELVORN_TEST_SCREENSHOTS=DIR keeps a test's frame for a look, named after
// the test; the frame is handed back as it is.
inline Image KeepForLook(Image img) {
    if (const char* dir = std::getenv("KELVORN_TEST_SCREENSHOTS"))
        img.SavePng(fmt::format("{}/{}.png", dir, ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    return img;
}

// The live scene's frame, drawn by a fresh offscreen device; empty (with a
// failure) when none can be made; kept for a look as above.
inline Image DrawFrame() {
    auto device = CreateOffscreenDevice();
    EXPECT_NE(device, nullptr);
    if (!device) return {};
    TextRenderer text(*device);
    RenderContext ctx{*device, text, DefaultSprites()};
    RenderFrame(ctx);
    return KeepForLook(device->ReadPixels());
}

}  // namespace ke::test
