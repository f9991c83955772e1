/*
 * Checks how a sprite registry is filled, looked up, overridden from PNG files and drawn. Tests in
 * the fixture read one shared registry, painted before the first of them runs; a test that changes
 * sprites builds a registry of its own. The suite's own recipe, a sprite with an off-centre pivot,
 * shows whether pivots survive painting, deferred painting and replacement by a file. Captured
 * logs count warnings and errors, so a lookup that reports too often fails as surely as one that
 * stays silent.
 */
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ke {
namespace {

// The initializer registers the environment during static initialization, ahead of the tests.
// GoogleTest takes ownership of the object, so nothing here may delete it.
const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new test::NoDisplayEnvironment);

struct Expected {
    const char* name;
    int width, height;
};

// The engine's basic shapes, with their pixel sizes.
const Expected kBasicSprites[] = {
    {"circle", 128, 128},          {"circle_soft", 128, 128},     {"glow", 128, 128},
    {"gradient", 16, 128},         {"ring", 128, 128},            {"rounded_outline_24", 60, 60},
    {"rounded_outline_48", 108, 108}, {"rounded_rect_16", 44, 44}, {"rounded_rect_24", 60, 60},
    {"rounded_rect_32", 76, 76},   {"rounded_rect_48", 108, 108}, {"rounded_rect_8", 28, 28},
    {"shadow", 128, 128},          {"star", 128, 128},            {"white", 16, 16},
};

// A recipe of the suite's own: a sprite hanging from its top edge.
void PaintTestSprites(SpriteRegistry& r) {
    Image img(20, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) img.Set(x, y, {255, 255, 255, 255});
    // The pivot is a fraction of the sprite's size with y = 1 at the top, so the sprite extends
    // downwards from its position.
    r.Add(Sprite::FromImage("test_hanging", std::move(img), {0.5f, 1.0f}));
}

// Holds one registry for the whole suite, so the generated shapes are painted once rather than
// again for each test.
class GeneratedSpritesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The recipe has to be registered before the registry is filled, or test_hanging would be
        // missing from it. Nothing here unregisters it, so registries filled later in the same run
        // get the sprite too, which the PNG override test relies on.
        SpriteRegistry::AddRecipe(PaintTestSprites);
        registry = new SpriteRegistry;
        AddGeneratedSprites(*registry);
    }
    static void TearDownTestSuite() {
        delete registry;
        registry = nullptr;
    }
    static SpriteRegistry* registry;
};
SpriteRegistry* GeneratedSpritesTest::registry = nullptr;

TEST_F(GeneratedSpritesTest, EveryBasicShapeExistsWithItsSizeAndVisiblePixels) {
    for (const Expected& e : kBasicSprites) {
        auto s = registry->Find(e.name);
        // Fatal, unlike the size checks below, because the pointer is dereferenced next; a missing
        // name ends the test and leaves the rest of the table unchecked.
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->name, e.name);
        ASSERT_NE(s->texture, nullptr) << e.name;
        EXPECT_EQ(s->texture->width(), e.width) << e.name;
        EXPECT_EQ(s->texture->height(), e.height) << e.name;
        EXPECT_EQ(s->PixelSize(), Vec2(static_cast<float>(e.width), static_cast<float>(e.height))) << e.name;
        EXPECT_GT(s->texture->pixels().MaxAlpha(), 100) << e.name;
        // A slice border leaves the sprite a middle to stretch.
        if (s->Sliced()) {
            EXPECT_LT(s->border.left + s->border.right, static_cast<float>(e.width)) << e.name;
            EXPECT_LT(s->border.bottom + s->border.top, static_cast<float>(e.height)) << e.name;
        }
    }
}

TEST_F(GeneratedSpritesTest, ARegisteredRecipePaintsIntoEveryRegistryFilled) {
    auto hanging = registry->Find("test_hanging");
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->pivot, Vec2(0.5f, 1.0f));
    // At 100 pixels per world unit, 20 x 40 pixels become 0.2 x 0.4 units. The pivot (0.5, 1) puts
    // the left edge at -0.5 * 0.2 = -0.1 and the bottom at -1 * 0.4 = -0.4.
    EXPECT_EQ(hanging->LocalRect(), Rect(-0.1f, -0.4f, 0.2f, 0.4f));
    SpriteRegistry another;
    AddGeneratedSprites(another);
    EXPECT_NE(another.Find("test_hanging"), nullptr);
    EXPECT_NE(another.Find("test_hanging"), hanging);  // painted anew, not shared
}

TEST_F(GeneratedSpritesTest, TransparentPixelsBesideEdgesKeepTheEdgeColour) {
    // Filtering mixes edge texels with their transparent neighbours; black
    // there would darken every scaled edge.
    const Image& px = registry->Find("circle")->texture->pixels();
    // The pixel's centre (17.5, 17.5) is 46.5 from the image's middle (64, 64) on each axis, about
    // 65.8 away diagonally, so a disc of radius 64 just misses it.
    Rgba8 outside = px.At(17, 17);  // just beyond the disc's edge
    EXPECT_EQ(outside.a, 0);
    EXPECT_EQ(outside.r, 255);
}

TEST_F(GeneratedSpritesTest, PivotsAndUnits) {
    auto circle = registry->Find("circle");
    EXPECT_EQ(circle->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(circle->Size(), Vec2(1.28f, 1.28f));
    UvRect uv = circle->Uv();
    EXPECT_EQ(uv, (UvRect{0, 0, 1, 1}));
}

// Find is the silent lookup and Get the one that warns; repeating Get for the same missing name
// must not add a second warning.
TEST(SpriteRegistryTest, MissingNamesWarnOnceThroughGet) {
    SpriteRegistry r;
    LogCapture log;
    EXPECT_EQ(r.Find("nothing"), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(r.Get("nothing"), nullptr);
    EXPECT_EQ(r.Get("nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("nothing"));
}

Image Solid(int w, int h, Rgba8 c) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, c);
    return img;
}

TEST(SpriteRegistryTest, LaterSpritesArePaintedOnceWhenFirstAskedFor) {
    // Declared before the registry so that it outlives the stored recipes, which hold a reference
    // to it.
    int paints = 0;
    SpriteRegistry r;
    r.AddLater("test_hanging", [&paints](SpriteRegistry& to) {
        ++paints;
        PaintTestSprites(to);
    });
    // Known before it is painted.
    EXPECT_TRUE(r.Has("test_hanging"));
    // Size and Names count a sprite still to be painted, and asking for them must not trigger the
    // painting: paints is still 0 below.
    EXPECT_EQ(r.Size(), 1u);
    EXPECT_EQ(r.Names(), std::vector<std::string>{"test_hanging"});
    EXPECT_EQ(paints, 0);
    auto first = r.Find("test_hanging");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pivot, Vec2(0.5f, 1.0f));
    EXPECT_EQ(r.Find("test_hanging"), first);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(r.Size(), 1u);

    // A sprite added outright replaces one still to be painted.
    r.AddLater("test_square", [&paints](SpriteRegistry&) { ++paints; });
    r.Add(Sprite::FromImage("test_square", Image(4, 4)));
    // Width 4 shows that the added image won, and paints staying at 1 shows that the replaced
    // recipe never ran.
    EXPECT_EQ(r.Find("test_square")->texture->width(), 4);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(r.Size(), 2u);

    // A recipe that paints some other name gives none, with one error line.
    r.AddLater("test_missing", PaintTestSprites);
    LogCapture log;
    EXPECT_EQ(r.Find("test_missing"), nullptr);
    EXPECT_EQ(r.Find("test_missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(GeneratedSpritesTest, PngFilesOverrideGeneratedSpritesKeepingTheirPlace) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "sprites" / "ui");
    ASSERT_TRUE(Solid(64, 64, {10, 20, 30, 255}).SavePng((dir.path() / "sprites" / "test_hanging.png").string()));
    ASSERT_TRUE(Solid(8, 4, {200, 0, 0, 255}).SavePng((dir.path() / "sprites" / "ui" / "badge.PNG").string()));
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the folder is read.
    std::ofstream((dir.path() / "sprites" / "broken.png").string()) << "not a png";
    std::ofstream((dir.path() / "sprites" / "notes.txt").string()) << "ignored";

    LogCapture log;
    // CreateDefaultSprites gets the parent of "sprites", whereas LoadFolder further down gets the
    // image folder itself. A sprite's name is its path below that folder without the extension, so
    // ui/badge.PNG becomes "ui/badge"; the upper-case extension counts, and the text file is
    // passed over without an error.
    SpriteRegistry r = CreateDefaultSprites(dir.str());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png"));

    auto hanging = r.Find("test_hanging");
    ASSERT_NE(hanging, nullptr);
    EXPECT_EQ(hanging->texture->pixels().At(5, 5), (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(hanging->pivot, Vec2(0.5f, 1.0f));
    // Same width in the world as the generated one it replaces.
    EXPECT_FLOAT_EQ(hanging->Size().x, 0.2f);
    auto badge = r.Find("ui/badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->PixelSize(), Vec2(8, 4));
    EXPECT_EQ(r.Find("broken"), nullptr);
    EXPECT_NE(r.Find("circle"), nullptr);  // generated sprites stay

    // A replaced sliced sprite keeps its slicing, scaled to the new size.
    SpriteRegistry r2;
    AddGeneratedSprites(r2);
    // Copied by value, because the load below replaces the sprite this border belongs to.
    SpriteBorder before = r2.Find("rounded_rect_16")->border;
    fs::create_directories(dir.path() / "more");
    ASSERT_TRUE(Solid(88, 88, {255, 255, 255, 255}).SavePng((dir.path() / "more" / "rounded_rect_16.png").string()));
    EXPECT_EQ(r2.LoadFolder((dir.path() / "more").string()), 1);
    // The file is 88 pixels wide against the generated 44, so the border doubles with it.
    EXPECT_FLOAT_EQ(r2.Find("rounded_rect_16")->border.left, before.left * 2);
    // A folder that does not exist counts as zero sprites loaded.
    EXPECT_EQ(r2.LoadFolder((dir.path() / "absent").string()), 0);
}

TEST(SpriteRegistryTest, OneRegistryDrawsOnTwoDevicesAlike) {
    SpriteRegistry r;
    AddGeneratedSprites(r);
    auto ring = r.Get("ring");
    auto a = CreateOffscreenDevice(256, 256);
    auto b = CreateOffscreenDevice(256, 256);
    ASSERT_TRUE(a && b);
    for (RenderDevice* d : {a.get(), b.get()}) {
        d->BeginFrame(Color::Black());
        d->DrawSpriteRect(*ring, {64, 64, 128, 128});
        d->DrawSpriteRect(*ring, {0, 0, 64, 64});
        // Two draws of the same sprite cost one upload, and the second device needs its own upload
        // although the first already has the texture.
        EXPECT_EQ(d->Stats().uploads, 1);
    }
    Image ia = a->ReadPixels(), ib = b->ReadPixels();
    EXPECT_EQ(ia.rgba, ib.rgba);
    // The first rectangle spans 64 to 192, so its centre is (128, 128) and this probe lies 56
    // pixels to the right, beyond the reach of the small second ring.
    EXPECT_GT(ia.At(128 + 56, 128).r, 200);  // on the ring
}

}  // namespace
}  // namespace ke
