/*
 * Checks text measuring, line breaking, caching and drawing on an offscreen device. Each test
 * builds its own renderer on the fixture's device, and the renderer, being local to the test body,
 * is destroyed before the device it refers to. Leaks and evictions are seen from outside, by
 * comparing the device's texture count with the count taken before any text was rendered.
 */
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

namespace ke {
namespace {

const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new test::NoDisplayEnvironment);

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = CreateOffscreenDevice(512, 256);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // device without checking it.
        ASSERT_NE(device, nullptr);
        // Textures the device already holds are counted here, so later checks see only what text
        // rendering adds.
        baseline = device->TextureCount();
    }
    std::unique_ptr<RenderDevice> device;
    size_t baseline = 0;
};

TEST_F(TextTest, MeasureMatchesTheRenderedImage) {
    TextRenderer text(*device);
    ASSERT_TRUE(text.Ok());
    const TextStyle regular{FontWeight::Regular, 40};
    const TextStyle bold{FontWeight::Bold, 40};
    const TextStyle outlined{FontWeight::Bold, 40, 3};
    for (const TextStyle& s : {regular, bold, outlined}) {
        Vec2 m = text.Measure("Coins 250", s);
        const TextImage* img = text.Render("Coins 250", s);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(m, img->size);
    }
    EXPECT_GT(text.Measure("Coins 250", bold).x, text.Measure("Coins 250", regular).x);
    const TextImage* o = text.Render("Coins 250", outlined);
    EXPECT_EQ(o->outlinePx, 3);
    EXPECT_NE(o->outline, 0u);
    // An outline of 3 pixels widens the text on both sides, 2 * 3 = 6 in all; the tolerance allows
    // for rounding.
    EXPECT_NEAR(o->size.x, o->fillSize.x + 6, 1.0f);
    EXPECT_EQ(text.Measure("", regular), Vec2());
    EXPECT_EQ(text.Render("", regular), nullptr);
    EXPECT_GE(text.LineHeight(regular), 40);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapWidth) {
    TextRenderer text(*device);
    const TextStyle one{FontWeight::Regular, 30};
    Vec2 single = text.Measure("Tap a screw", one);
    Vec2 two = text.Measure("Tap a\nscrew", one);
    EXPECT_GT(two.y, single.y * 1.7f);
    // The broken text is only as wide as its longer line, which is shorter than the whole phrase.
    EXPECT_LT(two.x, single.x);
    TextStyle wrapped = one;
    wrapped.wrapWidth = 120;
    wrapped.align = TextAlign::Center;
    Vec2 w = text.Measure("Tap a free screw to send it to its toolbox", wrapped);
    EXPECT_LE(w.x, 120);
    EXPECT_GT(w.y, single.y * 3);
}

TEST_F(TextTest, CacheReusesEntriesAndEvictsTheLeastRecent) {
    TextOptions options;
    options.maxEntries = 2;
    {
        TextRenderer text(*device, options);
        const TextStyle s{FontWeight::Bold, 32};
        const TextImage* a = text.Render("A", s);
        // The id is kept by value for the check after the evictions: if A had been dropped, it
        // would have to be rendered again.
        TextureId aFill = a->fill;
        EXPECT_EQ(text.Render("A", s), a);
        // Colour is applied when drawing, not cached.
        text.DrawAt("A", s, {10, 10}, {0, 0}, Color(1, 0, 0, 1));
        text.DrawAt("A", s, {10, 10}, {0, 0}, Color(0, 0, 1, 0.5f));
        EXPECT_EQ(text.CachedEntries(), 1u);
        text.Render("B", s);
        text.Render("A", s);  // A is now the most recent
        text.Render("C", s);  // evicts B
        EXPECT_EQ(text.CachedEntries(), 2u);
        EXPECT_EQ(text.Render("A", s)->fill, aFill);
        // A and C have no outline, so each cached entry holds one texture. D below is a single
        // entry with two, which gives the same total.
        EXPECT_EQ(device->TextureCount(), baseline + 2);
        EXPECT_GT(text.CachedBytes(), 0u);
        text.ClearCache();
        EXPECT_EQ(device->TextureCount(), baseline);
        text.Render("D", TextStyle{FontWeight::Regular, 20, 2});  // fill and outline
        EXPECT_EQ(device->TextureCount(), baseline + 2);
    }
    // The inner scope has destroyed the renderer, which must release D's textures without a call
    // to ClearCache.
    EXPECT_EQ(device->TextureCount(), baseline);
}

TEST_F(TextTest, OutlinedTextDrawsBothColours) {
    TextRenderer text(*device);
    device->BeginFrame(Color(0.5f, 0.5f, 0.5f, 1));
    const TextStyle s{FontWeight::Bold, 96, 6};
    Vec2 size = text.Measure("WIN", s);
    text.DrawAt("WIN", s, {256, 128}, {0.5f, 0.5f}, Color::White(), Color::Black());
    Image img = device->ReadPixels();
    int white = 0, black = 0;
    // Scans the measured box around the anchor, since the pivot (0.5, 0.5) centres the text on
    // (256, 128). The grey background has red 128, so it counts as neither white nor black.
    for (int y = 128 - static_cast<int>(size.y / 2); y < 128 + static_cast<int>(size.y / 2); ++y)
        for (int x = 256 - static_cast<int>(size.x / 2); x < 256 + static_cast<int>(size.x / 2); ++x) {
            Rgba8 p = img.At(x, y);
            white += p.r > 240;
            black += p.r < 15;
        }
    EXPECT_GT(white, 1000);
    EXPECT_GT(black, 1000);
    EXPECT_EQ(img.At(5, 5), (Rgba8{128, 128, 128, 255}));
}

TEST_F(TextTest, MissingFontsAreReportedAndDrawNothing) {
    // Starts before the renderer is built, because the missing font is reported during
    // construction.
    LogCapture log;
    TextOptions options;
    options.boldFont = "/nonexistent/Bold.ttf";
    TextRenderer text(*device, options);
    // One unusable font is enough to disable the whole renderer, even though only the bold path
    // was changed.
    EXPECT_FALSE(text.Ok());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/Bold.ttf"));
    EXPECT_EQ(text.Render("x", {}), nullptr);
    EXPECT_EQ(text.Measure("x", {}), Vec2());
    text.DrawAt("x", {}, {10, 10}, {0, 0}, Color::White());
    EXPECT_EQ(device->TextureCount(), baseline);
}

}  // namespace
}  // namespace ke
