#pragma once
// Level templates made from a compact description: layers of panels, each a
// rounded rectangle with round screw holes. Tests, benchmarks and the level
// tools write levels through this.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace kelvorn {

using ke::Json;
using ke::Vec2;

struct PanelPlan {
    Vec2 center;
    Vec2 size{3, 1};
    float cornerRadius = 0.4f;
    float rotation = 0;
    std::vector<Vec2> holes;  // in the panel's own space
    bool colorOverride = false;
    bool textureOverride = false;
};

struct LevelPlan {
    std::vector<std::vector<PanelPlan>> layers;  // bottom first
    bool hasTimer = false;
    float timerTime = 85;
};

// The JSON template of a level, in the layout the board expects.
Json LevelTemplate(const LevelPlan& plan);

}  // namespace kelvorn
