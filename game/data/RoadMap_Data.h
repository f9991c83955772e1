#pragma once
// The reward roadmap: steps of main levels, each paying one reward when the
// player stands on its last level. A data record's file also declares its
// item record.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

// One step: the reward that belongs to endLevel, over startLevel..endLevel.
struct RoadMap_Item {
    // The step's position in the roadmap, set when its row is made.
    int index = 0;
    ke::SpriteRef sprite;
    int value = 0;
    RESOURCE_TYPE type = RESOURCE_TYPE::COIN;
    int startLevel = 0;
    int endLevel = 0;

    // The level range is also the key of the step's claimed flag.
    bool SameRange(const RoadMap_Item& o) const { return startLevel == o.startLevel && endLevel == o.endLevel; }

    static void Reflect(ke::TypeBuilder<RoadMap_Item>& t) {
        t.Field("sprite", &RoadMap_Item::sprite)
            .Field("value", &RoadMap_Item::value)
            .Field("type", &RoadMap_Item::type)
            .Field("startLevel", &RoadMap_Item::startLevel)
            .Field("endLevel", &RoadMap_Item::endLevel);
    }
};

struct RoadMap_Data {
    std::vector<RoadMap_Item> rewardItems;

    static constexpr std::string_view kPath = "Data/RoadMap";

    // Why a step cannot be shown or paid (empty when it can), naming the
    // field: a range that starts below level 1 or ends before it starts,
    // nothing to pay, a kind without a name.
    static std::string Problem(const RoadMap_Item& item);
    // The shipped steps in file order. A step that does not read, lacks its
    // value, kind or levels, or is invalid, and a step whose range an earlier
    // step already has (the two would share one claimed flag and both pay),
    // is skipped; the others keep their order. An unreadable file or an
    // empty list gives no steps. One line names the file and the first
    // faulty field.
    static RoadMap_Data Load(std::string_view path = kPath);

    static void Reflect(ke::TypeBuilder<RoadMap_Data>& t) { t.Field("rewardItems", &RoadMap_Data::rewardItems); }
};

}  // namespace kelvorn
