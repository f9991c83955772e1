#pragma once
// The feature catalogue: which obstacle arrives at which level, authored in
// ascending unlock level.
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/FeatureItem.h"

namespace kelvorn {

struct FeatureData {
    std::vector<FeatureItem> featureItems;

    // The catalogue from the resources. An entry that cannot be trusted (a
    // missing obstacle or level, a field that does not read, an unknown
    // obstacle, a level below 1 or below the entry before it) is skipped and
    // the others kept, so one bad entry costs one announcement; one line
    // names the file and the first such field.
    static FeatureData Load(std::string_view path);

    static void Reflect(ke::TypeBuilder<FeatureData>& t) { t.Field("featureItems", &FeatureData::featureItems); }
};

}  // namespace kelvorn
