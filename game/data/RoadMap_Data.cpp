/*
 * Turns the roadmap file into a list of steps that can be shown and paid. Load takes each entry
 * through three gates: reading its fields, Problem's checks on the values, and a comparison with
 * the steps kept so far. An entry is dropped at the first gate it fails, and the faults gather in
 * one RecordReader that logs them as a single line at the end.
 */
#include "game/data/RoadMap_Data.h"

#include <fmt/format.h>

#include "game/data/RecordReader.h"

namespace kelvorn {

// The text starts with the field's name so that Load can put "rewardItems[2]." before it. Levels 5
// to 3 fail on endLevel, while 5 to 5 is a valid step of one level.
std::string RoadMap_Data::Problem(const RoadMap_Item& item) {
    if (item.startLevel < 1) return fmt::format("startLevel: {} is below level 1", item.startLevel);
    if (item.endLevel < item.startLevel)
        return fmt::format("endLevel: {} comes before its startLevel {}", item.endLevel, item.startLevel);
    if (item.value < 1) return fmt::format("value: {} {} pays nothing", item.value, item.type);
    if (!RecordReader::IsNamed(item.type)) return "type: names no reward kind";
    return {};
}

RoadMap_Data RoadMap_Data::Load(std::string_view path) {
    RoadMap_Data data;
    RecordReader reader(path);
    int skipped = 0;
    if (const ke::Json* root = reader.Root()) {
        for (auto it = root->begin(); it != root->end(); ++it)
            if (it.key() != "rewardItems") reader.Problem(it.key() + ": unknown field");
        if (const ke::Json* items = reader.List("rewardItems")) {
            for (size_t i = 0; i < items->size(); ++i) {
                std::string where = fmt::format("rewardItems[{}]", i);
                RoadMap_Item item;
                bool ok = reader.ReadEntry((*items)[i], where, {"value", "type", "startLevel", "endLevel"}, item);
                if (ok) {
                    std::string problem = Problem(item);
                    // Only kept steps are compared, so a skipped step does not block a later one
                    // with the same levels.
                    if (problem.empty())
                        for (const RoadMap_Item& earlier : data.rewardItems)
                            if (earlier.SameRange(item)) {
                                problem = fmt::format("endLevel: levels {} to {} are already a step", item.startLevel,
                                                      item.endLevel);
                                break;
                            }
                    if (!problem.empty()) {
                        reader.Problem(where + "." + problem);
                        ok = false;
                    }
                }
                if (!ok) {
                    ++skipped;
                    continue;
                }
                data.rewardItems.push_back(std::move(item));
            }
        }
    }
    // Report writes nothing when no problem was noted. The last wording serves a file whose steps
    // all read but which has unknown fields.
    if (skipped) reader.Report("roadmap", fmt::format("{} of its steps skipped, the others kept in order", skipped));
    else if (data.rewardItems.empty()) reader.Report("roadmap", "the roadmap stays empty");
    else reader.Report("roadmap", "the rest is read");
    return data;
}

}  // namespace kelvorn
