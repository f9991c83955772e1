#pragma once
// The editor-made level record: layers, each with its index, its colour and
// its panels (a panel template and where it goes). Nothing in the game reads
// or writes it: levels are object templates (Ni/, WD/, SP/). Declared so an
// authored record still reads.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace kelvorn {

struct LevelPanelItem {
    ke::TemplateRef panel;
    ke::Vec3 position;

    static void Reflect(ke::TypeBuilder<LevelPanelItem>& t) {
        t.Field("panel", &LevelPanelItem::panel).Field("position", &LevelPanelItem::position);
    }
};

struct LevelLayerItem {
    int index = 0;
    ke::Color color = ke::Color::White();
    std::vector<LevelPanelItem> panels;

    static void Reflect(ke::TypeBuilder<LevelLayerItem>& t) {
        t.Field("index", &LevelLayerItem::index).Field("color", &LevelLayerItem::color).Field("panels", &LevelLayerItem::panels);
    }
};

struct QZ_LevelData {
    std::vector<LevelLayerItem> layers;

    static void Reflect(ke::TypeBuilder<QZ_LevelData>& t) { t.Field("layers", &QZ_LevelData::layers); }
};

}  // namespace kelvorn
