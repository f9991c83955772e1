// The game's sprites, added to every registry of generated sprites after
// the engine's basic shapes.
#include "game/art/ArtKit.h"
#include "game/art/GameArt.h"

namespace kelvorn {

void RegisterGameSprites() {
    ke::SpriteRegistry::AddRecipe([](ke::SpriteRegistry& r) {
        art::PaintIconSprites(r);
        art::PaintBoardSprites(r);
        art::PaintUiSprites(r);
    });
}

}  // namespace kelvorn
