// The game's icons and particles: currencies, power-ups, the pointing hand,
// badges. Icons carry their own colours.
#include "game/art/ArtKit.h"

#include <array>
#include <cmath>
#include <vector>

namespace kelvorn::art {
namespace {

// The painters below share one method. A shape is a function that gives the distance from a point
// to its edge, negative inside, and each call lays colour on the canvas over what is already
// there, so the order of calls matters. Positions are in pixels with y growing downwards. Union
// joins shapes, Intersect keeps their overlap, and a minus sign turns a shape inside out.
void MakeStarGold(SpriteRegistry& r) {
    Canvas cv(128, 128);
    // The centre is at 68 and not 64 because a five-pointed star reaches 56 up but only about 45
    // down. It spans 12 to 113, close to the middle of the canvas.
    auto pts = StarPoints({64, 68}, 56, 25, 5);
    // Taking 3 from the distance grows the star by 3 pixels all round and rounds its points.
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    Rim(cv, star, 4, Rgb(0xC2600A));
    Fill(cv, star, Linear{{64, 14}, {64, 116}, Rgb(0xFFF18A), Rgb(0xFFA800)});
    // Adding 5 to y before sampling draws the copy 5 pixels higher. What lies inside the star but
    // outside that copy is a band along its lower edges, which is shaded.
    Fill(cv, [&](Vec2 p) { return Intersect(star(p), -star(p + Vec2{0, 5})); }, Rgb(0xD97706, 0.6f));
    Gloss(cv, star, {52, 46}, {26, 18}, 0.55f);
    Add(r, "star_gold", cv);
}

// --- pointers and icons -----------------------------------------------------------

void MakeHand(SpriteRegistry& r) {
    Canvas cv(128, 128);
    // A segment less a number is a bar with round ends of that radius, so the pointing finger is
    // 22 pixels thick. The Union of all the parts gives one outline, with no rim between fingers
    // and palm.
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
    // The Union hides where the folded fingers meet, so thin creases are drawn back in, about
    // halfway between the finger centres at 67, 80 and 91.
    for (float x : {73.5f, 86.0f})
        Fill(cv, [&](Vec2 p) { return Segment(p, {x, 66}, {x, 80}) - 1.0f; }, Rgb(0x2A2A33, 0.5f));
    Fill(cv, [](Vec2 p) { return Box(p, {54, 22}, {6, 6}, 5); }, Rgb(0xF7D6D0, 0.9f));
    // Comes after the hand, so that the cuff, which starts at y = 112, covers the end of the palm
    // at 115.
    Rim(cv, cuff, 3, Rgb(0x2A2A33));
    Fill(cv, cuff, Linear{{72, 112}, {72, 128}, Rgb(0x5AA9FF), Rgb(0x2F6FD8)});
    // The pivot is the fingertip, as fractions of the canvas with y counted from the bottom: 54 /
    // 128 is 0.42 and 1 - 18 / 128 is 0.86. Move it if the finger moves.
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
    // The gradient, shade and gloss are placed for a disc of radius 58 centred on (64, 64), as all
    // callers pass; another disc would need them moved. The disc is a template parameter because
    // every lambda has a type of its own.
    Rim(cv, disc, 3, rim);
    Fill(cv, disc, Linear{{64, 6}, {64, 122}, light, dark});
    // Shades what the disc has outside a copy of itself raised by 6 pixels, a crescent along the
    // bottom that gives the button thickness.
    Fill(cv, [&](Vec2 p) { return Intersect(disc(p), -Circle(p, {64, 58}, 58)); }, Grey(0, 0.18f));
    Gloss(cv, disc, {64, 30}, {40, 22}, 0.5f);
}

void MakeCheckBadge(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, {64, 64}, 58); };
    RoundBadge(cv, disc, Rgb(0x7BE35A), Rgb(0x23A03A), Rgb(0x146B27));
    auto check = CheckShape(9);
    // Subtracting 3 from y draws the mark 3 pixels lower, as a shadow. It must come before the
    // white mark, which covers most of it.
    Fill(cv, [&](Vec2 p) { return check(p - Vec2{0, 3}); }, Grey(0, 0.25f), 3);
    Fill(cv, check, Color::White());
    Add(r, "check_badge", cv);
}

// Works as CheckShape does: the two diagonals cross at the centre, and width is half the stroke.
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

// Works as CheckShape does, with an upright and a level bar, each 60 pixels long before the round
// ends add width at either side.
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
    // The points run round the outline, mirrored about y = 64: a shaft from 54 to 74 and a head
    // from 30 to 98. Growing the polygon by 4 below rounds the corners.
    const std::array<Vec2, 7> pts{Vec2{22, 54}, Vec2{68, 54}, Vec2{68, 30}, Vec2{106, 64},
                                  Vec2{68, 98}, Vec2{68, 74}, Vec2{22, 74}};
    Fill(cv, [&](Vec2 p) { return Polygon(p, pts) - 4; }, Color::White());
    Add(r, "arrow", cv);
}

void MakeCoin(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const Vec2 c{64, 64};
    // Radius 60 plus the rim of 3 makes 63, which just fits the 64 pixels from the centre to the
    // edge of the canvas.
    auto outer = [&](Vec2 p) { return Circle(p, c, 60); };
    auto face = [&](Vec2 p) { return Circle(p, c, 46); };
    auto star = StarPoints({64, 66}, 28, 12, 5);
    Rim(cv, outer, 3, Rgb(0x9A5200));
    Fill(cv, outer, Linear{{64, 4}, {64, 124}, Rgb(0xFFE680), Rgb(0xE58E00)});
    // The face grown by 3 is painted dark first. The face itself then covers all but a ring 3
    // pixels wide, which reads as a groove.
    Fill(cv, [&](Vec2 p) { return face(p) - 3; }, Rgb(0xC97800));
    // The gradient runs from dark to light, the opposite of the outer disc, so the face looks sunk
    // into the coin.
    Fill(cv, face, Linear{{64, 18}, {64, 110}, Rgb(0xF5A800), Rgb(0xFFD84D)});
    Fill(cv, [&](Vec2 p) { return Polygon(p - Vec2{0, 3}, star) - 2; }, Rgb(0xC26E00));
    Fill(cv, [&](Vec2 p) { return Polygon(p, star) - 2; }, Linear{{64, 40}, {64, 92}, Rgb(0xFFF6B8), Rgb(0xFFD23F)});
    // A disc of 56 less one of 57 moved right and down by 10 pixels in all leaves a crescent at
    // the upper left, 56 - (57 - 10) = 9 pixels at its thickest.
    Fill(cv, [&](Vec2 p) { return Subtract(Circle(p, c, 56), Circle(p, c + Vec2{6, 8}, 57)); }, Grey(1, 0.6f));
    Add(r, "coin", cv);
}

void MakeGem(SpriteRegistry& r) {
    Canvas cv(128, 128);
    // The corners are shared with the facets below, so a change to one must be made in the other
    // or the colours will leave the outline.
    const std::array<Vec2, 5> outline{Vec2{16, 44}, Vec2{38, 18}, Vec2{90, 18}, Vec2{112, 44}, Vec2{64, 114}};
    auto gem = [&](Vec2 p) { return Polygon(p, outline); };
    Rim(cv, gem, 4, Rgb(0x5A0E4A));
    struct Facet {
        std::vector<Vec2> pts;
        Color colour;
    };
    // Three facets lie above the line y = 44 and three below it. Neighbours share their corners
    // exactly and are shaded from light on the left and middle to dark on the right.
    const Facet facets[] = {
        {{{38, 18}, {90, 18}, {80, 44}, {48, 44}}, Rgb(0xFFA6E0)},
        {{{16, 44}, {38, 18}, {48, 44}}, Rgb(0xF05CC0)},
        {{{90, 18}, {112, 44}, {80, 44}}, Rgb(0xC02A98)},
        {{{16, 44}, {48, 44}, {64, 114}}, Rgb(0xD93AAE)},
        {{{48, 44}, {80, 44}, {64, 114}}, Rgb(0xFF7AD2)},
        {{{80, 44}, {112, 44}, {64, 114}}, Rgb(0xA01A80)},
    };
    // Adding 0.6 shrinks each facet by that much, so a seam of about 1.2 pixels stays between
    // neighbours and sets them apart.
    for (const Facet& f : facets) Fill(cv, [&](Vec2 p) { return Polygon(p, f.pts) + 0.6f; }, f.colour);
    // A level line from 43.2 to 44.8, cut to the gem's outline, marks where the upper and lower
    // facets meet.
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
    // Sampling 5 to the left draws the copy 5 pixels to the right, so the dark band falls along
    // the left-hand edges.
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), -shape(p + Vec2{-5, 0})); }, Rgb(0xE07800, 0.6f));
    // This copy is moved 4 left and 3 up, so the light band falls along the right-hand and lower
    // edges.
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), -shape(p + Vec2{4, 3})); }, Grey(1, 0.6f));
    Add(r, "energy", cv);
}

void MakeHammer(SpriteRegistry& r) {
    Canvas cv(128, 128);
    // Turns the sampled point about the centre, so each part can be laid out as if the hammer
    // stood upright. Every part must go through it, or it would come away from the others.
    auto upright = [](Vec2 q) { return Rotate(q, {64, 64}, -40); };
    auto handle = [&](Vec2 q) { return Segment(upright(q), {64, 50}, {64, 114}) - 8; };
    auto head = [&](Vec2 q) { return Box(upright(q), {64, 36}, {40, 15}, 5); };
    auto face = [&](Vec2 q) { return Box(upright(q), {98, 36}, {6, 17}, 3); };
    Rim(cv, [&](Vec2 p) { return Union(Union(handle(p), head(p)), face(p)); }, 3, Rgb(0x2B2320));
    // Gradients are not turned with the shape: their end points are places on the finished canvas,
    // unlike the part coordinates above.
    Fill(cv, handle, Linear{{40, 80}, {90, 110}, Rgb(0xE0A060), Rgb(0x9A5A24)});
    Fill(cv, head, Linear{{40, 20}, {80, 70}, Rgb(0xE9EDF2), Rgb(0x7C8592)});
    Fill(cv, face, Linear{{80, 40}, {100, 70}, Rgb(0xB8C0CC), Rgb(0x5E6672)});
    // The band is measured in upright coordinates, 24.5 to 29.5, so it runs along the tilted head
    // just below its top edge at 21.
    Fill(cv, [&](Vec2 p) { return Intersect(head(p), std::fabs(upright(p).y - 27) - 2.5f); }, Grey(1, 0.6f));
    Add(r, "hammer", cv);
}

void MakeGift(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto box = [](Vec2 p) { return Box(p, {64, 88}, {42, 32}, 6); };
    auto lid = [](Vec2 p) { return Box(p, {64, 54}, {50, 12}, 5); };
    auto loopL = [](Vec2 p) { return Ellipse(Rotate(p, {48, 32}, -25), {48, 32}, {18, 11}); };
    auto loopR = [](Vec2 p) { return Ellipse(Rotate(p, {80, 32}, 25), {80, 32}, {18, 11}); };
    // One rim is drawn round all the parts together, so no outline cuts across where they meet.
    auto all = [&](Vec2 p) { return Union(Union(box(p), lid(p)), Union(loopL(p), loopR(p))); };
    Rim(cv, all, 3, Rgb(0x6E0F1F));
    // Two lambdas never share a type, so the plus signs turn them into plain function pointers
    // that one list can hold. The shapes repeat loopL and loopR and must be kept equal to them, or
    // the fill will not match the rim.
    for (auto loop : {+[](Vec2 p) { return Ellipse(Rotate(p, {48, 32}, -25), {48, 32}, {18, 11}); },
                      +[](Vec2 p) { return Ellipse(Rotate(p, {80, 32}, 25), {80, 32}, {18, 11}); }}) {
        Fill(cv, loop, Linear{{64, 18}, {64, 44}, Rgb(0xFFE066), Rgb(0xF2A900)});
        // Adding 6 shrinks the loop, and the darker colour inside it reads as the hollow of the
        // bow.
        Fill(cv, [&](Vec2 p) { return loop(p) + 6; }, Rgb(0xC98200));
    }
    Fill(cv, box, Linear{{64, 56}, {64, 120}, Rgb(0xFF5A6E), Rgb(0xC8193A)});
    Fill(cv, [&](Vec2 p) { return Intersect(box(p), 66 - p.y); }, Grey(0, 0.2f), 4);
    Fill(cv, lid, Linear{{64, 42}, {64, 66}, Rgb(0xFF7B8C), Rgb(0xE02446)});
    // One ribbon 18 pixels wide, x from 55 to 73, crosses both box and lid, so it is painted after
    // them. The knot that follows covers its top and the inner ends of the loops.
    Fill(cv, [](Vec2 p) { return Union(Box(p, {64, 88}, {9, 32}, 0), Box(p, {64, 54}, {9, 12}, 0)); },
         Linear{{56, 0}, {72, 0}, Rgb(0xFFE680), Rgb(0xF0A800)});
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 38}, 8); }, Rgb(0xF7B800));
    Gloss(cv, lid, {50, 46}, {30, 5}, 0.5f);
    Add(r, "gift", cv);
}

// A video screen under a red "no" sign: the remove-ads offer.
void MakeNoAds(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto screen = [](Vec2 p) { return Box(p, {64, 64}, {40, 30}, 10); };
    const std::array<Vec2, 3> play{Vec2{54, 48}, Vec2{54, 80}, Vec2{80, 64}};
    Rim(cv, screen, 3, Rgb(0x1C3F7A));
    Fill(cv, screen, Linear{{64, 34}, {64, 94}, Rgb(0x6FB6FF), Rgb(0x2D6FD6)});
    Fill(cv, [&](Vec2 p) { return Polygon(p, play); }, Grey(1, 0.95f));
    Gloss(cv, screen, {52, 44}, {26, 8}, 0.4f);
    // The absolute distance to a circle is zero on its edge, so taking 7 leaves a band 14 wide,
    // from radius 45 to 59. With the rim of 3 it reaches 62, inside the canvas.
    auto ring = [](Vec2 p) { return std::fabs(Circle(p, {64, 64}, 52)) - 7; };
    auto slash = [](Vec2 p) { return Segment(p, {28, 28}, {100, 100}) - 7; };
    // The bar is cut off at radius 52, the middle of the ring, so its ends stay hidden in the
    // band. Joining the two first lets one rim follow the whole sign.
    auto sign = [&](Vec2 p) { return Union(ring(p), Intersect(slash(p), Circle(p, {64, 64}, 52))); };
    Rim(cv, sign, 3, Rgb(0x7A0A14));
    Fill(cv, sign, Linear{{64, 8}, {64, 120}, Rgb(0xFF5A5A), Rgb(0xD01828)});
    Add(r, "no_ads", cv);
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
    // Set 4 pixels below the middle to leave room for the button on top.
    const Vec2 c{64, 68};
    auto face = [&](Vec2 p) { return Circle(p, c, 50); };
    // Painted before the rim, which reaches up to y = 10 and so covers the lower part of the
    // button.
    Fill(cv, [](Vec2 p) { return Box(p, {64, 12}, {12, 7}, 3); }, Rgb(0x3C6EDB));
    Rim(cv, face, 8, Rgb(0x24489E));
    // Radius 55 over the rim's 58 leaves 3 pixels of dark edge, and the pale face of 50 then
    // leaves a blue ring 5 wide.
    Fill(cv, [&](Vec2 p) { return face(p) - 5; }, Linear{{64, 10}, {64, 124}, Rgb(0x6FA0FF), Rgb(0x2F5FCF)});
    Fill(cv, face, Linear{{64, 18}, {64, 118}, Grey(1), Rgb(0xDCE6F5)});
    for (int i = 0; i < 12; ++i) {
        float a = i * 30.0f * kDeg2Rad;
        // With y growing downwards the minus sign puts angle 0 at the top and runs clockwise: i =
        // 0 gives (0, -1) and i = 3 gives (1, 0).
        Vec2 d{std::sin(a), -std::cos(a)};
        // Marks start at radius 42 and run inwards, 8 pixels long at the quarters and 4 elsewhere.
        float len = i % 3 == 0 ? 8.0f : 4.0f;
        Fill(cv, [&](Vec2 p) { return Segment(p, c + d * 42, c + d * (42 - len)) - 1.5f; }, Rgb(0x2A3550));
    }
    Fill(cv, [&](Vec2 p) { return Segment(p, c, c + Vec2{0, -30}) - 3.5f; }, Rgb(0x2A3550));
    Fill(cv, [&](Vec2 p) { return Segment(p, c, c + Vec2{20, 10}) - 3.5f; }, Rgb(0x2A3550));
    // Last, so that it covers the joint of the two hands.
    Fill(cv, [&](Vec2 p) { return Circle(p, c, 5); }, Rgb(0xE0302A));
    Add(r, "clock", cv);
}

void MakeSnowflake(SpriteRegistry& r) {
    Canvas cv(128, 128);
    const Vec2 c{64, 64};
    auto flake = [&](Vec2 p) {
        // Starts far larger than any distance on the canvas, so the first Union takes the first
        // arm's distance.
        float d = 1e9f;
        for (int i = 0; i < 6; ++i) {
            float a = i * 60.0f * kDeg2Rad;
            Vec2 dir{std::sin(a), -std::cos(a)};
            // The arm's direction turned by a right angle; for the top arm, (0, -1), it is (1, 0).
            Vec2 side{-dir.y, dir.x};
            d = Union(d, Segment(p, c, c + dir * 52));
            // Mirrors both pairs of twigs to either side of the arm. The outer pair goes 14 along
            // and 14 aside and the inner 10 and 10, so all leave the arm at 45 degrees.
            for (float s : {-1.0f, 1.0f}) {
                d = Union(d, Segment(p, c + dir * 30, c + dir * 44 + side * (14 * s)));
                d = Union(d, Segment(p, c + dir * 16, c + dir * 26 + side * (10 * s)));
            }
        }
        // Thickness is added once, after all thirty segments are joined, so every arm and twig is
        // 10 pixels wide with round ends. The tips reach 52 + 5 = 57 from the centre, and 60 with
        // the rim.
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
    // The round glow goes down first, so that the star's thin points stay crisp on top of it.
    Fill(cv, [](Vec2 p) { return Circle(p, {32, 32}, 6); }, Grey(1, 0.7f), 24);
    Fill(cv, [&](Vec2 p) { return Polygon(p, pts); }, Color::White(), 2);
    Add(r, "sparkle", cv);
}

void MakeConfetti(SpriteRegistry& r) {
    Canvas cv(16, 24);
    // The half sizes 7 and 11 leave one clear pixel on each side of the 16 by 24 canvas.
    Fill(cv, [](Vec2 p) { return Box(p, {8, 12}, {7, 11}, 2); }, Color::White());
    Add(r, "confetti", cv);
}

// Shown in place of the energy count while infinite energy runs.
void MakeInfinity(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto loops = [](Vec2 p) {
        // Two rings of radius 22, each 18 wide. The left one reaches x = 71 and the right one
        // starts at 57, so they overlap in the middle and join into one figure.
        return Union(std::fabs(Circle(p, {40, 64}, 22)) - 9, std::fabs(Circle(p, {88, 64}, 22)) - 9);
    };
    Rim(cv, loops, 4, Rgb(0x93400A));
    Fill(cv, loops, Linear{{64, 30}, {64, 98}, Rgb(0xFFE27A), Rgb(0xFF9A1F)});
    Add(r, "infinity", cv);
}

// The roadmap's step markers: a glossy hexagon badge, pointy at top and
// bottom, in the colour of the step's state.
void MakeHexa(SpriteRegistry& r, const char* name, Color light, Color dark, Color rim) {
    Canvas cv(128, 128);
    std::array<Vec2, 6> corners;
    for (int i = 0; i < 6; ++i) {
        // Starting at 90 degrees puts the first corner at the top, (64, 6). The minus sign on the
        // sine below is needed because y grows downwards.
        float a = (90.0f + 60.0f * static_cast<float>(i)) * kDeg2Rad;
        corners[static_cast<size_t>(i)] = Vec2{64 + 58 * std::cos(a), 64 - 58 * std::sin(a)};
    }
    auto hexa = [&](Vec2 p) { return Polygon(p, corners) - 4; };
    // Adding 9 shrinks the badge by that much, so the darker fill beneath shows as a bevelled
    // border round the face.
    auto face = [&](Vec2 p) { return hexa(p) + 9; };
    Shadow(cv, hexa, {0, 4}, 5, 0.3f);
    Rim(cv, hexa, 4, rim);
    Fill(cv, hexa, Linear{{64, 8}, {64, 120}, dark, rim});
    Fill(cv, face, Linear{{64, 16}, {64, 110}, light, dark});
    Gloss(cv, face, {64, 40}, {34, 18}, 0.45f);
    Add(r, name, cv);
}

// The unlit star of the rating row: the gold star's shape in the card's inset tones.
void MakeStarBack(SpriteRegistry& r) {
    Canvas cv(128, 128);
    // Keep these points and the growth of 3 equal to MakeStarGold's, so that a gold star drawn in
    // the same place covers this one exactly.
    auto pts = StarPoints({64, 68}, 56, 25, 5);
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    Rim(cv, star, 4, Rgb(0xB8A585));
    Fill(cv, star, Linear{{64, 14}, {64, 116}, Rgb(0xEFE4D0), Rgb(0xD9C9AC)});
    Fill(cv, [&](Vec2 p) { return Intersect(star(p), -star(p + Vec2{0, 5})); }, Rgb(0xB8A585, 0.5f));
    Add(r, "star_back", cv);
}

// --- settings row badges: a round coloured badge with a white glyph ----------------

template <class Glyph>
void Badge(SpriteRegistry& r, const char* name, int light, int dark, int rim, Glyph glyph) {
    // Unlike RoundBadge this paints the whole sprite and adds it under name. The glyph may be any
    // function from point to distance, and needs to stay within the disc's radius of 58.
    Canvas cv(128, 128);
    auto disc = [](Vec2 p) { return Circle(p, {64, 64}, 58); };
    Rim(cv, disc, 4, Rgb(rim));
    Fill(cv, disc, Linear{{64, 6}, {64, 122}, Rgb(light), Rgb(dark)});
    Gloss(cv, disc, {64, 34}, {40, 22}, 0.35f);
    // The shadow goes over the disc and under the white glyph; in any other order one of them
    // would hide it.
    Shadow(cv, glyph, {0, 4}, 4, 0.25f);
    Fill(cv, glyph, Grey(1));
    Add(r, name, cv);
}

void MakeIconMusic(SpriteRegistry& r) {
    Badge(r, "icon_music", 0xB98AFF, 0x7B45E6, 0x4A1E9A, [](Vec2 p) {
        float heads = Union(Ellipse(p, {46, 88}, {14, 11}), Ellipse(p, {86, 80}, {14, 11}));
        float stems = Union(Segment(p, {58, 86}, {58, 38}) - 4.5f, Segment(p, {98, 78}, {98, 30}) - 4.5f);
        // The beam slopes up to the right because the right-hand note sits 8 pixels higher than
        // the left, as its head and stem do.
        const std::array<Vec2, 4> beam{Vec2{54, 36}, Vec2{102, 26}, Vec2{102, 42}, Vec2{54, 52}};
        return Union(Union(heads, stems), Polygon(p, beam));
    });
}

void MakeIconSound(SpriteRegistry& r) {
    Badge(r, "icon_sound", 0x6FB4FF, 0x2F74E0, 0x1B4F9E, [](Vec2 p) {
        float box = Box(p, {38, 64}, {10, 14}, 3);
        // The cone starts at x = 44, inside the box that ends at 48, so the two join with no seam.
        const std::array<Vec2, 4> cone{Vec2{44, 52}, Vec2{68, 32}, Vec2{68, 96}, Vec2{44, 76}};
        float speaker = Union(box, Polygon(p, cone) - 1);
        float right = 74 - p.x;  // the waves open to the right only
        // Less than zero where x is above 74, right keeps only the part of each ring on that side.
        // Both rings share one centre, so the waves are evenly curved.
        float w1 = Intersect(Outline(Circle(p, {66, 64}, 18), 8), right);
        float w2 = Intersect(Outline(Circle(p, {66, 64}, 33), 8), right);
        return Union(speaker, Union(w1, w2));
    });
}

void MakeIconVibrate(SpriteRegistry& r) {
    Badge(r, "icon_vibrate", 0xFFB347, 0xF07C12, 0x93400A, [](Vec2 p) {
        float phone = Subtract(Box(p, {64, 64}, {19, 32}, 7), Box(p, {64, 61}, {12, 22}, 2));
        float button = Circle(p, {64, 89}, 3);
        // Builds a zigzag from four bars. With x = 28 and dir = 1 the first runs from (28, 40) to
        // (34, 52) and the next from there back to (28, 64). Each bar starts where the last ended,
        // so the line has no breaks.
        auto zig = [&](float x, float dir) {
            float d = 1e9f;
            const float ys[] = {40, 52, 64, 76, 88};
            // The test on i + 1 stops after four bars, since each one reads ys[i + 1].
            for (int i = 0; i + 1 < 5; ++i)
                d = Union(d, Segment(p, {x + (i % 2 ? dir * 6 : 0), ys[i]}, {x + (i % 2 ? 0 : dir * 6), ys[i + 1]}) - 3);
            return d;
        };
        return Union(Union(phone, button), Union(zig(28, 1), zig(94, -1)));
    });
}

void MakeIconBell(SpriteRegistry& r) {
    Badge(r, "icon_bell", 0x6FDC7E, 0x2FA84A, 0x1C6B2C, [](Vec2 p) {
        // A circle gives the round top and a box the straight sides, both 24 wide from the centre,
        // so their edges meet flush at x = 40 and 88, where the flare begins.
        float dome = Union(Circle(p, {64, 56}, 24), Box(p, {64, 70}, {24, 12}));
        const std::array<Vec2, 4> flare{Vec2{40, 68}, Vec2{88, 68}, Vec2{100, 86}, Vec2{28, 86}};
        float body = Union(dome, Polygon(p, flare) - 2);
        // The clapper's top at 96 - 8 = 88 just touches the flare's lower edge, 86 grown by 2, and
        // the knob overlaps the top of the dome.
        return Union(Union(body, Circle(p, {64, 96}, 8)), Circle(p, {64, 30}, 6));
    });
}

}  // namespace

// Each name here is also the one its painter passes to Add, so rename both together. A new icon
// needs its painter and a line here.
void PaintIconSprites(SpriteRegistry& r) {
    r.AddLater("star_gold", MakeStarGold);
    r.AddLater("star_back", MakeStarBack);
    r.AddLater("icon_music", MakeIconMusic);
    r.AddLater("icon_sound", MakeIconSound);
    r.AddLater("icon_vibrate", MakeIconVibrate);
    r.AddLater("icon_bell", MakeIconBell);
    r.AddLater("hand", MakeHand);
    r.AddLater("check", MakeCheck);
    r.AddLater("check_badge", MakeCheckBadge);
    r.AddLater("close", MakeClose);
    r.AddLater("close_button", MakeCloseButton);
    r.AddLater("plus", MakePlus);
    r.AddLater("plus_button", MakePlusButton);
    r.AddLater("arrow", MakeArrow);
    r.AddLater("coin", MakeCoin);
    r.AddLater("gem", MakeGem);
    r.AddLater("energy", MakeEnergy);
    r.AddLater("hammer", MakeHammer);
    r.AddLater("gift", MakeGift);
    r.AddLater("heart", MakeHeart);
    r.AddLater("no_ads", MakeNoAds);
    r.AddLater("clock", MakeClock);
    r.AddLater("infinity", MakeInfinity);
    r.AddLater("snowflake", MakeSnowflake);
    r.AddLater("sparkle", MakeSparkle);
    r.AddLater("confetti", MakeConfetti);
    // MakeHexa takes a name and colours, which AddLater's painters do not, so small lambdas supply
    // them. The three badges then differ in colour alone.
    r.AddLater("hexa_blue", [](SpriteRegistry& to) { MakeHexa(to, "hexa_blue", Rgb(0x7CC0FF), Rgb(0x3C86F0), Rgb(0x1B4F9E)); });
    r.AddLater("hexa_green", [](SpriteRegistry& to) { MakeHexa(to, "hexa_green", Rgb(0x8EEA7A), Rgb(0x3DBA4E), Rgb(0x1C6B2C)); });
    r.AddLater("hexa_yellow", [](SpriteRegistry& to) { MakeHexa(to, "hexa_yellow", Rgb(0xFFE680), Rgb(0xFFB020), Rgb(0xA35A00)); });
}

}  // namespace kelvorn::art
