#pragma once
// One segment of the spin wheel: what it pays.
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

struct SpinWheel_Item {
    int index = 0;
    ke::SpriteRef sprite;
    int value = 0;
    RESOURCE_TYPE type = RESOURCE_TYPE::MISS;

    static void Reflect(ke::TypeBuilder<SpinWheel_Item>& t) {
        t.Field("index", &SpinWheel_Item::index)
            .Field("sprite", &SpinWheel_Item::sprite)
            .Field("value", &SpinWheel_Item::value)
            .Field("type", &SpinWheel_Item::type);
    }
};

}  // namespace kelvorn
