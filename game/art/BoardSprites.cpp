// The board's sprites: screws, holes, toolboxes, the slot row, obstacles.
// Light grey where the game tints them (screw tops, toolboxes), so a tint
// gives their colour and the shading stays; light from the top-left.
#include "game/art/ArtKit.h"

#include <array>
#include <cmath>

namespace kelvorn::art {
namespace {

// --- screws -----------------------------------------------------------------

constexpr Vec2 kScrewCentre{64, 64};

// Layers go from back to front: the rim disc, the bevel ring, the face and last the dark outline.
// The disc's radius of 61 leaves 3 pixels free on each side of the 128-pixel canvas.
void MakeScrewTop(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, kScrewCentre, 61); };
    auto face = [](Vec2 p) { return Circle(p, kScrewCentre, 53); };
    Fill(cv, disc, Linear{{40, 10}, {88, 120}, Grey(0.86f), Grey(0.56f)});
    // Bevel between rim and face: bright at the top, dark at the bottom.
    Fill(cv, [&](Vec2 p) { return Outline(Circle(p, kScrewCentre, 55.5f), 4); },
         Linear{{64, 6}, {64, 122}, Grey(1, 0.8f), Grey(0.35f, 0.7f)});
    Fill(cv, face, Radial{{48, 40}, 88, Grey(1), Grey(0.78f)});
    // Adding 0.75 to the distance pulls the edge inwards by that much, so the 1.5-pixel line
    // covers radius 59.5 to 61 and does not spill over the disc.
    Fill(cv, [&](Vec2 p) { return Outline(disc(p) + 0.75f, 1.5f); }, Grey(0.3f, 0.8f));
    Add(r, "screw_top", cv);
}

// Shapes here are distance functions, negative inside and positive outside, so subtracting a
// number grows a shape and adding one shrinks it. Taking the shape as a parameter gives the plus
// and the star the same depth and light.
template <class Shape>
void ScrewSlot(Canvas& cv, Shape shape) {
    // Light lower-right wall, dark slot, a darker top inside.
    Fill(cv, [&](Vec2 p) { return shape(p) - 1.5f; }, Grey(1, 0.55f));
    // The second copy lies 1.5 pixels further left and 2.5 further up, and only the overlap is
    // painted dark. Along the lower right edge the copy no longer covers the slot, so the light
    // fill below stays visible there as the wall.
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), shape(p + Vec2{1.5f, 2.5f})); },
         Linear{{64, 30}, {64, 98}, Rgb(0x14161C, 0.95f), Rgb(0x30343E, 0.92f)});
}

void MakeScrewPatternPlus(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto plus = [](Vec2 p) {
        // Each segment is a line without width; subtracting 7 makes it a bar 14 pixels wide with
        // round ends. The arms therefore reach from 31 to 97.
        return Union(Segment(p, {64, 38}, {64, 90}), Segment(p, {38, 64}, {90, 64})) - 7;
    };
    ScrewSlot(cv, plus);
    Add(r, "screw_pattern_plus", cv);
}

void MakeScrewPatternStar(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto pts = StarPoints(kScrewCentre, 28, 14, 6);
    // Growing the polygon by 2.5 also rounds its points.
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 2.5f; };
    ScrewSlot(cv, star);
    Add(r, "screw_pattern_star", cv);
}

void MakeScrewShaft(SpriteRegistry& r) {
    Canvas cv(64, 160);
    const std::array<Vec2, 3> tip{Vec2{17, 128}, Vec2{47, 128}, Vec2{32, 156}};
    auto shaft = [&](Vec2 p) {
        // The box ends at y 130 and the tip begins at 128 with the same left and right edges, 17
        // and 47. The overlap of 2 pixels keeps a seam from showing between them.
        return Union(Box(p, {32, 66}, {15, 64}, 4), Polygon(p, tip) - 1);
    };
    auto metal = [](Vec2 p) {
        // Runs from 0 at x 16 to 1 at x 48, just beyond the shaft's own edges.
        float t = Clamp01((p.x - 16) / 32);
        // Both pieces meet at 0.95 where t is 0.35, at about x 27. The bright line thus sits left
        // of the middle, and the right edge ends darker, at 0.38, than the left at 0.45.
        float base = t < 0.35f ? Lerp(0.45f, 0.95f, t / 0.35f) : Lerp(0.95f, 0.38f, (t - 0.35f) / 0.65f);
        // Threads: slanted ridges, bright edge then shadow.
        float f = Fract((p.y + p.x * 0.3f) / 13.0f);
        // The pattern repeats every 13 pixels down, and its slant amounts to 9.6 pixels across 32.
        // In the dark half the brightest column falls from 0.95 to about 0.68.
        float thread = f < 0.5f ? 1.0f : 0.72f;
        float g = base * thread;
        return Color(g * 0.97f, g * 0.98f, g, 1);
    };
    Rim(cv, shaft, 1.5f, Grey(0.22f, 0.9f));
    Fill(cv, shaft, metal);
    // Under the head the shaft is in shadow.
    Fill(cv, [&](Vec2 p) { return Intersect(shaft(p), p.y - 18); }, Grey(0, 0.35f));
    // The pivot is the middle of one short end, not the centre that Add takes by default, so the
    // shaft is placed and turned about that end.
    Add(r, "screw_shaft", cv, {0.5f, 1.0f});
}

void MakeScrewShine(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto crescent = [](Vec2 p) {
        // The circle cut away is larger by 1 and moved right and down, which leaves a sickle at
        // the upper left, about 10 pixels at its thickest.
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
    // The hole is 10 pixels smaller than the rim, which stays visible as a ring. The gradient's
    // centre lies 8 pixels below the middle, so the lighter part sits low and the top looks
    // deeper.
    Fill(cv, hole, Radial{{64, 72}, 60, Rgb(0x2A2E38), Rgb(0x0C0D12)});
    // Cutting away the same circle moved down by 10 leaves a sickle under the upper edge, from y
    // 12 to 22 at the middle. Other sunken parts in these sprites get their top shadow the same
    // way.
    Fill(cv, [&](Vec2 p) { return Subtract(hole(p), Circle(p, kScrewCentre + Vec2{0, 10}, 52)); }, Grey(0, 0.6f), 6);
    Add(r, "screw_hole", cv);
}

// A see-through hole in glass: a countersunk lip round an open centre (a
// hole radius of 52 pixels) with the wall's shadow falling in at the top.
void MakeSlotHole(SpriteRegistry& r) {
    Canvas cv(128, 128);
    // A ring 9 pixels wide around radius 56.5 covers 52 to 61, so its inner edge meets the hole
    // exactly. Nothing fills the centre apart from the soft shadow at the top.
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
    // The radius of 52 has to stay equal to the one in MakeScrewHole and MakeSlotHole, or the
    // masked opening and the painted edge drift apart.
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
    // Keeps a band of 3 pixels inside the edge. At a distance of -2 the two terms are -2 and -1,
    // both inside; at -5 the second becomes 2, which is outside.
    Fill(cv, [&](Vec2 p) { return Intersect(shard(p), -shard(p) - 3); }, Grey(1, 0.95f));
    // Brightens what lies within 6 pixels of the edge from the first point to the second. The
    // intersection keeps the glow from leaving the splinter.
    Fill(cv, [&](Vec2 p) { return Intersect(shard(p), Segment(p, {8, 10}, {56, 20}) - 6); }, Grey(1, 0.7f));
    Add(r, "glass_shard", cv);
}

// --- board pieces -------------------------------------------------------------

void MakeToolbox(SpriteRegistry& r) {
    // An open tray seen from the front: a raised frame around a sunken floor
    // where the screw places sit. Light grey, tinted with the box's colour.
    Canvas cv(256, 176);
    auto body = [](Vec2 p) { return Box(p, {128, 90}, {124, 82}, 30); };
    // Six pixels higher and shorter at half height than the body, so both start at y 8 but this
    // one ends at 160 and the body at 172. The 12 pixels left over are the strip of front lip that
    // stays visible.
    auto top = [](Vec2 p) { return Box(p, {128, 84}, {124, 76}, 30); };
    auto floor = [](Vec2 p) { return Box(p, {128, 84}, {104, 56}, 18); };
    // The shadow and the rim come first, so the body painted after them lies on top.
    Shadow(cv, body, {0, 4}, 10, 0.35f);
    Rim(cv, body, 1.5f, Grey(0.25f, 0.9f));
    Fill(cv, body, Grey(0.55f));  // the front lip's underside
    Fill(cv, top, Linear{{128, 8}, {128, 160}, Grey(1), Grey(0.80f)});
    Gloss(cv, top, {128, 14}, {110, 12}, 0.6f);
    // The floor: sunken, shaded from the top wall.
    Fill(cv, [&](Vec2 p) { return floor(p) - 2; }, Grey(1, 0.9f));
    Fill(cv, floor, Linear{{128, 28}, {128, 140}, Grey(0.58f), Grey(0.74f)});
    // The floor minus a copy moved down by 9 is a band along its upper edge, from y 28 to 37,
    // where the wall's shadow falls.
    Fill(cv, [&](Vec2 p) { return Subtract(floor(p), floor(p - Vec2{0, 9})); }, Grey(0, 0.28f), 5);
    Add(r, "toolbox", cv);
}

void MakeToolboxPlace(SpriteRegistry& r) {
    Canvas cv(96, 96);
    auto socket = [](Vec2 p) { return Circle(p, {48, 48}, 40); };
    // Three pixels larger than the socket, so a ring remains visible round it. The layers of this
    // sprite are see-through black and white, which lets the colour beneath show.
    Fill(cv, [&](Vec2 p) { return socket(p) - 3; }, Linear{{48, 4}, {48, 92}, Grey(0, 0.25f), Grey(1, 0.45f)});
    Fill(cv, socket, Radial{{48, 54}, 44, Grey(0.05f, 0.55f), Grey(0, 0.7f)});
    Fill(cv, [&](Vec2 p) { return Subtract(socket(p), Circle(p, {48, 56}, 40)); }, Grey(0, 0.4f), 4);
    Add(r, "toolbox_place", cv);
}

void MakeToolboxPlaceStar(SpriteRegistry& r) {
    Canvas cv(96, 96);
    auto pts = StarPoints({48, 50}, 42, 20, 5);
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    // Grows the already rounded star by 3 more, giving the same edge as the round place has.
    Fill(cv, [&](Vec2 p) { return star(p) - 3; }, Linear{{48, 4}, {48, 92}, Grey(0, 0.25f), Grey(1, 0.5f)});
    Fill(cv, star, Radial{{48, 54}, 44, Grey(0.05f, 0.55f), Grey(0, 0.7f)});
    Fill(cv, [&](Vec2 p) { return Subtract(star(p), star(p - Vec2{0, 7})); }, Grey(0, 0.4f), 4);
    Add(r, "toolbox_place_star", cv);
}

void MakeSlot(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto tile = [](Vec2 p) { return Box(p, {64, 64}, {60, 60}, 26); };
    auto socket = [](Vec2 p) { return Circle(p, {64, 66}, 34); };
    // Reaches 62 from the centre, which shows as an edge of 2 pixels round the tile and still
    // leaves 2 pixels of canvas.
    Fill(cv, [&](Vec2 p) { return tile(p) - 2; }, Linear{{64, 0}, {64, 128}, Grey(0, 0.25f), Grey(1, 0.5f)});
    // An alpha of 0.82 lets some of the background through the tile, while the socket below is
    // nearly solid at 0.95.
    Fill(cv, tile, Linear{{64, 4}, {64, 124}, Rgb(0x2B3550, 0.82f), Rgb(0x3F4B6B, 0.82f)});
    Fill(cv, [&](Vec2 p) { return Subtract(tile(p), tile(p - Vec2{0, 8})); }, Grey(0, 0.35f), 6);
    Fill(cv, [&](Vec2 p) { return socket(p) - 2; }, Grey(1, 0.2f));
    Fill(cv, socket, Radial{{64, 72}, 40, Rgb(0x1E2436, 0.95f), Rgb(0x0E111A, 0.95f)});
    // The socket's top is at y 32 and the moved circle's at 40, so the shadow is 8 pixels deep at
    // the middle.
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
        // Counting starts at y 14, the inner panel's top edge. The panel is 96 pixels high, so
        // exactly eight slats of 12 pixels fit, and a change to its height or place has to keep to
        // this.
        float f = Fract((p.y - 14) / 12.0f);
        // The first 12 percent of a slat, about 1.4 pixels, is the dark groove; the rest fades
        // from 0.95 down to 0.66.
        float v = f < 0.12f ? 0.45f : Lerp(0.95f, 0.66f, (f - 0.12f) / 0.88f);
        return Color(v * 0.86f, v * 0.9f, v * 0.96f, 1);
    };
    Fill(cv, inner, slats);
    Fill(cv, [](Vec2 p) { return Box(p, {64, 114}, {18, 4}, 4); }, Rgb(0x2F3542));
    for (Vec2 c : {Vec2{16, 16}, Vec2{112, 16}, Vec2{16, 112}, Vec2{112, 112}}) {
        Fill(cv, [&](Vec2 p) { return Circle(p, c, 4.5f); }, Rgb(0x39404D));
        // The small light disc sits one pixel up and left of the rivet's centre, in keeping with
        // the light from the top left.
        Fill(cv, [&](Vec2 p) { return Circle(p, c - Vec2{1, 1}, 2.5f); }, Grey(1, 0.7f));
    }
    Gloss(cv, frame, {44, 20}, {34, 10}, 0.45f);
    Add(r, "shutter", cv);
}

void MakeIce(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto block = [](Vec2 p) { return Box(p, {64, 64}, {60, 60}, 24); };
    Fill(cv, block, Linear{{10, 10}, {118, 118}, Rgb(0xE6F8FF, 0.9f), Rgb(0x7CC8F0, 0.85f)});
    // Shrinking by 2.5 puts the 4-pixel line between 0.5 and 4.5 pixels inside the edge, so it is
    // not cut off. The fainter line after it lies 10 to 12 pixels in.
    Fill(cv, [&](Vec2 p) { return Outline(block(p) + 2.5f, 4); }, Grey(1, 0.9f));
    Fill(cv, [&](Vec2 p) { return Outline(block(p) + 11, 2); }, Grey(1, 0.35f));
    // Two diagonal streaks of shine.
    for (float k : {62.0f, 84.0f}) {
        // This is half the streak's width. Measured along the diagonal, the first streak covers 53
        // to 71 and the second 80 to 88.
        float w = k < 70 ? 9.0f : 4.0f;
        // The factor 0.7071 turns x + y into a distance in pixels along the diagonal, and block(p)
        // + 8 stops the streaks 8 pixels short of the edge.
        Fill(cv, [&](Vec2 p) { return Intersect(block(p) + 8, std::fabs((p.x + p.y) * 0.7071f - k) - w); },
             Grey(1, 0.5f));
    }
    // Cracks.
    const Vec2 crack[] = {{78, 70}, {92, 80}, {98, 96}, {92, 80}, {104, 76}};
    // Joins each point to the next. The path returns to (92, 80) before its last point, which
    // makes a fork out of a single list. The 5 is the number of points and has to follow the list.
    for (int i = 0; i + 1 < 5; ++i)
        Fill(cv, [&](Vec2 p) { return Segment(p, crack[i], crack[i + 1]) - 1.1f; }, Grey(1, 0.85f));
    Add(r, "ice", cv);
}

void MakeBomb(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto body = [](Vec2 p) { return Circle(p, {58, 74}, 46); };
    // It is the sample point that is rotated, not the box, so the cap can be written as an upright
    // box and still appear tilted.
    auto cap = [](Vec2 p) { return Box(Rotate(p, {88, 38}, -45), {88, 38}, {12, 9}, 3); };
    // One rim for the union of both shapes, so no dark line runs between the body and the cap.
    Rim(cv, [&](Vec2 p) { return Union(body(p), cap(p)); }, 3, Rgb(0x0B0C10));
    Fill(cv, cap, Linear{{80, 30}, {96, 46}, Rgb(0xB9C0CC), Rgb(0x5D6470)});
    // Painted after the cap, so it covers the cap's lower end where the two overlap.
    Fill(cv, body, Radial{{42, 56}, 72, Rgb(0x4A5063), Rgb(0x0E0F15)});
    Gloss(cv, body, {42, 50}, {18, 12}, 0.7f);
    // Fuse and spark.
    const Vec2 fuse[] = {{92, 32}, {100, 22}, {110, 18}};
    for (int i = 0; i < 2; ++i)
        Fill(cv, [&](Vec2 p) { return Segment(p, fuse[i], fuse[i + 1]) - 3; }, Rgb(0x8B5A2B));
    Fill(cv, [](Vec2 p) { return Circle(p, {112, 16}, 10); }, Rgb(0xFFB020, 0.9f), 14);
    // The star is painted after the glow and shares its centre, just past the end of the fuse.
    auto spark = StarPoints({112, 16}, 13, 4, 4, 20);
    Fill(cv, [&](Vec2 p) { return Polygon(p, spark); }, Rgb(0xFFF4B0));
    Add(r, "bomb", cv);
}

void MakeLock(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto shackle = [](Vec2 p) {
        // The corner radius equals half the width, which makes the top a half circle. The cut
        // keeps only what lies above y 66, and since the body starts at 56 and is painted later,
        // the open ends vanish behind it.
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
    // A light copy 1.5 pixels lower goes under the dark keyhole, so a thin lit lip is left along
    // its lower edge.
    Fill(cv, [&](Vec2 p) { return keyhole(p - Vec2{0, 1.5f}); }, Grey(1, 0.45f));
    Fill(cv, keyhole, Rgb(0x5A2F00));
    Add(r, "lock", cv);
}

void MakeKey(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto key = [](Vec2 q) {
        // Turning the sample point lets the bow, shaft and teeth below be laid out along a level
        // line, while the key appears tilted.
        Vec2 p = Rotate(q, {64, 64}, 40);
        float bow = Outline(Circle(p, {30, 64}, 18), 12);
        float shaft = Box(p, {76, 64}, {36, 6}, 3);
        float t1 = Box(p, {104, 76}, {5, 9}, 2);
        float t2 = Box(p, {88, 74}, {4, 7}, 2);
        // Joined into one shape, so that the rim, the gradient and the highlight treat the key as
        // one piece without inner edges.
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
    // A strip from x 5 to 27 with no limit on y, so it runs off the canvas at the top and the
    // bottom.
    auto band = [](Vec2 p) { return std::fabs(p.x - 16) - 11; };
    auto strands = [](Vec2 p) {
        // Four whole repeats fit the canvas height of 64. A height that is not a multiple of 16
        // would show a break where two copies meet.
        float f = Fract((p.y + (p.x - 16) * 0.9f) / 16.0f);
        float s = 0.5f + 0.5f * std::cos(f * 2 * kPi);
        // Darkens towards the sides to make the rope look round: 1 at the middle and 0.55 at 11
        // pixels from it.
        float edge = 1 - 0.45f * std::pow(std::fabs(p.x - 16) / 11.0f, 2.0f);
        // The strands swing between 0.62 and 1 before the sides are darkened, so the darkest spot
        // at the very edge comes to about 0.34.
        float v = Lerp(0.62f, 1.0f, s) * edge;
        return Color(0.80f * v, 0.58f * v, 0.33f * v, 1);
    };
    Fill(cv, band, strands);
    Add(r, "rope", cv);
}

}  // namespace

void PaintBoardSprites(SpriteRegistry& r) {
    // Each line ties a name to its painter, and the painter passes the same name to Add, so
    // renaming a sprite means changing both. A new painter does nothing until it has a line here.
    r.AddLater("screw_top", MakeScrewTop);
    r.AddLater("screw_pattern_plus", MakeScrewPatternPlus);
    r.AddLater("screw_pattern_star", MakeScrewPatternStar);
    r.AddLater("screw_shaft", MakeScrewShaft);
    r.AddLater("screw_shine", MakeScrewShine);
    r.AddLater("screw_hole", MakeScrewHole);
    r.AddLater("slot_hole", MakeSlotHole);
    r.AddLater("slot_mask", MakeSlotMask);
    r.AddLater("glass_shard", MakeGlassShard);
    r.AddLater("toolbox", MakeToolbox);
    r.AddLater("toolbox_place", MakeToolboxPlace);
    r.AddLater("toolbox_place_star", MakeToolboxPlaceStar);
    r.AddLater("slot", MakeSlot);
    r.AddLater("shutter", MakeShutter);
    r.AddLater("ice", MakeIce);
    r.AddLater("bomb", MakeBomb);
    r.AddLater("lock", MakeLock);
    r.AddLater("key", MakeKey);
    r.AddLater("rope", MakeRope);
}

}  // namespace kelvorn::art
