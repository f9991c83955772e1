#pragma once
// A strip that collects the sprites of the panels that fell off the board.
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/InstanceOF.h"

namespace ke {
class SpriteRenderer;
}

namespace kelvorn {

class QZ_LevelProgress : public InstanceOF<QZ_LevelProgress> {
public:
    std::vector<ke::Ref<ke::SpriteRenderer>> _spritesList;
    int _progressIndex = 0;

    void ResetProgress();
    void SetSprite(ke::SpriteRef sprite);

    static void Reflect(ke::TypeBuilder<QZ_LevelProgress>& t);
};

}  // namespace kelvorn
