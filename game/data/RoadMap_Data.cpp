#include "game/data/RoadMap_Data.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace kelvorn {

std::string RoadMap_Data::Problem(const RoadMap_Item& item) {
    if (item.startLevel < 1) return fmt::format("starts at level {}, before level 1", item.startLevel);
    if (item.endLevel < item.startLevel)
        return fmt::format("ends at level {}, before its start {}", item.endLevel, item.startLevel);
    if (item.value < 1) return fmt::format("pays {} {}", item.value, item.type);
    return {};
}

RoadMap_Data RoadMap_Data::Load(std::string_view path) {
    RoadMap_Data data;
    std::optional<ke::Json> doc = ke::Resources::LoadJson(path);
    const ke::Json* items = nullptr;
    if (doc && doc->is_object()) {
        auto it = doc->find("rewardItems");
        if (it != doc->end() && it->is_array()) items = &*it;
    }
    if (!items) {
        ke::Log::Error("roadmap {}: unreadable or without a list of rewardItems; the roadmap stays empty", path);
        return data;
    }
    for (size_t i = 0; i < items->size(); ++i) {
        ke::ReadContext ctx;
        ctx.file = std::string(path);
        RoadMap_Item item;
        std::string problem;
        if (!ke::ReadRecord((*items)[i], item, ctx)) problem = ctx.error;
        if (problem.empty()) problem = Problem(item);
        if (problem.empty())
            for (const RoadMap_Item& earlier : data.rewardItems)
                if (earlier.SameRange(item)) {
                    problem = fmt::format("levels {} to {} are already a step", item.startLevel, item.endLevel);
                    break;
                }
        if (!problem.empty()) {
            ke::Log::Error("roadmap {}: step {} skipped: {}", path, i + 1, problem);
            continue;
        }
        data.rewardItems.push_back(std::move(item));
    }
    return data;
}

}  // namespace kelvorn
