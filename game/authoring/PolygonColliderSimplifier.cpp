/*
 * Thins each path of a polygon collider by dropping points close to their neighbours, and can
 * replace holes with hexagons. Start works on the collider of its own object, while other code may
 * pass a collider directly. New paths are collected first and written back together, with their
 * count and order kept.
 */
#include "game/authoring/PolygonColliderSimplifier.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(PolygonColliderSimplifier);

void PolygonColliderSimplifier::Reflect(ke::TypeBuilder<PolygonColliderSimplifier>& t) {
    t.Field("tolerance", &PolygonColliderSimplifier::tolerance)
        .Field("convertHolesToHexagons", &PolygonColliderSimplifier::convertHolesToHexagons)
        .Field("hexagonScaleFactor", &PolygonColliderSimplifier::hexagonScaleFactor);
}

void PolygonColliderSimplifier::Start() { SimplifyCollider(); }

void PolygonColliderSimplifier::SimplifyCollider() {
    if (auto* c = GetComponent<ke::PolygonCollider2D>()) SimplifyCollider(*c);
    else ke::Log::Warn("PolygonColliderSimplifier on '{}': no polygon collider", name());
}

void PolygonColliderSimplifier::SimplifyCollider(ke::PolygonCollider2D& collider) {
    // Holds one run's result, so a caller working through several colliders must read it after
    // each call.
    skippedPaths.clear();
    const int count = collider.pathCount();
    std::vector<ke::Path2D> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ke::Path2D& path = collider.GetPath(i);
        ke::Path2D thin = SimplifyPath(path, tolerance);
        // A hole is only worth keeping as a ring: one that thins to a line,
        // or an empty path, stays as authored.
        if (path.empty() || (i > 0 && path.size() >= 3 && thin.size() < 3)) {
            ke::Log::Warn("PolygonColliderSimplifier on '{}': path {} ({} points) {}; left as it was", collider.name(), i,
                          path.size(), path.empty() ? "is empty" : "would thin below three points");
            skippedPaths.push_back(i);
            out.push_back(path);
            continue;
        }
        // Path 0 is taken as the outline and is never made a hexagon.
        if (i > 0 && convertHolesToHexagons) thin = ConvertToHexagon(thin);
        out.push_back(std::move(thin));
    }
    collider.SetPathCount(static_cast<int>(out.size()));
    for (size_t i = 0; i < out.size(); ++i) collider.SetPath(static_cast<int>(i), std::move(out[i]));
}

ke::Path2D PolygonColliderSimplifier::SimplifyPath(const ke::Path2D& points, float tolerance) {
    if (points.size() < 3) return points;
    ke::Path2D kept{points.front()};
    ke::Vec2 last = points.front();
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        ke::Vec2 p = points[i];
        // A point goes only if both the last kept point and the next one are within tolerance. At
        // 0.1, points at x 0, 0.04, 0.08, 0.5 become 0, 0.08, 0.5.
        if ((p - last).Length() > tolerance || (points[i + 1] - p).Length() > tolerance) {
            kept.push_back(p);
            last = p;
        }
    }
    kept.push_back(points.back());
    return kept;
}

ke::Path2D PolygonColliderSimplifier::ConvertToHexagon(const ke::Path2D& points) const {
    if (points.empty()) return points;
    ke::Vec2 c{0, 0};
    for (ke::Vec2 p : points) c = c + p;
    c = c / static_cast<float>(points.size());
    // The first point alone sets the radius, which suits a roughly regular hole. At 1.11 the
    // hexagon's flat sides lie at about 0.96 of that point's distance from the centre.
    float r = (points.front() - c).Length() * hexagonScaleFactor;
    ke::Path2D hex;
    for (int k = 0; k < 6; ++k) {
        float a = static_cast<float>(k) * 60.0f * 3.14159265f / 180.0f;
        hex.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return hex;
}

}  // namespace kelvorn
