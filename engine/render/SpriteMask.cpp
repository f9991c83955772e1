/*
 * Exposes the mask's fields to templates and tests whether a layer and order fall in its custom
 * range. Layers are stored as names and looked up on each call.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/SortingLayers.h"

#include <utility>

namespace ke {

KE_REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Reflect(TypeBuilder<SpriteMask>& t) {
    t.Field("sprite", &SpriteMask::sprite)
        .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .Field("frontSortingLayerName", &SpriteMask::frontSortingLayerName)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .Field("backSortingLayerName", &SpriteMask::backSortingLayerName)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder)
        .Field("sortingLayerName", &SpriteMask::sortingLayerName)
        .Field("sortingOrder", &SpriteMask::sortingOrder);
}

int SpriteMask::frontSortingLayerID() const { return SortingLayers::IndexOf(frontSortingLayerName); }
int SpriteMask::backSortingLayerID() const { return SortingLayers::IndexOf(backSortingLayerName); }

bool SpriteMask::Affects(int layerIndex, int order) const {
    if (!isCustomRangeActive) return true;
    auto at = std::pair{layerIndex, order};
    // Pairs compare layer first, then order. From (0, -1) to (0, 1), orders 0 and 1 of layer 0 are
    // in; -1 is out, and so is (1, -5). Equal ends give an empty range.
    return std::pair{backSortingLayerID(), backSortingOrder} < at && at <= std::pair{frontSortingLayerID(), frontSortingOrder};
}

}  // namespace ke
