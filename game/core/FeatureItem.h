/*
 * Plain data for one catalogue entry. Reflect registers each member with the type builder under
 * its own name, so a new member also needs a line there.
 */
#pragma once
// One entry of the feature catalogue: an obstacle and the level it arrives at.
#include "game/core/QZ_DataManager.h"

#include <string>

#include "engine/render/Sprite.h"

namespace kelvorn {

struct FeatureItem {
    // An entry that sets nothing describes a NORMAL screw without a cover, at level 0 and with no
    // popup.
    SCREW_COVER _cover = SCREW_COVER::NONE;
    SCREW_TYPE _type = SCREW_TYPE::NORMAL;
    ke::SpriteRef icon_Feature;
    ke::SpriteRef icon_Feature_Small;
    std::string text_info;
    std::string text_tutorial;
    int at_Level = 0;
    bool hasPopup = false;

    static void Reflect(ke::TypeBuilder<FeatureItem>& t) {
        t.Field("_cover", &FeatureItem::_cover)
            .Field("_type", &FeatureItem::_type)
            .Field("icon_Feature", &FeatureItem::icon_Feature)
            .Field("icon_Feature_Small", &FeatureItem::icon_Feature_Small)
            .Field("text_info", &FeatureItem::text_info)
            .Field("text_tutorial", &FeatureItem::text_tutorial)
            .Field("at_Level", &FeatureItem::at_Level)
            .Field("hasPopup", &FeatureItem::hasPopup);
    }
};

}  // namespace kelvorn
