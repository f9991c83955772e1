#pragma once
// The app-wide asset registry: colour tables, the glass-shatter effect,
// screw patterns, the hole pictures and the feature catalogue.
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetRef.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"
#include "game/data/ColorCodeData.h"
#include "game/data/FeatureData.h"

namespace kelvorn {

class QZ_AssetsManager : public Singleton<QZ_AssetsManager> {
public:
    ke::AssetRef<ColorCodeData> color_Screws;
    ke::AssetRef<ColorCodeData> color_Panels;
    ke::TemplateRef panel_shatter;
    ke::SpriteRef screw_plus, screw_star;
    ke::SpriteRef slot_hole, slot_mask;
    ke::AssetRef<FeatureData> featureData;

    ke::Color GetScrewColor(COLOR_TYPE userColor) const;
    ke::Color GetPanelColor(LAYER_ID iD) const;
    void Show_PanelShatter(ke::Vec3 parentPos, ke::Color shatterColor);

    static void Reflect(ke::TypeBuilder<QZ_AssetsManager>& t);
};

}  // namespace kelvorn
