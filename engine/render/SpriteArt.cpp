// The game's sprites, drawn in code. Shapes are signed distances filled with
// anti-aliased edges; light comes from the top-left. Sprites meant to be
// tinted (shapes, screw tops, toolboxes, buttons, panels) are white or light
// grey, so a tint gives their colour and the shading stays; icons carry their
// own colours.
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cmath>

namespace ke {
namespace {

using namespace raster;

constexpr Color Grey(float v, float a = 1) { return {v, v, v, a}; }
constexpr Color Rgb(int hex, float a = 1) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
inline float Fract(float v) { return v - std::floor(v); }

// A soft highlight: an ellipse clipped to the shape, fading downwards.
template <class Shape>
void Gloss(Canvas& cv, Shape shape, Vec2 c, Vec2 radii, float alpha) {
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), Ellipse(p, c, radii)); },
         Linear{{c.x, c.y - radii.y}, {c.x, c.y + radii.y}, Grey(1, alpha), Grey(1, 0)});
}

// The shape grown by `width`, as a dark rim drawn under the body.
template <class Shape>
void Rim(Canvas& cv, Shape shape, float width, Color colour) {
    Fill(cv, [&](Vec2 p) { return shape(p) - width; }, colour);
}

template <class Shape>
void Shadow(Canvas& cv, Shape shape, Vec2 offset, float soft, float alpha) {
    Fill(cv, [&](Vec2 p) { return shape(p - offset); }, Grey(0, alpha), soft);
}

// A recess of the shape: lit lower-right wall, dark inside.
template <class Shape>
void Recess(Canvas& cv, Shape shape, Color dark, Color light, Vec2 lightShift) {
    Fill(cv, shape, light);
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), shape(p + lightShift)); }, dark);
}

void Add(SpriteRegistry& r, const char* name, const Canvas& cv, Vec2 pivot = {0.5f, 0.5f},
         SpriteBorder border = {}) {
    r.Add(Sprite::FromImage(name, cv.ToImage(), pivot, border));
}

// --- basic shapes ------------------------------------------------------------

void MakeCircle(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 64}, 64); }, Color::White());
    Add(r, "circle", cv);
}

void MakeCircleSoft(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 64}, 36); }, Color::White(), 56);
    Add(r, "circle_soft", cv);
}

void MakeRing(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Outline(Circle(p, {64, 64}, 56), 14); }, Color::White());
    Add(r, "ring", cv);
}

void MakeShadow(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 64}, 30); }, Grey(0, 0.6f), 64);
    Add(r, "shadow", cv);
}

void MakeGlow(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 64}, 64); }, Radial{{64, 64}, 64, Grey(1, 0.9f), Grey(1, 0)});
    Add(r, "glow", cv);
}

void MakeWhite(SpriteRegistry& r) {
    Canvas cv(16, 16);
    Fill(cv, [](Vec2) { return -100.0f; }, Color::White());
    Add(r, "white", cv, {0.5f, 0.5f}, {4, 4, 4, 4});
}

void MakeGradient(SpriteRegistry& r) {
    Canvas cv(16, 128);
    Fill(cv, [](Vec2) { return -100.0f; }, Linear{{0, 0}, {0, 128}, Grey(1, 1), Grey(1, 0)});
    Add(r, "gradient", cv);
}

// White rounded rectangle sliced at its corners.
void MakeRoundedRect(SpriteRegistry& r, int radius) {
    const int b = radius + 2, size = 2 * b + 8;
    Canvas cv(size, size);
    const float h = size * 0.5f;
    Fill(cv, [&](Vec2 p) { return Box(p, {h, h}, {h, h}, static_cast<float>(radius)); }, Color::White());
    const float fb = static_cast<float>(b);
    r.Add(Sprite::FromImage("rounded_rect_" + std::to_string(radius), cv.ToImage(), {0.5f, 0.5f}, {fb, fb, fb, fb}));
}

void MakeRoundedOutline(SpriteRegistry& r, int radius, int width) {
    const int b = radius + 2, size = 2 * b + 8;
    Canvas cv(size, size);
    const float h = size * 0.5f, w = static_cast<float>(width);
    Fill(cv, [&](Vec2 p) { return Outline(Box(p, {h, h}, {h - w / 2, h - w / 2}, radius - w / 2), w); },
         Color::White());
    const float fb = static_cast<float>(b);
    r.Add(Sprite::FromImage("rounded_outline_" + std::to_string(radius), cv.ToImage(), {0.5f, 0.5f},
                            {fb, fb, fb, fb}));
}

void MakeStar(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto pts = StarPoints({64, 68}, 60, 27, 5);
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    Fill(cv, star, Radial{{64, 64}, 60, Grey(1), Grey(0.86f)});
    Add(r, "star", cv);
}

void MakeStarGold(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto pts = StarPoints({64, 68}, 56, 25, 5);
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    Rim(cv, star, 4, Rgb(0xC2600A));
    Fill(cv, star, Linear{{64, 14}, {64, 116}, Rgb(0xFFF18A), Rgb(0xFFA800)});
    Fill(cv, [&](Vec2 p) { return Intersect(star(p), -star(p + Vec2{0, 5})); }, Rgb(0xD97706, 0.6f));
    Gloss(cv, star, {52, 46}, {26, 18}, 0.55f);
    Add(r, "star_gold", cv);
}

// --- screws -----------------------------------------------------------------

constexpr Vec2 kScrewCentre{64, 64};

void MakeScrewTop(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, kScrewCentre, 61); };
    auto face = [](Vec2 p) { return Circle(p, kScrewCentre, 53); };
    Fill(cv, disc, Linear{{40, 10}, {88, 120}, Grey(0.86f), Grey(0.56f)});
    // Bevel between rim and face: bright at the top, dark at the bottom.
    Fill(cv, [&](Vec2 p) { return Outline(Circle(p, kScrewCentre, 55.5f), 4); },
         Linear{{64, 6}, {64, 122}, Grey(1, 0.8f), Grey(0.35f, 0.7f)});
    Fill(cv, face, Radial{{48, 40}, 88, Grey(1), Grey(0.78f)});
    Fill(cv, [&](Vec2 p) { return Outline(disc(p) + 0.75f, 1.5f); }, Grey(0.3f, 0.8f));
    Add(r, "screw_top", cv);
}

template <class Shape>
void ScrewSlot(Canvas& cv, Shape shape) {
    // Light lower-right wall, dark slot, a darker top inside.
    Fill(cv, [&](Vec2 p) { return shape(p) - 1.5f; }, Grey(1, 0.55f));
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), shape(p + Vec2{1.5f, 2.5f})); },
         Linear{{64, 30}, {64, 98}, Rgb(0x14161C, 0.95f), Rgb(0x30343E, 0.92f)});
}

void MakeScrewPatternPlus(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto plus = [](Vec2 p) {
        return Union(Segment(p, {64, 38}, {64, 90}), Segment(p, {38, 64}, {90, 64})) - 7;
    };
    ScrewSlot(cv, plus);
    Add(r, "screw_pattern_plus", cv);
}

void MakeScrewPatternStar(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto pts = StarPoints(kScrewCentre, 28, 14, 6);
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 2.5f; };
    ScrewSlot(cv, star);
    Add(r, "screw_pattern_star", cv);
}

void MakeScrewShaft(SpriteRegistry& r) {
    Canvas cv(64, 160);
    const std::array<Vec2, 3> tip{Vec2{17, 128}, Vec2{47, 128}, Vec2{32, 156}};
    auto shaft = [&](Vec2 p) {
        return Union(Box(p, {32, 66}, {15, 64}, 4), Polygon(p, tip) - 1);
    };
    auto metal = [](Vec2 p) {
        float t = Clamp01((p.x - 16) / 32);
        float base = t < 0.35f ? Lerp(0.45f, 0.95f, t / 0.35f) : Lerp(0.95f, 0.38f, (t - 0.35f) / 0.65f);
        // Threads: slanted ridges, bright edge then shadow.
        float f = Fract((p.y + p.x * 0.3f) / 13.0f);
        float thread = f < 0.5f ? 1.0f : 0.72f;
        float g = base * thread;
        return Color(g * 0.97f, g * 0.98f, g, 1);
    };
    Rim(cv, shaft, 1.5f, Grey(0.22f, 0.9f));
    Fill(cv, shaft, metal);
    // Under the head the shaft is in shadow.
    Fill(cv, [&](Vec2 p) { return Intersect(shaft(p), p.y - 18); }, Grey(0, 0.35f));
    Add(r, "screw_shaft", cv, {0.5f, 1.0f});
}

void MakeScrewShine(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto crescent = [](Vec2 p) {
        return Subtract(Circle(p, kScrewCentre, 49), Circle(p, kScrewCentre + Vec2{7, 9}, 50));
    };
    Fill(cv, crescent, Linear{{30, 30}, {80, 80}, Grey(1, 0.85f), Grey(1, 0)});
    Fill(cv, [](Vec2 p) { return Ellipse(p, {44, 38}, {9, 6}); }, Grey(1, 0.75f), 6);
    Add(r, "screw_shine", cv);
}

void MakeScrewHole(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto rim = [](Vec2 p) { return Circle(p, kScrewCentre, 62); };
    auto hole = [](Vec2 p) { return Circle(p, kScrewCentre, 52); };
    // The hole's edge: shaded at the top, catching light at the bottom.
    Fill(cv, rim, Linear{{64, 2}, {64, 126}, Grey(0, 0.45f), Grey(1, 0.55f)});
    Fill(cv, hole, Radial{{64, 72}, 60, Rgb(0x2A2E38), Rgb(0x0C0D12)});
    Fill(cv, [&](Vec2 p) { return Subtract(hole(p), Circle(p, kScrewCentre + Vec2{0, 10}, 52)); }, Grey(0, 0.6f), 6);
    Add(r, "screw_hole", cv);
}

// A see-through hole in glass: a countersunk lip round an open centre (a
// hole radius of 52 pixels) with the wall's shadow falling in at the top.
void MakeSlotHole(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto lip = [](Vec2 p) { return Outline(Circle(p, kScrewCentre, 56.5f), 9); };
    auto hole = [](Vec2 p) { return Circle(p, kScrewCentre, 52); };
    Fill(cv, lip, Linear{{64, 4}, {64, 124}, Grey(0.05f, 0.55f), Grey(1, 0.6f)});
    Fill(cv, [&](Vec2 p) { return Outline(Circle(p, kScrewCentre, 61), 1.5f); }, Grey(0, 0.25f));
    Fill(cv, [&](Vec2 p) { return Subtract(hole(p), Circle(p, kScrewCentre + Vec2{0, 9}, 53)); }, Grey(0, 0.45f), 5);
    Add(r, "slot_hole", cv);
}

// The hole's shape for masks: a plain disc of the hole's size.
void MakeSlotMask(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Circle(p, kScrewCentre, 52); }, Color::White());
    Add(r, "slot_mask", cv);
}

// A splinter of glass for shatter effects: white (tinted with the panel's
// colour), see-through, with a bright edge along one side.
void MakeGlassShard(SpriteRegistry& r) {
    Canvas cv(64, 64);
    const std::array<Vec2, 4> pts{Vec2{8, 10}, Vec2{56, 20}, Vec2{40, 56}, Vec2{18, 44}};
    auto shard = [&](Vec2 p) { return Polygon(p, pts); };
    Fill(cv, shard, Linear{{8, 10}, {44, 56}, Grey(1, 0.9f), Grey(0.85f, 0.6f)});
    Fill(cv, [&](Vec2 p) { return Intersect(shard(p), -shard(p) - 3); }, Grey(1, 0.95f));
    Fill(cv, [&](Vec2 p) { return Intersect(shard(p), Segment(p, {8, 10}, {56, 20}) - 6); }, Grey(1, 0.7f));
    Add(r, "glass_shard", cv);
}

// --- board pieces -------------------------------------------------------------

void MakeToolbox(SpriteRegistry& r) {
    // An open tray seen from the front: a raised frame around a sunken floor
    // where the screw places sit. Light grey, tinted with the box's colour.
    Canvas cv(256, 176);
    auto body = [](Vec2 p) { return Box(p, {128, 90}, {124, 82}, 30); };
    auto top = [](Vec2 p) { return Box(p, {128, 84}, {124, 76}, 30); };
    auto floor = [](Vec2 p) { return Box(p, {128, 84}, {104, 56}, 18); };
    Shadow(cv, body, {0, 4}, 10, 0.35f);
    Rim(cv, body, 1.5f, Grey(0.25f, 0.9f));
    Fill(cv, body, Grey(0.55f));  // the front lip's underside
    Fill(cv, top, Linear{{128, 8}, {128, 160}, Grey(1), Grey(0.80f)});
    Gloss(cv, top, {128, 14}, {110, 12}, 0.6f);
    // The floor: sunken, shaded from the top wall.
    Fill(cv, [&](Vec2 p) { return floor(p) - 2; }, Grey(1, 0.9f));
    Fill(cv, floor, Linear{{128, 28}, {128, 140}, Grey(0.58f), Grey(0.74f)});
    Fill(cv, [&](Vec2 p) { return Subtract(floor(p), floor(p - Vec2{0, 9})); }, Grey(0, 0.28f), 5);
    Add(r, "toolbox", cv);
}

void MakeToolboxPlace(SpriteRegistry& r) {
    Canvas cv(96, 96);
    auto socket = [](Vec2 p) { return Circle(p, {48, 48}, 40); };
    Fill(cv, [&](Vec2 p) { return socket(p) - 3; }, Linear{{48, 4}, {48, 92}, Grey(0, 0.25f), Grey(1, 0.45f)});
    Fill(cv, socket, Radial{{48, 54}, 44, Grey(0.05f, 0.55f), Grey(0, 0.7f)});
    Fill(cv, [&](Vec2 p) { return Subtract(socket(p), Circle(p, {48, 56}, 40)); }, Grey(0, 0.4f), 4);
    Add(r, "toolbox_place", cv);
}

void MakeToolboxPlaceStar(SpriteRegistry& r) {
    Canvas cv(96, 96);
    auto pts = StarPoints({48, 50}, 42, 20, 5);
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    Fill(cv, [&](Vec2 p) { return star(p) - 3; }, Linear{{48, 4}, {48, 92}, Grey(0, 0.25f), Grey(1, 0.5f)});
    Fill(cv, star, Radial{{48, 54}, 44, Grey(0.05f, 0.55f), Grey(0, 0.7f)});
    Fill(cv, [&](Vec2 p) { return Subtract(star(p), star(p - Vec2{0, 7})); }, Grey(0, 0.4f), 4);
    Add(r, "toolbox_place_star", cv);
}

void MakeSlot(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto tile = [](Vec2 p) { return Box(p, {64, 64}, {60, 60}, 26); };
    auto socket = [](Vec2 p) { return Circle(p, {64, 66}, 34); };
    Fill(cv, [&](Vec2 p) { return tile(p) - 2; }, Linear{{64, 0}, {64, 128}, Grey(0, 0.25f), Grey(1, 0.5f)});
    Fill(cv, tile, Linear{{64, 4}, {64, 124}, Rgb(0x2B3550, 0.82f), Rgb(0x3F4B6B, 0.82f)});
    Fill(cv, [&](Vec2 p) { return Subtract(tile(p), tile(p - Vec2{0, 8})); }, Grey(0, 0.35f), 6);
    Fill(cv, [&](Vec2 p) { return socket(p) - 2; }, Grey(1, 0.2f));
    Fill(cv, socket, Radial{{64, 72}, 40, Rgb(0x1E2436, 0.95f), Rgb(0x0E111A, 0.95f)});
    Fill(cv, [&](Vec2 p) { return Subtract(socket(p), Circle(p, {64, 74}, 34)); }, Grey(0, 0.5f), 5);
    Add(r, "slot", cv);
}

// --- obstacles ------------------------------------------------------------------

void MakeShutter(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto frame = [](Vec2 p) { return Box(p, {64, 64}, {60, 60}, 18); };
    auto inner = [](Vec2 p) { return Box(p, {64, 62}, {50, 48}, 10); };
    Rim(cv, frame, 1.5f, Grey(0.18f));
    Fill(cv, frame, Linear{{64, 4}, {64, 124}, Rgb(0x8A94A6), Rgb(0x4D5566)});
    auto slats = [](Vec2 p) {
        float f = Fract((p.y - 14) / 12.0f);
        float v = f < 0.12f ? 0.45f : Lerp(0.95f, 0.66f, (f - 0.12f) / 0.88f);
        return Color(v * 0.86f, v * 0.9f, v * 0.96f, 1);
    };
    Fill(cv, inner, slats);
    Fill(cv, [](Vec2 p) { return Box(p, {64, 114}, {18, 4}, 4); }, Rgb(0x2F3542));
    for (Vec2 c : {Vec2{16, 16}, Vec2{112, 16}, Vec2{16, 112}, Vec2{112, 112}}) {
        Fill(cv, [&](Vec2 p) { return Circle(p, c, 4.5f); }, Rgb(0x39404D));
        Fill(cv, [&](Vec2 p) { return Circle(p, c - Vec2{1, 1}, 2.5f); }, Grey(1, 0.7f));
    }
    Gloss(cv, frame, {44, 20}, {34, 10}, 0.45f);
    Add(r, "shutter", cv);
}

void MakeIce(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto block = [](Vec2 p) { return Box(p, {64, 64}, {60, 60}, 24); };
    Fill(cv, block, Linear{{10, 10}, {118, 118}, Rgb(0xE6F8FF, 0.9f), Rgb(0x7CC8F0, 0.85f)});
    Fill(cv, [&](Vec2 p) { return Outline(block(p) + 2.5f, 4); }, Grey(1, 0.9f));
    Fill(cv, [&](Vec2 p) { return Outline(block(p) + 11, 2); }, Grey(1, 0.35f));
    // Two diagonal streaks of shine.
    for (float k : {62.0f, 84.0f}) {
        float w = k < 70 ? 9.0f : 4.0f;
        Fill(cv, [&](Vec2 p) { return Intersect(block(p) + 8, std::fabs((p.x + p.y) * 0.7071f - k) - w); },
             Grey(1, 0.5f));
    }
    // Cracks.
    const Vec2 crack[] = {{78, 70}, {92, 80}, {98, 96}, {92, 80}, {104, 76}};
    for (int i = 0; i + 1 < 5; ++i)
        Fill(cv, [&](Vec2 p) { return Segment(p, crack[i], crack[i + 1]) - 1.1f; }, Grey(1, 0.85f));
    Add(r, "ice", cv);
}

void MakeBomb(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto body = [](Vec2 p) { return Circle(p, {58, 74}, 46); };
    auto cap = [](Vec2 p) { return Box(Rotate(p, {88, 38}, -45), {88, 38}, {12, 9}, 3); };
    Rim(cv, [&](Vec2 p) { return Union(body(p), cap(p)); }, 3, Rgb(0x0B0C10));
    Fill(cv, cap, Linear{{80, 30}, {96, 46}, Rgb(0xB9C0CC), Rgb(0x5D6470)});
    Fill(cv, body, Radial{{42, 56}, 72, Rgb(0x4A5063), Rgb(0x0E0F15)});
    Gloss(cv, body, {42, 50}, {18, 12}, 0.7f);
    // Fuse and spark.
    const Vec2 fuse[] = {{92, 32}, {100, 22}, {110, 18}};
    for (int i = 0; i < 2; ++i)
        Fill(cv, [&](Vec2 p) { return Segment(p, fuse[i], fuse[i + 1]) - 3; }, Rgb(0x8B5A2B));
    Fill(cv, [](Vec2 p) { return Circle(p, {112, 16}, 10); }, Rgb(0xFFB020, 0.9f), 14);
    auto spark = StarPoints({112, 16}, 13, 4, 4, 20);
    Fill(cv, [&](Vec2 p) { return Polygon(p, spark); }, Rgb(0xFFF4B0));
    Add(r, "bomb", cv);
}

void MakeLock(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto shackle = [](Vec2 p) {
        return Intersect(Outline(Box(p, {64, 50}, {27, 34}, 27), 11), p.y - 66);
    };
    auto body = [](Vec2 p) { return Box(p, {64, 88}, {44, 32}, 12); };
    const std::array<Vec2, 4> slot{Vec2{60, 84}, Vec2{68, 84}, Vec2{70, 104}, Vec2{58, 104}};
    auto keyhole = [&](Vec2 p) { return Union(Circle(p, {64, 82}, 9), Polygon(p, slot)); };
    Rim(cv, shackle, 3, Rgb(0x3A3F4A));
    Fill(cv, shackle, Linear{{40, 16}, {88, 60}, Rgb(0xE8ECF2), Rgb(0x7F8794)});
    Rim(cv, body, 3, Rgb(0x7A4300));
    Fill(cv, body, Linear{{64, 56}, {64, 120}, Rgb(0xFFD54A), Rgb(0xF29A00)});
    Gloss(cv, body, {64, 62}, {38, 8}, 0.55f);
    Fill(cv, [&](Vec2 p) { return keyhole(p - Vec2{0, 1.5f}); }, Grey(1, 0.45f));
    Fill(cv, keyhole, Rgb(0x5A2F00));
    Add(r, "lock", cv);
}

void MakeKey(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto key = [](Vec2 q) {
        Vec2 p = Rotate(q, {64, 64}, 40);
        float bow = Outline(Circle(p, {30, 64}, 18), 12);
        float shaft = Box(p, {76, 64}, {36, 6}, 3);
        float t1 = Box(p, {104, 76}, {5, 9}, 2);
        float t2 = Box(p, {88, 74}, {4, 7}, 2);
        return Union(Union(bow, shaft), Union(t1, t2));
    };
    Rim(cv, key, 3, Rgb(0x7A4300));
    Fill(cv, key, Linear{{30, 30}, {100, 100}, Rgb(0xFFE680), Rgb(0xF0A000)});
    Fill(cv, [&](Vec2 p) { return Intersect(key(p), -key(p + Vec2{1.5f, 2.5f})); }, Grey(1, 0.6f));
    Add(r, "key", cv);
}

void MakeRope(SpriteRegistry& r) {
    // Tiles vertically: the strands repeat every 16 pixels.
    Canvas cv(32, 64);
    auto band = [](Vec2 p) { return std::fabs(p.x - 16) - 11; };
    auto strands = [](Vec2 p) {
        float f = Fract((p.y + (p.x - 16) * 0.9f) / 16.0f);
        float s = 0.5f + 0.5f * std::cos(f * 2 * kPi);
        float edge = 1 - 0.45f * std::pow(std::fabs(p.x - 16) / 11.0f, 2.0f);
        float v = Lerp(0.62f, 1.0f, s) * edge;
        return Color(0.80f * v, 0.58f * v, 0.33f * v, 1);
    };
    Fill(cv, band, strands);
    Add(r, "rope", cv);
}

// --- pointers and icons -----------------------------------------------------------

void MakeHand(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto hand = [](Vec2 p) {
        float finger = Segment(p, {54, 18}, {54, 66}) - 11;
        float palm = Box(p, {68, 90}, {27, 25}, 16);
        float k1 = Segment(p, {67, 62}, {67, 70}) - 10;
        float k2 = Segment(p, {80, 64}, {80, 72}) - 9.5f;
        float k3 = Segment(p, {91, 68}, {91, 76}) - 8.5f;
        float thumb = Segment(p, {42, 84}, {30, 66}) - 9.5f;
        return Union(Union(Union(finger, palm), Union(k1, k2)), Union(k3, thumb));
    };
    auto cuff = [](Vec2 p) { return Box(p, {72, 120}, {24, 8}, 4); };
    Shadow(cv, hand, {5, 6}, 8, 0.3f);
    Rim(cv, hand, 3.5f, Rgb(0x2A2A33));
    Fill(cv, hand, Linear{{50, 10}, {80, 118}, Grey(1), Rgb(0xE6E1DA)});
    for (float x : {73.5f, 86.0f})
        Fill(cv, [&](Vec2 p) { return Segment(p, {x, 66}, {x, 80}) - 1.0f; }, Rgb(0x2A2A33, 0.5f));
    Fill(cv, [](Vec2 p) { return Box(p, {54, 22}, {6, 6}, 5); }, Rgb(0xF7D6D0, 0.9f));
    Rim(cv, cuff, 3, Rgb(0x2A2A33));
    Fill(cv, cuff, Linear{{72, 112}, {72, 128}, Rgb(0x5AA9FF), Rgb(0x2F6FD8)});
    Add(r, "hand", cv, {0.42f, 0.86f});
}

auto CheckShape(float width) {
    return [width](Vec2 p) { return Union(Segment(p, {34, 66}, {55, 88}), Segment(p, {55, 88}, {96, 42})) - width; };
}

void MakeCheck(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, CheckShape(11), Color::White());
    Add(r, "check", cv);
}

// A glossy round button face of the given colours.
template <class Shape>
void RoundBadge(Canvas& cv, Shape disc, Color light, Color dark, Color rim) {
    Rim(cv, disc, 3, rim);
    Fill(cv, disc, Linear{{64, 6}, {64, 122}, light, dark});
    Fill(cv, [&](Vec2 p) { return Intersect(disc(p), -Circle(p, {64, 58}, 58)); }, Grey(0, 0.18f));
    Gloss(cv, disc, {64, 30}, {40, 22}, 0.5f);
}

void MakeCheckBadge(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, {64, 64}, 58); };
    RoundBadge(cv, disc, Rgb(0x7BE35A), Rgb(0x23A03A), Rgb(0x146B27));
    auto check = CheckShape(9);
    Fill(cv, [&](Vec2 p) { return check(p - Vec2{0, 3}); }, Grey(0, 0.25f), 3);
    Fill(cv, check, Color::White());
    Add(r, "check_badge", cv);
}

auto CrossShape(float width) {
    return [width](Vec2 p) { return Union(Segment(p, {40, 40}, {88, 88}), Segment(p, {88, 40}, {40, 88})) - width; };
}

void MakeClose(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, CrossShape(10), Color::White());
    Add(r, "close", cv);
}

void MakeCloseButton(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, {64, 64}, 58); };
    RoundBadge(cv, disc, Rgb(0xFF7A6B), Rgb(0xE0302A), Rgb(0x8E1614));
    auto cross = CrossShape(9);
    Fill(cv, [&](Vec2 p) { return cross(p - Vec2{0, 3}); }, Grey(0, 0.25f), 3);
    Fill(cv, cross, Color::White());
    Add(r, "close_button", cv);
}

auto PlusShape(float width) {
    return [width](Vec2 p) { return Union(Segment(p, {64, 34}, {64, 94}), Segment(p, {34, 64}, {94, 64})) - width; };
}

void MakePlus(SpriteRegistry& r) {
    Canvas cv(128, 128);
    Fill(cv, PlusShape(11), Color::White());
    Add(r, "plus", cv);
}

void MakePlusButton(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, {64, 64}, 58); };
    RoundBadge(cv, disc, Rgb(0x7BE35A), Rgb(0x23A03A), Rgb(0x146B27));
    auto plus = PlusShape(10);
    Fill(cv, [&](Vec2 p) { return plus(p - Vec2{0, 3}); }, Grey(0, 0.25f), 3);
    Fill(cv, plus, Color::White());
    Add(r, "plus_button", cv);
}

void MakeArrow(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const std::array<Vec2, 7> pts{Vec2{22, 54}, Vec2{68, 54}, Vec2{68, 30}, Vec2{106, 64},
                                  Vec2{68, 98}, Vec2{68, 74}, Vec2{22, 74}};
    Fill(cv, [&](Vec2 p) { return Polygon(p, pts) - 4; }, Color::White());
    Add(r, "arrow", cv);
}

void MakeCoin(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const Vec2 c{64, 64};
    auto outer = [&](Vec2 p) { return Circle(p, c, 60); };
    auto face = [&](Vec2 p) { return Circle(p, c, 46); };
    auto star = StarPoints({64, 66}, 28, 12, 5);
    Rim(cv, outer, 3, Rgb(0x9A5200));
    Fill(cv, outer, Linear{{64, 4}, {64, 124}, Rgb(0xFFE680), Rgb(0xE58E00)});
    Fill(cv, [&](Vec2 p) { return face(p) - 3; }, Rgb(0xC97800));
    Fill(cv, face, Linear{{64, 18}, {64, 110}, Rgb(0xF5A800), Rgb(0xFFD84D)});
    Fill(cv, [&](Vec2 p) { return Polygon(p - Vec2{0, 3}, star) - 2; }, Rgb(0xC26E00));
    Fill(cv, [&](Vec2 p) { return Polygon(p, star) - 2; }, Linear{{64, 40}, {64, 92}, Rgb(0xFFF6B8), Rgb(0xFFD23F)});
    Fill(cv, [&](Vec2 p) { return Subtract(Circle(p, c, 56), Circle(p, c + Vec2{6, 8}, 57)); }, Grey(1, 0.6f));
    Add(r, "coin", cv);
}

void MakeGem(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const std::array<Vec2, 5> outline{Vec2{16, 44}, Vec2{38, 18}, Vec2{90, 18}, Vec2{112, 44}, Vec2{64, 114}};
    auto gem = [&](Vec2 p) { return Polygon(p, outline); };
    Rim(cv, gem, 4, Rgb(0x5A0E4A));
    struct Facet {
        std::vector<Vec2> pts;
        Color colour;
    };
    const Facet facets[] = {
        {{{38, 18}, {90, 18}, {80, 44}, {48, 44}}, Rgb(0xFFA6E0)},
        {{{16, 44}, {38, 18}, {48, 44}}, Rgb(0xF05CC0)},
        {{{90, 18}, {112, 44}, {80, 44}}, Rgb(0xC02A98)},
        {{{16, 44}, {48, 44}, {64, 114}}, Rgb(0xD93AAE)},
        {{{48, 44}, {80, 44}, {64, 114}}, Rgb(0xFF7AD2)},
        {{{80, 44}, {112, 44}, {64, 114}}, Rgb(0xA01A80)},
    };
    for (const Facet& f : facets) Fill(cv, [&](Vec2 p) { return Polygon(p, f.pts) + 0.6f; }, f.colour);
    Fill(cv, [&](Vec2 p) { return Intersect(gem(p), std::fabs(p.y - 44) - 0.8f); }, Grey(1, 0.35f));
    auto sparkle = StarPoints({44, 30}, 13, 3, 4);
    Fill(cv, [&](Vec2 p) { return Polygon(p, sparkle); }, Grey(1, 0.95f));
    Add(r, "gem", cv);
}

void MakeEnergy(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const std::array<Vec2, 7> bolt{Vec2{76, 6},   Vec2{26, 74}, Vec2{58, 74}, Vec2{44, 122},
                                   Vec2{102, 50}, Vec2{70, 50}, Vec2{88, 6}};
    auto shape = [&](Vec2 p) { return Polygon(p, bolt) - 2; };
    Rim(cv, shape, 4, Rgb(0xA34A00));
    Fill(cv, shape, Linear{{64, 6}, {64, 122}, Rgb(0xFFF36B), Rgb(0xFFA000)});
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), -shape(p + Vec2{-5, 0})); }, Rgb(0xE07800, 0.6f));
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), -shape(p + Vec2{4, 3})); }, Grey(1, 0.6f));
    Add(r, "energy", cv);
}

void MakeHammer(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto upright = [](Vec2 q) { return Rotate(q, {64, 64}, -40); };
    auto handle = [&](Vec2 q) { return Segment(upright(q), {64, 50}, {64, 114}) - 8; };
    auto head = [&](Vec2 q) { return Box(upright(q), {64, 36}, {40, 15}, 5); };
    auto face = [&](Vec2 q) { return Box(upright(q), {98, 36}, {6, 17}, 3); };
    Rim(cv, [&](Vec2 p) { return Union(Union(handle(p), head(p)), face(p)); }, 3, Rgb(0x2B2320));
    Fill(cv, handle, Linear{{40, 80}, {90, 110}, Rgb(0xE0A060), Rgb(0x9A5A24)});
    Fill(cv, head, Linear{{40, 20}, {80, 70}, Rgb(0xE9EDF2), Rgb(0x7C8592)});
    Fill(cv, face, Linear{{80, 40}, {100, 70}, Rgb(0xB8C0CC), Rgb(0x5E6672)});
    Fill(cv, [&](Vec2 p) { return Intersect(head(p), std::fabs(upright(p).y - 27) - 2.5f); }, Grey(1, 0.6f));
    Add(r, "hammer", cv);
}

void MakeGift(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto box = [](Vec2 p) { return Box(p, {64, 88}, {42, 32}, 6); };
    auto lid = [](Vec2 p) { return Box(p, {64, 54}, {50, 12}, 5); };
    auto loopL = [](Vec2 p) { return Ellipse(Rotate(p, {48, 32}, -25), {48, 32}, {18, 11}); };
    auto loopR = [](Vec2 p) { return Ellipse(Rotate(p, {80, 32}, 25), {80, 32}, {18, 11}); };
    auto all = [&](Vec2 p) { return Union(Union(box(p), lid(p)), Union(loopL(p), loopR(p))); };
    Rim(cv, all, 3, Rgb(0x6E0F1F));
    for (auto loop : {+[](Vec2 p) { return Ellipse(Rotate(p, {48, 32}, -25), {48, 32}, {18, 11}); },
                      +[](Vec2 p) { return Ellipse(Rotate(p, {80, 32}, 25), {80, 32}, {18, 11}); }}) {
        Fill(cv, loop, Linear{{64, 18}, {64, 44}, Rgb(0xFFE066), Rgb(0xF2A900)});
        Fill(cv, [&](Vec2 p) { return loop(p) + 6; }, Rgb(0xC98200));
    }
    Fill(cv, box, Linear{{64, 56}, {64, 120}, Rgb(0xFF5A6E), Rgb(0xC8193A)});
    Fill(cv, [&](Vec2 p) { return Intersect(box(p), 66 - p.y); }, Grey(0, 0.2f), 4);
    Fill(cv, lid, Linear{{64, 42}, {64, 66}, Rgb(0xFF7B8C), Rgb(0xE02446)});
    Fill(cv, [](Vec2 p) { return Union(Box(p, {64, 88}, {9, 32}, 0), Box(p, {64, 54}, {9, 12}, 0)); },
         Linear{{56, 0}, {72, 0}, Rgb(0xFFE680), Rgb(0xF0A800)});
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 38}, 8); }, Rgb(0xF7B800));
    Gloss(cv, lid, {50, 46}, {30, 5}, 0.5f);
    Add(r, "gift", cv);
}

void MakeHeart(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto heart = [](Vec2 p) { return Heart(p, {64, 60}, 62); };
    Rim(cv, heart, 3, Rgb(0x7A0A1E));
    Fill(cv, heart, Linear{{64, 20}, {64, 116}, Rgb(0xFF6B7F), Rgb(0xD61638)});
    Gloss(cv, heart, {44, 40}, {16, 11}, 0.6f);
    Add(r, "heart", cv);
}

void MakeClock(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const Vec2 c{64, 68};
    auto face = [&](Vec2 p) { return Circle(p, c, 50); };
    Fill(cv, [](Vec2 p) { return Box(p, {64, 12}, {12, 7}, 3); }, Rgb(0x3C6EDB));
    Rim(cv, face, 8, Rgb(0x24489E));
    Fill(cv, [&](Vec2 p) { return face(p) - 5; }, Linear{{64, 10}, {64, 124}, Rgb(0x6FA0FF), Rgb(0x2F5FCF)});
    Fill(cv, face, Linear{{64, 18}, {64, 118}, Grey(1), Rgb(0xDCE6F5)});
    for (int i = 0; i < 12; ++i) {
        float a = i * 30.0f * kDeg2Rad;
        Vec2 d{std::sin(a), -std::cos(a)};
        float len = i % 3 == 0 ? 8.0f : 4.0f;
        Fill(cv, [&](Vec2 p) { return Segment(p, c + d * 42, c + d * (42 - len)) - 1.5f; }, Rgb(0x2A3550));
    }
    Fill(cv, [&](Vec2 p) { return Segment(p, c, c + Vec2{0, -30}) - 3.5f; }, Rgb(0x2A3550));
    Fill(cv, [&](Vec2 p) { return Segment(p, c, c + Vec2{20, 10}) - 3.5f; }, Rgb(0x2A3550));
    Fill(cv, [&](Vec2 p) { return Circle(p, c, 5); }, Rgb(0xE0302A));
    Add(r, "clock", cv);
}

void MakeSnowflake(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const Vec2 c{64, 64};
    auto flake = [&](Vec2 p) {
        float d = 1e9f;
        for (int i = 0; i < 6; ++i) {
            float a = i * 60.0f * kDeg2Rad;
            Vec2 dir{std::sin(a), -std::cos(a)};
            Vec2 side{-dir.y, dir.x};
            d = Union(d, Segment(p, c, c + dir * 52));
            for (float s : {-1.0f, 1.0f}) {
                d = Union(d, Segment(p, c + dir * 30, c + dir * 44 + side * (14 * s)));
                d = Union(d, Segment(p, c + dir * 16, c + dir * 26 + side * (10 * s)));
            }
        }
        return d - 5;
    };
    Rim(cv, flake, 3, Rgb(0x2C7FC0));
    Fill(cv, flake, Linear{{64, 10}, {64, 118}, Grey(1), Rgb(0xBDE6FF)});
    Add(r, "snowflake", cv);
}

// --- particles ---------------------------------------------------------------------

void MakeSparkle(SpriteRegistry& r) {
    Canvas cv(64, 64);
    auto pts = StarPoints({32, 32}, 30, 5, 4);
    Fill(cv, [](Vec2 p) { return Circle(p, {32, 32}, 6); }, Grey(1, 0.7f), 24);
    Fill(cv, [&](Vec2 p) { return Polygon(p, pts); }, Color::White(), 2);
    Add(r, "sparkle", cv);
}

void MakeConfetti(SpriteRegistry& r) {
    Canvas cv(16, 24);
    Fill(cv, [](Vec2 p) { return Box(p, {8, 12}, {7, 11}, 2); }, Color::White());
    Add(r, "confetti", cv);
}

// --- UI -------------------------------------------------------------------------------

void MakeButton(SpriteRegistry& r) {
    // A bevelled face over a darker lip; light grey, tinted with the button's colour.
    Canvas cv(160, 160);
    auto body = [](Vec2 p) { return Box(p, {80, 80}, {80, 80}, 44); };
    auto face = [](Vec2 p) { return Box(p, {80, 74}, {76, 70}, 40); };
    Fill(cv, body, Linear{{80, 100}, {80, 160}, Grey(0.62f), Grey(0.50f)});
    Fill(cv, face, Linear{{80, 4}, {80, 144}, Grey(1), Grey(0.80f)});
    Fill(cv, [&](Vec2 p) { return Outline(face(p) + 2, 2.5f); }, Linear{{80, 4}, {80, 60}, Grey(1, 0.9f), Grey(1, 0)});
    Fill(cv, [](Vec2 p) { return Box(p, {80, 34}, {62, 22}, 22); }, Linear{{80, 12}, {80, 56}, Grey(1, 0.5f), Grey(1, 0.05f)});
    Fill(cv, [&](Vec2 p) { return Outline(body(p) + 0.75f, 1.5f); }, Grey(0.2f, 0.5f));
    r.Add(Sprite::FromImage("button", cv.ToImage(), {0.5f, 0.5f}, {48, 52, 48, 48}));
}

void MakePanel(SpriteRegistry& r) {
    // A card: near-white face with a soft top light inside a grey frame.
    Canvas cv(160, 160);
    auto frame = [](Vec2 p) { return Box(p, {80, 80}, {80, 80}, 40); };
    auto face = [](Vec2 p) { return Box(p, {80, 78}, {74, 72}, 34); };
    Fill(cv, frame, Linear{{80, 0}, {80, 160}, Grey(0.86f), Grey(0.70f)});
    Fill(cv, face, Linear{{80, 6}, {80, 150}, Grey(1), Grey(0.93f)});
    Fill(cv, [&](Vec2 p) { return Subtract(face(p), face(p - Vec2{0, 4})); }, Grey(0, 0.12f), 3);
    r.Add(Sprite::FromImage("panel", cv.ToImage(), {0.5f, 0.5f}, {44, 44, 44, 44}));
}

void MakePanelShadow(SpriteRegistry& r) {
    // A soft rounded shadow to put under cards and popups, sliced.
    Canvas cv(160, 160);
    Fill(cv, [](Vec2 p) { return Box(p, {80, 80}, {52, 52}, 34); }, Grey(0, 0.5f), 52);
    r.Add(Sprite::FromImage("panel_shadow", cv.ToImage(), {0.5f, 0.5f}, {72, 72, 72, 72}));
}

}  // namespace

void AddGeneratedSprites(SpriteRegistry& r) {
    MakeCircle(r);
    MakeCircleSoft(r);
    MakeRing(r);
    MakeShadow(r);
    MakeGlow(r);
    MakeWhite(r);
    MakeGradient(r);
    for (int radius : {8, 16, 24, 32, 48}) MakeRoundedRect(r, radius);
    MakeRoundedOutline(r, 24, 6);
    MakeRoundedOutline(r, 48, 8);
    MakeStar(r);
    MakeStarGold(r);
    MakeScrewTop(r);
    MakeScrewPatternPlus(r);
    MakeScrewPatternStar(r);
    MakeScrewShaft(r);
    MakeScrewShine(r);
    MakeScrewHole(r);
    MakeSlotHole(r);
    MakeSlotMask(r);
    MakeGlassShard(r);
    MakeToolbox(r);
    MakeToolboxPlace(r);
    MakeToolboxPlaceStar(r);
    MakeSlot(r);
    MakeShutter(r);
    MakeIce(r);
    MakeBomb(r);
    MakeLock(r);
    MakeKey(r);
    MakeRope(r);
    MakeHand(r);
    MakeCheck(r);
    MakeCheckBadge(r);
    MakeClose(r);
    MakeCloseButton(r);
    MakePlus(r);
    MakePlusButton(r);
    MakeArrow(r);
    MakeCoin(r);
    MakeGem(r);
    MakeEnergy(r);
    MakeHammer(r);
    MakeGift(r);
    MakeHeart(r);
    MakeClock(r);
    MakeSnowflake(r);
    MakeSparkle(r);
    MakeConfetti(r);
    MakeButton(r);
    MakePanel(r);
    MakePanelShadow(r);
}

}  // namespace ke
