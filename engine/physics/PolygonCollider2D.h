#pragma once
// A polygon with holes: path 0 is the outline, the others are holes, in the
// object's local space. Templates describe it either by explicit paths or by
// a compact shape (a name with a size) whose holes sit at the children of a
// given name ("Slot"), round, of a given radius.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Geometry2D.h"

namespace ke {

// Compact shape: "rect", "roundedRect", "circle", "polygon" (uses paths).
struct PolygonShapeDesc {
    std::string kind;          // empty: explicit paths
    Vec2 size{1, 1};           // rect / roundedRect: width, height; circle: diameter in x
    float cornerRadius = 0.2f; // roundedRect
    int segments = 24;         // circle, and per corner for roundedRect (segments / 4)
    std::string holesFrom;     // children with this name become round holes
    float holeRadius = 0.25f;
    int holeSegments = 16;
    bool operator==(const PolygonShapeDesc&) const = default;
    static void Reflect(TypeBuilder<PolygonShapeDesc>& t);
};

class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const Path2D& GetPath(int index) const;
    void SetPath(int index, Path2D points);
    // Outline and holes as one shape (after expansion of a compact description).
    PolygonWithHoles Shape() const;

    const PolygonShapeDesc& shapeDesc() const { return desc_; }
    void SetShapeDesc(PolygonShapeDesc desc);

    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

protected:
    void Awake() override;

private:
    void ExpandShape();
    std::vector<Path2D> paths_;
    PolygonShapeDesc desc_;
};

}  // namespace ke
