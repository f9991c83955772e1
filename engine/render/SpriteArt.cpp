#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"

namespace ke {
using namespace raster;

void AddGeneratedSprites(SpriteRegistry& registry) {
    Canvas cv(128, 128);
    Fill(cv, [](Vec2 p) { return Circle(p, {64, 64}, 62); }, Color::White());
    registry.Add(Sprite::FromImage("circle", cv.ToImage()));
}

}  // namespace ke
