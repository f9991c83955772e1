/*
 * Paints small images in floating-point colour and supplies the distance functions that shape
 * them. A distance is negative inside a shape and positive outside, except for Segment, which
 * measures from a bare line. Callers turn distances into coverage for Over or Erase, and ToImage
 * rounds to bytes only at the end, so layers do not pile up rounding errors.
 */
#include "engine/render/Raster.h"

namespace ke::raster {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height, Color::Clear()) {}

void Canvas::Over(int x, int y, Color c, float coverage) {
    Color& d = px_[Index(x, y)];
    float sa = Clamp01(c.a * coverage);
    if (sa <= 0) {
        // A clear pixel still takes the colour, so filtering across the edge later does not mix in
        // black.
        if (d.a <= 0) d = {c.r, c.g, c.b, 0};
        return;
    }
    // Source-over with straight alpha: half-covered red on opaque blue gives sa 0.5, da 0.5 and
    // the opaque colour (0.5, 0, 0.5). The division holds because a is at least sa, which is above
    // zero here.
    float da = d.a * (1 - sa);
    float a = sa + da;
    d = {(c.r * sa + d.r * da) / a, (c.g * sa + d.g * da) / a, (c.b * sa + d.b * da) / a, a};
}

void Canvas::Erase(int x, int y, float coverage) { px_[Index(x, y)].a *= 1 - Clamp01(coverage); }

void Canvas::Bleed(int x, int y, Color c) {
    Color& d = px_[Index(x, y)];
    if (d.a <= 0) d = {c.r, c.g, c.b, 0};
}

Image Canvas::ToImage() const {
    Image img(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) img.Set(x, y, Rgba8::From(px_[Index(x, y)]));
    return img;
}

float Circle(Vec2 p, Vec2 c, float r) { return Vec2::Distance(p, c) - r; }

float Ellipse(Vec2 p, Vec2 c, Vec2 radii) {
    // Distance scaled by the gradient of the implicit function: accurate
    // near the edge, which is where coverage is decided.
    Vec2 q = p - c;
    float k0 = Vec2{q.x / radii.x, q.y / radii.y}.Length();
    float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
    // At the centre both lengths are zero and the quotient below is undefined.
    if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Measures to a box shrunk by r, then subtracts r to round the corners. For half (10, 5) and r 2,
// a point 13 right of the centre has q (5, -3) and distance 5 - 2 = 3.
float Box(Vec2 p, Vec2 c, Vec2 half, float r) {
    r = std::min({r, half.x, half.y});
    Vec2 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between the ends; the lower limit turns a segment of no
    // length into a point.
    float h = Clamp01(Vec2::Dot(pa, ba) / std::max(1e-6f, ba.SqrLength()));
    return (pa - ba * h).Length();
}

// Keeps the smallest squared distance to an edge and flips the sign at each edge crossed by a
// horizontal ray from p, so an odd count means inside. The last point joins the first, and fewer
// than three points count as far outside.
float Polygon(Vec2 p, std::span<const Vec2> v) {
    if (v.size() < 3) return 1e9f;
    float d = Vec2::Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * Clamp01(Vec2::Dot(w, e) / std::max(1e-6f, e.SqrLength()));
        d = std::min(d, Vec2::Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Heart(Vec2 p, Vec2 c, float size) {
    // Two circles over a rotated square, in unit space, point down.
    Vec2 q = (p - c) / size;
    // Mirroring lets one lobe serve both halves.
    q.x = std::fabs(q.x);
    Vec2 r = Rotate(q, {0, 0.1f}, 45.0f);
    float sq = Box(r, {0, 0.1f}, {0.42f, 0.42f}, 0.02f);
    float lobe = Circle(q, {0.30f, -0.20f}, 0.42f);
    return std::min(sq, lobe) * size;
}

Vec2 Rotate(Vec2 p, Vec2 c, float degrees) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    Vec2 q = p - c;
    return {c.x + q.x * cs - q.y * sn, c.y + q.x * sn + q.y * cs};
}

// Outer and inner corners alternate, starting straight up where y points down: 5 points give 10
// corners, 36 degrees apart.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float rotationDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float a = (rotationDeg - 90.0f + 180.0f * i / points) * kDeg2Rad;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// The first corner is at the top when y points down, so 4 sides without rotation make a diamond.
std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float rotationDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        float a = (rotationDeg - 90.0f + 360.0f * i / sides) * kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

}  // namespace ke::raster
