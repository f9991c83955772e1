/*
 * Turns an authored polygon, given as explicit paths or as a compact description, into two
 * local-space shapes, one to draw and one for collision. ExpandShape does the work when the
 * collider wakes and on each later RebuildShape or SetShapeDesc, reading desc_ and paths_ and
 * writing both shapes. Path edits go the other way: SetPath and SetPathCount copy the current
 * paths, store them as explicit ones and clear the description. Changes made through these setters
 * on an awake collider end in MarkShapeDirty.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsLimits.h"

namespace ke {

KE_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonShapeDesc::Reflect(TypeBuilder<PolygonShapeDesc>& t) {
    t.Field("kind", &PolygonShapeDesc::kind)
        .Field("size", &PolygonShapeDesc::size)
        .Field("cornerRadius", &PolygonShapeDesc::cornerRadius)
        .Field("segments", &PolygonShapeDesc::segments)
        .Field("holesFrom", &PolygonShapeDesc::holesFrom)
        .Field("holeRadius", &PolygonShapeDesc::holeRadius)
        .Field("holeSegments", &PolygonShapeDesc::holeSegments);
}

// Lists authored data only; both shapes and the awake flag are derived, and Awake sets them up.
void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    ReflectCollider(t);
    t.Field("paths", &PolygonCollider2D::paths_).Field("shape", &PolygonCollider2D::desc_);
}

namespace {

// GetPath returns a reference, so an index out of range needs an object that outlives the call.
const Path2D kNoPath{};

// Descendants named `name`, depth-first, the object itself excluded.
void FindNamed(const Transform* t, const std::string& name, std::vector<const Transform*>& out) {
    for (const Transform* c : t->children()) {
        // Skips the whole subtree below a destroyed object. A match is still searched further, so
        // nested objects of the same name each count.
        if (c->IsDestroyed()) continue;
        if (c->gameObject()->name() == name) out.push_back(c);
        FindNamed(c, name, out);
    }
}

}  // namespace

// Before waking the authored paths, afterwards the expanded drawn shape.
int PolygonCollider2D::pathCount() const {
    if (!awake_) return static_cast<int>(paths_.size());
    // An empty outline means no paths at all, whatever holes are stored. Otherwise an outline with
    // three holes gives 4.
    return drawShape_.outline.empty() ? 0 : 1 + static_cast<int>(drawShape_.holes.size());
}

const Path2D& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return kNoPath;
    if (!awake_) return paths_[static_cast<size_t>(index)];
    // Holes are stored without the outline, so path 1 is holes[0].
    return index == 0 ? drawShape_.outline : drawShape_.holes[static_cast<size_t>(index - 1)];
}

// Shrinking drops the last paths, growing adds empty ones, and a negative count acts as 0.
void PolygonCollider2D::SetPathCount(int count) {
    if (count > kMaxHoles + 1) {
        Log::Error("Polygon collider of '{}': {} paths, at most {}; the paths stay as they were", name(), count, kMaxHoles + 1);
        return;
    }
    // Built aside because GetPath reads paths_ or the drawn shape, which are replaced only below.
    // On an awake collider this turns expanded holes into explicit paths.
    std::vector<Path2D> paths;
    for (int i = 0; i < std::max(0, count); ++i) paths.push_back(GetPath(i));
    paths_ = std::move(paths);
    // A description left in place would be expanded over these paths at the next RebuildShape or
    // Awake.
    desc_ = PolygonShapeDesc{};
    ShapesFromPaths();
    MarkShapeDirty();
}

void PolygonCollider2D::SetPath(int index, Path2D points) {
    if (index < 0 || index > kMaxHoles) {
        Log::Error("Polygon collider of '{}': path {} does not exist (0 to {})", name(), index, kMaxHoles);
        return;
    }
    std::vector<Path2D> paths;
    // Pads with empty paths up to the index: setting path 3 on a collider with one path gives
    // max(4, 1) = 4 entries, with 1 and 2 empty.
    for (int i = 0; i < std::max(index + 1, pathCount()); ++i) paths.push_back(GetPath(i));
    paths[static_cast<size_t>(index)] = std::move(points);
    paths_ = std::move(paths);
    desc_ = PolygonShapeDesc{};
    ShapesFromPaths();
    MarkShapeDirty();
}

void PolygonCollider2D::SetShapeDesc(PolygonShapeDesc desc) {
    desc_ = std::move(desc);
    // Before waking, only the description is stored, as Awake expands it. paths_ is kept, since a
    // "polygon" kind takes its outline from there.
    if (awake_) RebuildShape();
}

void PolygonCollider2D::RebuildShape() {
    ExpandShape();
    MarkShapeDirty();
}

void PolygonCollider2D::Awake() {
    // From here on pathCount and GetPath answer from the drawn shape instead of paths_.
    awake_ = true;
    ExpandShape();
}

void PolygonCollider2D::ShapesFromPaths() {
    drawShape_ = {};
    if (!paths_.empty()) {
        drawShape_.outline = paths_[0];
        drawShape_.holes.assign(paths_.begin() + 1, paths_.end());
    }
    collisionShape_ = drawShape_;
}

namespace {

// Why a compact description cannot be expanded (it would give points the
// physics refuses, or ask for unbounded memory), or empty.
std::string DescriptionFault(const PolygonShapeDesc& d) {
    // Checks every field whatever the kind, so a bad holeRadius refuses even a plain rect. Segment
    // counts that are too low pass, because ExpandShape raises them.
    auto usable = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; };
    if (!usable(d.size.x) || !usable(d.size.y))
        return fmt::format("size ({}, {}) is not finite or beyond {} m", d.size.x, d.size.y, kMaxCoordinate);
    if (!usable(d.cornerRadius)) return fmt::format("cornerRadius {} is not finite or beyond {} m", d.cornerRadius, kMaxCoordinate);
    if (d.segments > kMaxShapeSegments) return fmt::format("segments {} is more than {}", d.segments, kMaxShapeSegments);
    if (d.holeSegments > kMaxShapeSegments) return fmt::format("holeSegments {} is more than {}", d.holeSegments, kMaxShapeSegments);
    if (!usable(d.holeRadius) || d.holeRadius < 0)
        return fmt::format("holeRadius {} is negative, not finite or beyond {} m", d.holeRadius, kMaxCoordinate);
    return {};
}

}  // namespace

void PolygonCollider2D::ExpandShape() {
    const PolygonShapeDesc& d = desc_;
    // With neither a kind nor a hole name there is nothing to expand, so the paths are used as
    // given.
    if (d.kind.empty() && d.holesFrom.empty()) {
        ShapesFromPaths();
        return;
    }
    if (std::string fault = DescriptionFault(d); !fault.empty()) {
        Log::Error("Polygon collider of '{}': shape {}; it has no shape", name(), fault);
        drawShape_ = {};
        collisionShape_ = {};
        return;
    }
    Path2D outline;
    if (d.kind == "rect") {
        outline = MakeRectanglePath({0, 0}, d.size);
    } else if (d.kind == "roundedRect") {
        // The radius is held to half the shorter side: for size (1, 0.5), a cornerRadius of 0.4
        // becomes 0.25. The absolute values keep the upper bound from going below 0, which
        // std::clamp requires.
        float r = std::clamp(d.cornerRadius, 0.0f, 0.5f * std::min(std::fabs(d.size.x), std::fabs(d.size.y)));
        outline = MakeRoundedRectanglePath({0, 0}, d.size, r, std::max(1, d.segments / 4));
    } else if (d.kind == "circle") {
        outline = MakeCirclePath({0, 0}, 0.5f * d.size.x, std::max(3, d.segments));
    } else if (d.kind == "polygon" || d.kind.empty()) {
        if (!paths_.empty()) outline = paths_[0];
    } else {
        Log::Error("Polygon collider of '{}': '{}' is not a shape (rect, roundedRect, circle, polygon)", name(), d.kind);
        // An unknown kind falls back to the explicit paths and ignores holesFrom.
        ShapesFromPaths();
        return;
    }
    drawShape_ = {};
    drawShape_.outline = std::move(outline);
    // Explicit holes of a "polygon" stay; the named objects add round ones.
    if ((d.kind == "polygon" || d.kind.empty()) && paths_.size() > 1)
        drawShape_.holes.assign(paths_.begin() + 1, paths_.end());
    // Copied before the named holes are added: outline and explicit holes are the same in both
    // shapes, and only the round holes below differ.
    collisionShape_ = drawShape_;
    if (!d.holesFrom.empty()) {
        std::vector<const Transform*> holes;
        FindNamed(transform(), d.holesFrom, holes);
        if (holes.size() > static_cast<size_t>(kMaxHoles)) {
            Log::Error("Polygon collider of '{}': {} objects named '{}' give holes, at most {}; it has no shape", name(), holes.size(),
                       d.holesFrom, kMaxHoles);
            drawShape_ = {};
            collisionShape_ = {};
            return;
        }
        // Edges of the collision polygon touch the circle from outside.
        float outer = d.holeRadius / std::cos(kPi / kCollisionHoleSides);
        for (const Transform* h : holes) {
            // Only the object's position counts, taken into this collider's local space; its own
            // rotation and scale leave the hole unchanged.
            Vec2 c = transform()->InverseTransformPoint(h->position()).xy();
            drawShape_.holes.push_back(MakeCirclePath(c, d.holeRadius, std::max(3, d.holeSegments)));
            collisionShape_.holes.push_back(MakeCirclePath(c, outer, kCollisionHoleSides));
        }
    }
}

}  // namespace ke
