// The engine's basic sprites, drawn in code: plain white shapes meant to be
// tinted. Shapes are signed distances filled with anti-aliased edges. A game
// registers its own art as recipes (SpriteRegistry::AddRecipe), run after
// these into every registry AddGeneratedSprites fills.
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace ke {
namespace {

using namespace raster;

// name must equal the key the maker is queued under in AddGeneratedSprites; otherwise Paint finds
// nothing and logs an error. The default scale applies, so a 128-pixel canvas is 1.28 units wide.
void Add(SpriteRegistry& r, const char* name, const Canvas& cv, Vec2 pivot = {0.5f, 0.5f},
         SpriteBorder border = {}) {
    r.Add(Sprite::FromImage(name, cv.ToImage(), pivot, border));
}

// A function-local static exists from its first use, so AddRecipe also works from static
// initialisers in other source files.
std::vector<SpriteRecipe>& Recipes() {
    static std::vector<SpriteRecipe> recipes;
    return recipes;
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
    // A constant negative distance counts as inside everywhere, so the whole canvas is filled.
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
    // Radius 8 gives a border of 10 and a 28-pixel canvas: each corner fits inside its border with
    // 2 pixels to spare, and 8 pixels are left in the middle to stretch.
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
    // The box is inset by half the stroke and its corner radius reduced to match. Radius 24 and
    // width 6 give a 60-pixel canvas, half-extent 27 and corner radius 21, so a stroke centred on
    // that edge reaches 30, the canvas side.
    Fill(cv, [&](Vec2 p) { return Outline(Box(p, {h, h}, {h - w / 2, h - w / 2}, radius - w / 2), w); },
         Color::White());
    const float fb = static_cast<float>(b);
    r.Add(Sprite::FromImage("rounded_outline_" + std::to_string(radius), cv.ToImage(), {0.5f, 0.5f},
                            {fb, fb, fb, fb}));
}

void MakeStar(SpriteRegistry& r) {
    Canvas cv(128, 128);
    auto pts = StarPoints({64, 68}, 60, 27, 5);
    // Subtracting 3 from the distance grows the star by 3 pixels and rounds its points.
    auto star = [&](Vec2 p) { return Polygon(p, pts) - 3; };
    Fill(cv, star, Radial{{64, 64}, 60, Grey(1), Grey(0.86f)});
    Add(r, "star", cv);
}

}  // namespace

// An empty recipe is dropped, since calling one would throw.
void SpriteRegistry::AddRecipe(SpriteRecipe recipe) {
    if (recipe) Recipes().push_back(std::move(recipe));
}

void AddGeneratedSprites(SpriteRegistry& r) {
    r.AddLater("circle", MakeCircle);
    r.AddLater("circle_soft", MakeCircleSoft);
    r.AddLater("ring", MakeRing);
    r.AddLater("shadow", MakeShadow);
    r.AddLater("glow", MakeGlow);
    r.AddLater("white", MakeWhite);
    r.AddLater("gradient", MakeGradient);
    // radius is captured by value because the lambda runs at the first lookup, after the loop has
    // ended.
    for (int radius : {8, 16, 24, 32, 48})
        r.AddLater("rounded_rect_" + std::to_string(radius), [radius](SpriteRegistry& to) { MakeRoundedRect(to, radius); });
    r.AddLater("rounded_outline_24", [](SpriteRegistry& to) { MakeRoundedOutline(to, 24, 6); });
    r.AddLater("rounded_outline_48", [](SpriteRegistry& to) { MakeRoundedOutline(to, 48, 8); });
    r.AddLater("star", MakeStar);
    // Registered recipes run last and right away, so a sprite they add under an engine name
    // replaces it. None may call AddRecipe, as growing the vector would invalidate this loop.
    for (const SpriteRecipe& recipe : Recipes()) recipe(r);
}

}  // namespace ke
