#pragma once
// A polygon with holes: path 0 is the outline, the others are holes, in the
// object's local space. Templates describe it either by explicit paths or by
// a compact shape whose holes sit at the descendants of a given name
// ("Slot"), round, of a given radius.
//
// Two shapes are kept. Shape() is the whole shape for drawing, with round
// holes of `holeSegments` sides. The collision shape uses holes of
// kCollisionHoleSides sides whose edges touch the hole's circle from outside,
// so the solid part never reaches into the drawn hole, and each side costs
// only one convex piece around the hole. With explicit paths both are the
// paths as given.
//
// Template fields: the collider's own ("isTrigger", "layerOverrides"), plus
//   "paths": [[[x, y], ...], ...]              explicit outline and holes
//   "shape": {"kind": "rect" | "roundedRect" | "circle" | "polygon",
//             "size": [w, h], "cornerRadius": r, "segments": n,
//             "holesFrom": "Slot", "holeRadius": r, "holeSegments": n}
// "polygon" (or no kind) takes the outline from "paths" and still adds the
// holes of "holesFrom". The description is expanded when the collider wakes;
// the hole positions are those of the named descendants then, relative to
// the collider's object.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Geometry2D.h"

namespace ke {

struct PolygonShapeDesc {
    std::string kind;          // "rect", "roundedRect", "circle", "polygon" or empty (explicit paths)
    Vec2 size{1, 1};           // rect / roundedRect: width, height; circle: diameter in x
    float cornerRadius = 0.2f; // roundedRect
    int segments = 24;         // circle; roundedRect uses segments / 4 per corner
    std::string holesFrom;     // descendants with this name become round holes
    float holeRadius = 0.25f;
    int holeSegments = 32;     // of the drawn holes
    bool operator==(const PolygonShapeDesc&) const = default;
    static void Reflect(TypeBuilder<PolygonShapeDesc>& t);
};

class PolygonCollider2D : public Collider2D {
public:
    static constexpr int kCollisionHoleSides = 12;

    // The drawn shape's paths (outline first).
    int pathCount() const;
    void SetPathCount(int count);
    const Path2D& GetPath(int index) const;
    // Explicit paths replace the compact description's shape.
    void SetPath(int index, Path2D points);
    // Outline and holes for drawing, in the object's local space.
    const PolygonWithHoles& Shape() const { return drawShape_; }
    // What the solver and the queries are given, in the object's local space.
    const PolygonWithHoles& CollisionShape() const { return collisionShape_; }

    const PolygonShapeDesc& shapeDesc() const { return desc_; }
    // Expands at once when the collider is awake, else when it wakes.
    void SetShapeDesc(PolygonShapeDesc desc);
    // Expands the compact description again (after its hole objects moved).
    void RebuildShape();

    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

protected:
    void Awake() override;

private:
    void ExpandShape();
    void ShapesFromPaths();
    std::vector<Path2D> paths_;
    PolygonShapeDesc desc_;
    PolygonWithHoles drawShape_;
    PolygonWithHoles collisionShape_;
    bool awake_ = false;
};

}  // namespace ke
