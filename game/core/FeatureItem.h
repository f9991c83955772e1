#pragma once
// One entry of the feature catalogue: an obstacle and the level it arrives at.
#include "game/core/QZ_DataManager.h"

#include <string>

#include "engine/render/Sprite.h"

namespace kelvorn {

struct FeatureItem {
    SCREW_COVER _cover = SCREW_COVER::NONE;
    SCREW_TYPE _type = SCREW_TYPE::NORMAL;
    ke::SpriteRef icon_Feature;
    ke::SpriteRef icon_Feature_Small;
    std::string text_info;
    std::string text_tutorial;
    int at_Level = 0;
    bool hasPopup = false;
};

}  // namespace kelvorn
