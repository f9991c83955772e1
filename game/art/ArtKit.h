#pragma once
// What the game's sprite recipes share.
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

namespace kelvorn::art {

using namespace ke::raster;
using ke::Color;
using ke::Sprite;
using ke::SpriteBorder;
using ke::SpriteRegistry;
using ke::Vec2;
using ke::Clamp01;
using ke::kDeg2Rad;
using ke::kPi;
using ke::Lerp;

inline void Add(SpriteRegistry& r, const char* name, const Canvas& cv, Vec2 pivot = {0.5f, 0.5f},
                SpriteBorder border = {}) {
    r.Add(Sprite::FromImage(name, cv.ToImage(), pivot, border));
}

// Each adds its part of the game's sprites, painted when first asked for.
void PaintBoardSprites(SpriteRegistry& r);
void PaintIconSprites(SpriteRegistry& r);
void PaintUiSprites(SpriteRegistry& r);

}  // namespace kelvorn::art
