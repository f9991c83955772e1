/*
 * Generates the game's sprites once and checks them against a table of names and pixel sizes. All
 * tests in the suite share one registry and only read it, so their order doesn't matter. Beyond
 * the table, single tests look at the colour under transparent pixels and at the geometry that
 * joins a screw's shaft to its head.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace kelvorn {
namespace {

// One row of the table; the size is that of the texture in pixels, not the sprite's size in world
// units.
struct Expected {
    const char* name;
    int width, height;
};

// Every sprite the game may ask for, with its pixel size.
const Expected kSprites[] = {
    {"arrow", 128, 128},          {"bomb", 128, 128},
    {"button", 160, 160},         {"check", 128, 128},
    {"check_badge", 128, 128},    {"circle", 128, 128},
    {"circle_soft", 128, 128},    {"clock", 128, 128}, {"infinity", 128, 128},
    {"close", 128, 128},          {"close_button", 128, 128},
    {"coin", 128, 128},           {"confetti", 16, 24},
    {"energy", 128, 128},         {"gem", 128, 128},
    {"gift", 128, 128},           {"glow", 128, 128},
    {"gradient", 16, 128},        {"hammer", 128, 128},
    {"hand", 128, 128},           {"heart", 128, 128},           {"no_ads", 128, 128},
    {"hexa_blue", 128, 128},      {"hexa_green", 128, 128},      {"hexa_yellow", 128, 128},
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
    {"star_gold", 128, 128},      {"star_back", 128, 128},
    {"icon_music", 128, 128},     {"icon_sound", 128, 128},
    {"icon_vibrate", 128, 128},   {"icon_bell", 128, 128},
    {"toolbox", 256, 176},
    {"toolbox_place", 96, 96},    {"toolbox_place_star", 96, 96},
    {"white", 16, 16},
};

class GameSpritesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the sprites aren't drawn again for each
    // test.
    static void SetUpTestSuite() {
        registry = new ke::SpriteRegistry;
        ke::AddGeneratedSprites(*registry);
    }
    static void TearDownTestSuite() {
        delete registry;
        registry = nullptr;
    }
    // Static because the suite's set-up and tear-down are static and run without a test object.
    // The suite owns the registry and deletes it after the last test.
    static ke::SpriteRegistry* registry;
};
ke::SpriteRegistry* GameSpritesTest::registry = nullptr;

TEST_F(GameSpritesTest, EverySpriteExistsWithItsSizeAndVisiblePixels) {
    // With each name found below, an equal count means that the registry holds no sprite the table
    // leaves out.
    EXPECT_EQ(registry->Size(), std::size(kSprites));
    for (const Expected& e : kSprites) {
        auto s = registry->Find(e.name);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->name, e.name);
        ASSERT_NE(s->texture, nullptr) << e.name;
        EXPECT_EQ(s->texture->width(), e.width) << e.name;
        EXPECT_EQ(s->texture->height(), e.height) << e.name;
        // Catches a painter that left its image blank or nearly so; alpha runs from 0 to 255.
        EXPECT_GT(s->texture->pixels().MaxAlpha(), 100) << e.name;
        // A slice border leaves the sprite a middle to stretch.
        if (s->Sliced()) {
            // Strictly less, so that at least some width remains between the borders. With borders
            // of 24 on each side, a sprite 60 wide would keep 12.
            EXPECT_LT(s->border.left + s->border.right, static_cast<float>(e.width)) << e.name;
            EXPECT_LT(s->border.bottom + s->border.top, static_cast<float>(e.height)) << e.name;
        }
    }
}

TEST_F(GameSpritesTest, TransparentPixelsBesideACoinsEdgeKeepItsColour) {
    // Filtering mixes edge texels with their transparent neighbours; black
    // there would darken every scaled edge.
    const ke::Image& coin = registry->Find("coin")->texture->pixels();
    // The leftmost column, half way down the 128 pixel image: just beside the coin's edge and
    // fully transparent.
    ke::Rgba8 edge = coin.At(0, 64);
    EXPECT_EQ(edge.a, 0);
    // The channels are added as int, so the sum can pass 255 without wrapping.
    EXPECT_GT(edge.r + edge.g + edge.b, 100);
}

TEST_F(GameSpritesTest, TheShaftHangsFromTheScrewHead) {
    auto shaft = registry->Find("screw_shaft");
    // The pivot is the middle of the top edge, so the shaft extends downwards from its own
    // position.
    EXPECT_EQ(shaft->pivot, ke::Vec2(0.5f, 1.0f));
    // The texture is 64 by 160 pixels at 100 pixels to the unit, so 0.64 by 1.6. From the pivot it
    // reaches 0.32 to either side and from -1.6 up to 0.
    EXPECT_EQ(shaft->LocalRect(), ke::Rect(-0.32f, -1.6f, 0.64f, 1.6f));
    auto top = registry->Find("screw_top");
    EXPECT_EQ(top->Size(), ke::Vec2(1.28f, 1.28f));
}

}  // namespace
}  // namespace kelvorn
