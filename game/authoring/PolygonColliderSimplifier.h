#pragma once
// Authoring: thins the paths of the polygon collider on its object and turns
// its holes into hexagons, once, when it starts (in an authoring scene; the
// tools/polygon_collider_simplifier command runs the same over a file).
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/physics/Geometry2D.h"

namespace ke {
class PolygonCollider2D;
}

namespace kelvorn {

class PolygonColliderSimplifier : public ke::Component {
public:
    float tolerance = 0.1f;
    bool convertHolesToHexagons = true;
    float hexagonScaleFactor = 1.11f;

    // Paths that could not be simplified (empty, or a hole thinned below
    // three points), by index, from the last SimplifyCollider; each was
    // reported and left as it was.
    std::vector<int> skippedPaths;

    void SimplifyCollider();
    void SimplifyCollider(ke::PolygonCollider2D& collider);
    static ke::Path2D SimplifyPath(const ke::Path2D& points, float tolerance);
    ke::Path2D ConvertToHexagon(const ke::Path2D& points) const;

    static void Reflect(ke::TypeBuilder<PolygonColliderSimplifier>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
