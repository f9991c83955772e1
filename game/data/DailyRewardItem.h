#pragma once
// One card of the seven-day reward: what it pays and the cycle day it belongs to.
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

struct DailyRewardItem {
    ke::SpriteRef sprite;
    int value = 0;
    RESOURCE_TYPE type = RESOURCE_TYPE::COIN;
    int day = 0;

    static void Reflect(ke::TypeBuilder<DailyRewardItem>& t) {
        t.Field("sprite", &DailyRewardItem::sprite)
            .Field("value", &DailyRewardItem::value)
            .Field("type", &DailyRewardItem::type)
            .Field("day", &DailyRewardItem::day);
    }
};

}  // namespace kelvorn
