/*
 * Builds the feature list in one pass over the entries, keeping those that pass the checks and
 * skipping the rest. An entry must read, name an obstacle and not fall below the last kept level.
 * The closing message depends on whether entries were skipped and whether any remain.
 */
#include "game/data/FeatureData.h"

#include <fmt/format.h>

#include "game/data/RecordReader.h"

namespace kelvorn {

FeatureData FeatureData::Load(std::string_view path) {
    FeatureData data;
    RecordReader reader(path);
    if (const ke::Json* root = reader.Root()) {
        for (auto it = root->begin(); it != root->end(); ++it)
            if (it.key() != "featureItems") reader.Problem(it.key() + ": unknown field");
        int skipped = 0;
        if (const ke::Json* list = reader.List("featureItems")) {
            // Starts at 1, the lowest level allowed, so the first entry is never out of order.
            int lastLevel = 1;
            for (size_t i = 0; i < list->size(); ++i) {
                std::string where = fmt::format("featureItems[{}]", i);
                FeatureItem item;
                bool ok = reader.ReadEntry((*list)[i], where, {"_cover", "at_Level"}, item);
                if (ok && (!RecordReader::IsNamed(item._cover) || !RecordReader::IsNamed(item._type))) {
                    reader.Problem(where + ": names no obstacle");
                    ok = false;
                } else if (ok && item.at_Level < 1) {
                    reader.Problem(fmt::format("{}.at_Level: {} is below level 1", where, item.at_Level));
                    ok = false;
                } else if (ok && item.at_Level < lastLevel) {
                    // The unlock checks walk the list in order: a step back would announce out of turn.
                    reader.Problem(fmt::format("{}.at_Level: {} comes before level {}", where, item.at_Level, lastLevel));
                    ok = false;
                }
                if (!ok) {
                    ++skipped;
                    continue;
                }
                // Only a kept entry moves the mark: for levels 5, 3, 8 the 3 is skipped and 8 is
                // compared with 5. Equal levels pass.
                lastLevel = item.at_Level;
                data.featureItems.push_back(std::move(item));
            }
        }
        // Skipped entries are tested first, so a list that lost everything still gives its count.
        if (skipped) reader.Report("features", fmt::format("{} of its entries skipped", skipped));
        else if (data.featureItems.empty()) reader.Report("features", "no feature is announced");
        else reader.Report("features", "the rest is read");
        return data;
    }
    reader.Report("features", "no feature is announced");
    return data;
}

}  // namespace kelvorn
