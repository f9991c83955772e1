#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace ke {
namespace {

using test::Near;
using test::Str;

const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new test::NoDisplayEnvironment);

const Rgba8 kBackground{230, 230, 230, 255};
const Color kBackgroundColor = kBackground.ToColor();

// A rectangle with a rectangular hole: 8 vertices, 8 triangles.
void AddFrame(std::vector<Vertex>& v, std::vector<uint32_t>& idx, Rect outer, Rect inner, Rgba8 c) {
    uint32_t base = static_cast<uint32_t>(v.size());
    const Vec2 o[4] = {{outer.x, outer.y}, {outer.xMax(), outer.y}, {outer.xMax(), outer.yMax()}, {outer.x, outer.yMax()}};
    const Vec2 in[4] = {{inner.x, inner.y}, {inner.xMax(), inner.y}, {inner.xMax(), inner.yMax()}, {inner.x, inner.yMax()}};
    for (int i = 0; i < 4; ++i) v.push_back({o[i], c, {}});
    for (int i = 0; i < 4; ++i) v.push_back({in[i], c, {}});
    for (uint32_t i = 0; i < 4; ++i) {
        uint32_t j = (i + 1) % 4;
        for (uint32_t q : {base + i, base + j, base + 4 + j, base + i, base + 4 + j, base + 4 + i}) idx.push_back(q);
    }
}

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = CreateOffscreenDevice();
        ASSERT_NE(device, nullptr);
        ASSERT_STREQ(device->BackendName(), "offscreen");
        device->BeginFrame(kBackgroundColor);
    }
    Rgba8 Pixel(int x, int y) {
        if (frame.Empty()) frame = device->ReadPixels();
        return frame.At(x, y);
    }
    // Forgets the read frame so the next Pixel reads again.
    void Reread() { frame = {}; }

    std::unique_ptr<RenderDevice> device;
    Image frame;
};

TEST_F(OffscreenTest, SceneOfGlassWithHoleOverCircleWithTextAndButton) {
    SpriteRegistry sprites;
    AddGeneratedSprites(sprites);
    TextRenderer text(*device);
    ASSERT_TRUE(text.Ok());

    // A red disc, then blue glass over it with a hole at the disc's centre.
    auto circle = sprites.Get("circle");
    ASSERT_NE(circle, nullptr);
    device->DrawSpriteRect(*circle, {340, 500, 400, 400}, Color(1, 0, 0, 1));
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    AddFrame(v, idx, {320, 480, 440, 440}, {490, 650, 100, 100}, Rgba8{0, 0, 255, 128});
    device->DrawGeometry(0, v, idx);

    TextStyle style{FontWeight::Bold, 80};
    Vec2 size = text.Measure("Level 12", style);
    ASSERT_GT(size.x, 100);
    Vec2 topLeft = AlignBox({540, 1200}, size, {0.5f, 0.5f});
    text.DrawAt("Level 12", style, {540, 1200}, {0.5f, 0.5f}, Color(0.1f, 0.1f, 0.1f, 1));

    auto button = sprites.Get("rounded_rect_32");
    ASSERT_NE(button, nullptr);
    device->DrawSpriteRect(*button, {340, 1400, 400, 140}, Color(0.2f, 0.8f, 0.3f, 1));
    device->Present();

    // Through the hole the disc shows unchanged.
    EXPECT_TRUE(Near(Pixel(540, 700), Rgba8{255, 0, 0, 255}, 2)) << Str(Pixel(540, 700));
    EXPECT_TRUE(Near(Pixel(500, 660), Rgba8{255, 0, 0, 255}, 2)) << Str(Pixel(500, 660));
    // Glass over the disc mixes blue and red; over the background, blue and grey.
    EXPECT_TRUE(Near(Pixel(420, 700), Rgba8{127, 0, 128, 255}, 3)) << Str(Pixel(420, 700));
    EXPECT_TRUE(Near(Pixel(330, 490), Rgba8{114, 114, 243, 255}, 3)) << Str(Pixel(330, 490));
    // Outside the glass nothing changed.
    EXPECT_EQ(Pixel(300, 470), kBackground);

    // The text box holds dark glyph pixels; just outside it is untouched.
    int dark = 0;
    for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(topLeft.y + size.y); ++y)
        for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(topLeft.x + size.x); ++x)
            if (Pixel(x, y).r < 60) ++dark;
    EXPECT_GT(dark, 1500);
    EXPECT_EQ(Pixel(static_cast<int>(topLeft.x) - 4, 1200), kBackground);

    // The button is green in the middle and rounded at its corners.
    EXPECT_TRUE(Near(Pixel(540, 1470), Rgba8{51, 204, 77, 255}, 3)) << Str(Pixel(540, 1470));
    EXPECT_TRUE(Near(Pixel(345, 1470), Rgba8{51, 204, 77, 255}, 3)) << Str(Pixel(345, 1470));
    EXPECT_EQ(Pixel(341, 1401), kBackground);

    // The saved PNG reads back as the same frame.
    test::TempDir dir;
    std::string path = (dir.path() / "scene.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::optional<Image> loaded = Image::LoadPng(path);
    ASSERT_TRUE(loaded.has_value());
    Image now = device->ReadPixels();
    EXPECT_EQ(loaded->width, kDesignWidth);
    EXPECT_EQ(loaded->height, kDesignHeight);
    EXPECT_TRUE(CompareImages(*loaded, now).Matches());
}

TEST(ImageTest, ComparisonCountsPixelsBeyondTheTolerance) {
    Image a(4, 4), b(4, 4);
    EXPECT_TRUE(CompareImages(a, b).Matches());
    b.Set(1, 2, {5, 0, 0, 0});
    b.Set(3, 3, {0, 0, 2, 0});
    ImageDiff d = CompareImages(a, b, 4);
    EXPECT_EQ(d.differing, 1);
    EXPECT_EQ(d.maxDelta, 5);
    EXPECT_EQ(CompareImages(a, b, 5).differing, 0);
    EXPECT_FALSE(CompareImages(a, Image(4, 5)).sameSize);
    EXPECT_FALSE(CompareImages(a, Image(4, 5)).Matches());
}

// Four quadrants: red, green (top), blue, white (bottom). Big enough for the
// software renderer's triangle sampler, which misreads 2 x 2 textures.
Image Quadrants() {
    const int n = 16;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool right = x >= n / 2, bottom = y >= n / 2;
            img.Set(x, y, !bottom ? (right ? Rgba8{0, 255, 0, 255} : Rgba8{255, 0, 0, 255})
                                  : (right ? Rgba8{255, 255, 255, 255} : Rgba8{0, 0, 255, 255}));
        }
    return img;
}

struct QuadCase {
    const char* name;
    Affine2 xf;
    UvRect uv;
    // Colours expected at the design points (420, 420), (620, 420), (420, 620), (620, 620).
    std::array<Rgba8, 4> expect;
};

TEST_F(OffscreenTest, QuadsFollowTheirTransform) {
    const Rgba8 R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};
    TextureId tex = device->CreateTexture(Quadrants(), TextureFilter::Nearest);
    ASSERT_NE(tex, 0u);
    // Local y-up rectangle of 200 x 200 centred on the origin, placed at
    // (520, 520) with the design flip: the image appears upright.
    const Affine2 place = Affine2::Translate({520, 520}) * Affine2::Scale({1, -1});
    const QuadCase cases[] = {
        {"upright", place, {}, {R, G, B, W}},
        {"mirrored by uv", place, {1, 0, 0, 1}, {G, R, W, B}},
        {"mirrored by scale", place * Affine2::Scale({-1, 1}), {}, {G, R, W, B}},
        {"upside down by scale", place * Affine2::Scale({1, -1}), {}, {B, W, R, G}},
        // Counter-clockwise in y-up local space.
        {"rotated 90", place * Affine2::Rotate(90), {}, {G, W, R, B}},
        {"rotated 180", place * Affine2::Rotate(180), {}, {W, B, G, R}},
        // Skewed: drawn as triangles; the corners still land in their quadrants.
        {"skewed", place * Affine2{1, 0, 0.05f, 1, 0, 0}, {}, {R, G, B, W}},
    };
    for (const QuadCase& c : cases) {
        device->BeginFrame(kBackgroundColor);
        device->DrawQuad(tex, c.xf, {-100, -100, 200, 200}, c.uv, Color::White());
        Reread();
        const std::array<Rgba8, 4> got = {Pixel(440, 440), Pixel(600, 440), Pixel(440, 600), Pixel(600, 600)};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], c.expect[i]) << c.name << " corner " << i << " " << Str(got[i]);
        EXPECT_EQ(Pixel(410, 520), kBackground) << c.name;
    }
    // Tint multiplies colour and alpha.
    device->BeginFrame(Color::Black());
    device->DrawQuad(tex, place, {-100, -100, 200, 200}, {}, Color(1, 0.5f, 1, 0.5f));
    Reread();
    EXPECT_TRUE(Near(Pixel(600, 600), Rgba8{128, 64, 128, 255}, 2)) << Str(Pixel(600, 600));
    device->DestroyTexture(tex);
}

TEST_F(OffscreenTest, ClipsNestAndPopBack) {
    auto fullScreen = [&](Rgba8 c) { device->FillRect({0, 0, 1080, 1920}, c.ToColor()); };
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    device->PushClip({100, 100, 400, 400});
    fullScreen(red);
    device->PushClip({300, 300, 400, 400});  // intersects to 300..500
    fullScreen(green);
    device->PushClip({800, 800, 10, 10});  // outside the parent: nothing
    fullScreen(blue);
    EXPECT_EQ(device->ClipDepth(), 3);
    device->PopClip();
    device->PopClip();
    device->PopClip();
    device->PopClip();  // one too many is ignored
    EXPECT_EQ(device->ClipDepth(), 0);
    fullScreen(Rgba8{0, 0, 0, 0});  // transparent: leaves everything
    Reread();
    EXPECT_EQ(Pixel(150, 150), red);
    EXPECT_EQ(Pixel(499, 499), green);
    EXPECT_EQ(Pixel(550, 550), kBackground);
    EXPECT_EQ(Pixel(805, 805), kBackground);
    EXPECT_EQ(Pixel(99, 300), kBackground);
    // Clips do not outlive the frame.
    device->PushClip({0, 0, 10, 10});
    device->BeginFrame(kBackgroundColor);
    EXPECT_EQ(device->ClipDepth(), 0);
    fullScreen(blue);
    Reread();
    EXPECT_EQ(Pixel(900, 1800), blue);
}

TEST_F(OffscreenTest, SharedTexturesUploadOnceAndFollowVersionsAndOwners) {
    auto texture = std::make_shared<Texture2D>(Quadrants(), TextureFilter::Nearest);
    const size_t before = device->TextureCount();
    TextureId id = device->Resolve(texture);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(device->Resolve(texture), id);
    EXPECT_EQ(device->Stats().uploads, 1);
    EXPECT_EQ(device->TextureCount(), before + 1);

    Image red(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) red.Set(x, y, {255, 0, 0, 255});
    texture->SetPixels(red);
    device->Resolve(texture);
    device->DrawQuad(device->Resolve(texture), Affine2::Translate({50, 50}), {-40, -40, 80, 80}, {}, Color::White());
    Reread();
    EXPECT_EQ(Pixel(80, 80), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(device->Stats().uploads, 2);

    texture->SetPixels(Image(4, 4));  // a new size: the device copy is replaced
    EXPECT_NE(device->Resolve(texture), 0u);
    EXPECT_EQ(device->TextureCount(), before + 1);

    texture.reset();
    device->BeginFrame(kBackgroundColor);
    EXPECT_EQ(device->TextureCount(), before);
    EXPECT_EQ(device->Resolve(nullptr), 0u);
}

TEST_F(OffscreenTest, PaintedTexturesPaintOnceWhenFirstDrawn) {
    int paints = 0;
    auto texture = std::make_shared<Texture2D>(16, 16, [&paints] {
        ++paints;
        Image red(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) red.Set(x, y, {255, 0, 0, 255});
        return red;
    }, TextureFilter::Nearest);
    // Its size is known without painting it.
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 16);
    EXPECT_EQ(paints, 0);
    device->DrawQuad(device->Resolve(texture), Affine2::Translate({50, 50}), {-40, -40, 80, 80}, {}, Color::White());
    device->Resolve(texture);
    EXPECT_EQ(paints, 1);
    Reread();
    EXPECT_EQ(Pixel(50, 50), (Rgba8{255, 0, 0, 255}));
}

TEST_F(OffscreenTest, BadTextureRequestsFailCleanly) {
    LogCapture log;
    EXPECT_EQ(device->CreateTexture(Image{}), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty"));
    TextureId id = device->CreateTexture(Quadrants());
    EXPECT_FALSE(device->UpdateTexture(id, Image(3, 3)));
    EXPECT_TRUE(device->UpdateTexture(id, Quadrants()));
    EXPECT_FALSE(device->UpdateTexture(9999, Quadrants()));
    device->DestroyTexture(9999);
    device->DestroyTexture(id);
    // Drawing with a destroyed texture draws nothing and does not crash.
    device->DrawQuad(id, Affine2::Translate({50, 50}), {-40, -40, 80, 80}, {}, Color::White());
    Reread();
    EXPECT_EQ(Pixel(50, 50), kBackground);
    EXPECT_EQ(CreateOffscreenDevice(0, 10), nullptr);
}

TEST_F(OffscreenTest, SlicedSpritesKeepCornersWhileStretching) {
    SpriteRegistry sprites;
    AddGeneratedSprites(sprites);
    auto rr = sprites.Get("rounded_rect_32");
    ASSERT_NE(rr, nullptr);
    ASSERT_TRUE(rr->Sliced());
    const Rgba8 white{255, 255, 255, 255};
    // Wide and short, then narrower than its corners.
    device->DrawSpriteRect(*rr, {100, 100, 800, 120}, Color::White());
    device->DrawSpriteRect(*rr, {100, 400, 30, 30}, Color::White());
    Reread();
    EXPECT_EQ(Pixel(500, 160), white);
    EXPECT_EQ(Pixel(101, 160), white);  // straight edge reaches the rectangle's side
    EXPECT_EQ(Pixel(101, 101), kBackground);  // the corner is round
    EXPECT_EQ(Pixel(500, 101), white);
    EXPECT_EQ(Pixel(115, 415), white);
    EXPECT_EQ(Pixel(100, 400), kBackground);
    EXPECT_EQ(Pixel(132, 415), kBackground);
}

TEST_F(OffscreenTest, SpritesHangFromTheirPivotAndFlipAboutIt) {
    // 16 x 16 at one pixel per unit, pivot at the top-left corner.
    auto sprite = Sprite::FromImage("q", Quadrants(), {0, 1}, {}, 1.0f);
    const Affine2 at = Affine2::Translate({100, 100}) * Affine2::Scale({2, -2});  // y-up local, doubled
    const Rgba8 R{255, 0, 0, 255}, G{0, 255, 0, 255}, W{255, 255, 255, 255};
    device->DrawSprite(*sprite, at);
    device->DrawSprite(*sprite, Affine2::Translate({300, 100}) * Affine2::Scale({2, -2}), Color::White(), true);
    Reread();
    EXPECT_EQ(Pixel(104, 104), R);  // top-left quadrant just right of and below the pivot
    EXPECT_EQ(Pixel(128, 128), W);
    EXPECT_EQ(Pixel(96, 104), kBackground);
    EXPECT_EQ(Pixel(104, 96), kBackground);
    // Flipped: mirrored about the pivot, so it extends to the left.
    EXPECT_EQ(Pixel(296, 104), R);
    EXPECT_EQ(Pixel(272, 104), G);
    EXPECT_EQ(Pixel(304, 104), kBackground);
}

TEST(WindowDeviceTest, LetterboxesTheDesignSpaceWithTheDummyDriver) {
    // The dummy driver gives a window with a software framebuffer and no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowOptions options;
    options.width = 600;  // wider than 9:16: bars left and right
    options.height = 960;
    options.vsync = false;
    auto device = CreateWindowDevice(options);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->BackendName(), "window");
    EXPECT_EQ(device->DesignSize(), Vec2(1080, 1920));
    device->BeginFrame(Color::Black());
    const Rgba8 c{0, 128, 255, 255};
    const Vertex v[4] = {{{0, 0}, c, {}}, {{1080, 0}, c, {}}, {{1080, 1920}, c, {}}, {{0, 1920}, c, {}}};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    device->DrawGeometry(0, v, idx);
    Image img = device->ReadPixels();
    device->Present();
    ASSERT_EQ(img.width, 600);
    ASSERT_EQ(img.height, 960);
    // 960 high at 9:16 is 540 wide: 30-pixel bars on each side.
    EXPECT_EQ(img.At(300, 480), c);
    EXPECT_EQ(img.At(35, 10), c);
    EXPECT_EQ(img.At(10, 480), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(img.At(590, 480), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace ke
