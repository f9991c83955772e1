// The game's UI pieces: buttons and cards, light grey so a tint gives their
// colour, sliced at their corners.
#include "game/art/ArtKit.h"

namespace kelvorn::art {
namespace {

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

void PaintUiSprites(SpriteRegistry& r) {
    r.AddLater("button", MakeButton);
    r.AddLater("panel", MakePanel);
    r.AddLater("panel_shadow", MakePanelShadow);
}

}  // namespace kelvorn::art
