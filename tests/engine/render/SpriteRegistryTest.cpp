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

const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new test::NoDisplayEnvironment);

struct Expected {
    const char* name;
    int width, height;
};

// Every sprite the game may ask for, with its pixel size.
const Expected kSprites[] = {
    {"arrow", 128, 128},          {"bomb", 128, 128},
    {"button", 160, 160},         {"check", 128, 128},
    {"check_badge", 128, 128},    {"circle", 128, 128},
    {"circle_soft", 128, 128},    {"clock", 128, 128},
    {"close", 128, 128},          {"close_button", 128, 128},
    {"coin", 128, 128},           {"confetti", 16, 24},
    {"energy", 128, 128},         {"gem", 128, 128},
    {"gift", 128, 128},           {"glow", 128, 128},
    {"gradient", 16, 128},        {"hammer", 128, 128},
    {"hand", 128, 128},           {"heart", 128, 128},
    {"ice", 128, 128},            {"key", 128, 128},
    {"lock", 128, 128},           {"panel", 160, 160},
    {"panel_shadow", 160, 160},   {"plus", 128, 128},
    {"plus_button", 128, 128},    {"ring", 128, 128},
    {"rope", 32, 64},             {"rounded_outline_24", 60, 60},
    {"rounded_outline_48", 108, 108}, {"rounded_rect_16", 44, 44},
    {"rounded_rect_24", 60, 60},  {"rounded_rect_32", 76, 76},
    {"rounded_rect_48", 108, 108}, {"rounded_rect_8", 28, 28},
    {"screw_hole", 128, 128},     {"screw_pattern_plus", 128, 128},
    {"screw_pattern_star", 128, 128}, {"screw_shaft", 64, 160},
    {"screw_shine", 128, 128},    {"screw_top", 128, 128},
    {"shadow", 128, 128},         {"shutter", 128, 128},
    {"slot", 128, 128},           {"slot_hole", 128, 128},
    {"slot_mask", 128, 128},      {"snowflake", 128, 128},
    {"glass_shard", 64, 64},
    {"sparkle", 64, 64},          {"star", 128, 128},
    {"star_gold", 128, 128},      {"toolbox", 256, 176},
    {"toolbox_place", 96, 96},    {"toolbox_place_star", 96, 96},
    {"white", 16, 16},
};

class GeneratedSpritesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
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

TEST_F(GeneratedSpritesTest, EverySpriteExistsWithItsSizeAndVisiblePixels) {
    EXPECT_EQ(registry->Size(), std::size(kSprites));
    for (const Expected& e : kSprites) {
        auto s = registry->Find(e.name);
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

TEST_F(GeneratedSpritesTest, TransparentPixelsBesideEdgesKeepTheEdgeColour) {
    // Filtering mixes edge texels with their transparent neighbours; black
    // there would darken every scaled edge.
    const Image& px = registry->Find("circle")->texture->pixels();
    Rgba8 outside = px.At(17, 17);  // just beyond the disc's edge
    EXPECT_EQ(outside.a, 0);
    EXPECT_EQ(outside.r, 255);
    const Image& coin = registry->Find("coin")->texture->pixels();
    Rgba8 edge = coin.At(0, 64);
    EXPECT_EQ(edge.a, 0);
    EXPECT_GT(edge.r + edge.g + edge.b, 100);
}

TEST_F(GeneratedSpritesTest, PivotsAndUnits) {
    auto shaft = registry->Find("screw_shaft");
    EXPECT_EQ(shaft->pivot, Vec2(0.5f, 1.0f));  // hangs from the screw head
    EXPECT_EQ(shaft->LocalRect(), Rect(-0.32f, -1.6f, 0.64f, 1.6f));
    auto top = registry->Find("screw_top");
    EXPECT_EQ(top->Size(), Vec2(1.28f, 1.28f));
    UvRect uv = top->Uv();
    EXPECT_EQ(uv, (UvRect{0, 0, 1, 1}));
}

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

TEST(SpriteRegistryTest, PngFilesOverrideGeneratedSpritesKeepingTheirPlace) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "sprites" / "ui");
    ASSERT_TRUE(Solid(64, 64, {10, 20, 30, 255}).SavePng((dir.path() / "sprites" / "screw_shaft.png").string()));
    ASSERT_TRUE(Solid(8, 4, {200, 0, 0, 255}).SavePng((dir.path() / "sprites" / "ui" / "badge.PNG").string()));
    std::ofstream((dir.path() / "sprites" / "broken.png").string()) << "not a png";
    std::ofstream((dir.path() / "sprites" / "notes.txt").string()) << "ignored";

    LogCapture log;
    SpriteRegistry r = CreateDefaultSprites(dir.str());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png"));

    auto shaft = r.Find("screw_shaft");
    ASSERT_NE(shaft, nullptr);
    EXPECT_EQ(shaft->texture->pixels().At(5, 5), (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(shaft->pivot, Vec2(0.5f, 1.0f));
    // Same width in the world as the generated one it replaces.
    EXPECT_FLOAT_EQ(shaft->Size().x, 0.64f);
    auto badge = r.Find("ui/badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->PixelSize(), Vec2(8, 4));
    EXPECT_EQ(r.Find("broken"), nullptr);
    EXPECT_NE(r.Find("coin"), nullptr);  // generated sprites stay

    // A replaced sliced sprite keeps its slicing, scaled to the new size.
    SpriteRegistry r2;
    AddGeneratedSprites(r2);
    SpriteBorder before = r2.Find("button")->border;
    fs::create_directories(dir.path() / "more");
    ASSERT_TRUE(Solid(320, 320, {255, 255, 255, 255}).SavePng((dir.path() / "more" / "button.png").string()));
    EXPECT_EQ(r2.LoadFolder((dir.path() / "more").string()), 1);
    EXPECT_FLOAT_EQ(r2.Find("button")->border.left, before.left * 2);
    EXPECT_EQ(r2.LoadFolder((dir.path() / "absent").string()), 0);
}

TEST(SpriteRegistryTest, OneRegistryDrawsOnTwoDevicesAlike) {
    SpriteRegistry r;
    AddGeneratedSprites(r);
    auto coin = r.Get("coin");
    auto a = CreateOffscreenDevice(256, 256);
    auto b = CreateOffscreenDevice(256, 256);
    ASSERT_TRUE(a && b);
    for (RenderDevice* d : {a.get(), b.get()}) {
        d->BeginFrame(Color::Black());
        d->DrawSpriteRect(*coin, {64, 64, 128, 128});
        d->DrawSpriteRect(*coin, {0, 0, 64, 64});
        EXPECT_EQ(d->Stats().uploads, 1);
    }
    Image ia = a->ReadPixels(), ib = b->ReadPixels();
    EXPECT_EQ(ia.rgba, ib.rgba);
    EXPECT_GT(ia.At(128, 128).r, 200);  // gold
}

}  // namespace
}  // namespace ke
