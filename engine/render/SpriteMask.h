#pragma once
// A sprite mask and the range of renderers it would cut: those between the
// back layer/order (exclusive) and the front layer/order (inclusive). Kept as
// data: shapes are drawn as polygons with real holes, so no pixels need
// cutting, and nothing is drawn for a mask.
//
// Template fields:
//   "sprite": "circle" or {"shape": {...}}
//   "isCustomRangeActive": false
//   "frontSortingLayerName": "Default", "frontSortingOrder": 1
//   "backSortingLayerName": "Default", "backSortingOrder": -1
//   "sortingLayerName": "Default", "sortingOrder": 0  (the mask's own place, as a renderer's)
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

#include <string>

namespace ke {

class SpriteMask : public Component {
public:
    SpriteRef sprite;
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int frontSortingLayerID() const;
    int backSortingLayerID() const;
    // Whether a renderer at that layer index and order lies in the range.
    bool Affects(int layerIndex, int order) const;

    static void Reflect(TypeBuilder<SpriteMask>& t);
};

}  // namespace ke
