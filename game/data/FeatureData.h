#pragma once
// The feature catalogue: which obstacle arrives at which level, authored in
// ascending unlock level.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/FeatureItem.h"

namespace kelvorn {

struct FeatureData {
    std::vector<FeatureItem> featureItems;

    static void Reflect(ke::TypeBuilder<FeatureData>& t) { t.Field("featureItems", &FeatureData::featureItems); }
};

}  // namespace kelvorn
