#pragma once
// Small raster helpers for drawing sprites in code: signed distance shapes
// (negative inside, in pixels) filled with anti-aliased edges, painted with
// solid colours or gradients onto a float canvas. Pixel centres sit at
// (x + 0.5, y + 0.5), y down.
#include "engine/core/Math.h"
#include "engine/render/Image.h"

#include <span>
#include <type_traits>
#include <vector>

namespace ke::raster {

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Color At(int x, int y) const { return px_[Index(x, y)]; }

    // Straight-alpha "over" with the colour's alpha times coverage.
    void Over(int x, int y, Color c, float coverage);
    // Removes coverage of alpha (cut-outs).
    void Erase(int x, int y, float coverage);
    // Gives a fully transparent pixel a colour, so filtering next to an
    // edge never blends towards black.
    void Bleed(int x, int y, Color c);
    Image ToImage() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_, height_;
    std::vector<Color> px_;
};

// --- distances -------------------------------------------------------------
float Circle(Vec2 p, Vec2 c, float r);
// Approximate distance to an axis-aligned ellipse (exact enough for edges).
float Ellipse(Vec2 p, Vec2 c, Vec2 radii);
// Box of half-size `half` with rounded corners of radius r.
float Box(Vec2 p, Vec2 c, Vec2 half, float r = 0);
// Distance to a segment; subtract a radius for a capsule.
float Segment(Vec2 p, Vec2 a, Vec2 b);
// Any simple polygon, points in either winding.
float Polygon(Vec2 p, std::span<const Vec2> pts);
// Heart of the given size centred on c (point down).
float Heart(Vec2 p, Vec2 c, float size);

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
// A band of the given width centred on the shape's edge.
inline float Outline(float d, float width) { return std::fabs(d) - width * 0.5f; }

// Rotates p about c by degrees (clockwise on the y-down canvas).
Vec2 Rotate(Vec2 p, Vec2 c, float degrees);
// Points of a star (outer and inner radius), first point straight up.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float rotationDeg = 0);
std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float rotationDeg = 0);

// --- paints ----------------------------------------------------------------
struct Linear {
    Vec2 a, b;
    Color ca, cb;
    Color operator()(Vec2 p) const {
        Vec2 ab = b - a;
        float t = Clamp01(Vec2::Dot(p - a, ab) / std::max(1e-6f, ab.SqrLength()));
        return Color::Lerp(ca, cb, t);
    }
};

struct Radial {
    Vec2 c;
    float r;
    Color inner, outer;
    Color operator()(Vec2 p) const { return Color::Lerp(inner, outer, Clamp01(Vec2::Distance(p, c) / r)); }
};

constexpr Color Grey(float v, float a = 1) { return {v, v, v, a}; }
// 0xRRGGBB.
constexpr Color Rgb(int hex, float a = 1) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}
inline float Fract(float v) { return v - std::floor(v); }

// Coverage of a pixel at signed distance d: a one-pixel ramp for crisp
// edges, a smooth falloff of `soft` pixels for glows and shadows.
inline float Coverage(float d, float soft = 1.0f) {
    if (soft <= 1.0f) return Clamp01(0.5f - d);
    float t = Clamp01(0.5f - d / soft);
    return t * t * (3 - 2 * t);
}

// Calls f(x, y) for the pixels of every 8 x 8 block whose centre lies
// within `reach` of the shape. Distances change at most twice as fast as
// the position (exact ones: equally fast), so skipped blocks lie wholly
// beyond reach.
template <class SdfFn, class PixelFn>
void ForNearPixels(const Canvas& cv, SdfFn& sdf, float reach, PixelFn&& f) {
    constexpr int kBlock = 8;
    const float skip = reach + 2.0f * 5.66f;  // twice the block's half diagonal
    for (int by = 0; by < cv.height(); by += kBlock)
        for (int bx = 0; bx < cv.width(); bx += kBlock) {
            if (sdf(Vec2{bx + kBlock * 0.5f, by + kBlock * 0.5f}) > skip) continue;
            const int ye = std::min(by + kBlock, cv.height()), xe = std::min(bx + kBlock, cv.width());
            for (int y = by; y < ye; ++y)
                for (int x = bx; x < xe; ++x) f(x, y);
        }
}

// Fills the shape `sdf` with `paint` (a Color or a callable Vec2 -> Color).
template <class SdfFn, class PaintFn>
void Fill(Canvas& cv, SdfFn&& sdf, PaintFn&& paint, float soft = 1.0f) {
    auto colour = [&](Vec2 p) -> Color {
        if constexpr (std::is_convertible_v<PaintFn, Color>) {
            (void)p;
            return paint;
        } else {
            return paint(p);
        }
    };
    const float reach = std::max(1.0f, soft) * 0.5f;
    // Pixels just outside still take the colour (see Canvas::Bleed).
    const float bleed = reach + 3.0f;
    ForNearPixels(cv, sdf, bleed, [&](int x, int y) {
        Vec2 p{x + 0.5f, y + 0.5f};
        float d = sdf(p);
        if (d >= reach) {
            if (d < bleed) cv.Bleed(x, y, colour(p));
            return;
        }
        cv.Over(x, y, colour(p), Coverage(d, soft));
    });
}

// Cuts the shape out of what is drawn so far.
template <class SdfFn>
void Erase(Canvas& cv, SdfFn&& sdf, float soft = 1.0f) {
    ForNearPixels(cv, sdf, std::max(1.0f, soft) * 0.5f, [&](int x, int y) {
        float c = Coverage(sdf(Vec2{x + 0.5f, y + 0.5f}), soft);
        if (c > 0) cv.Erase(x, y, c);
    });
}

// --- painters of whole shapes ----------------------------------------------

// A soft highlight: an ellipse clipped to the shape, fading downwards.
template <class Shape>
void Gloss(Canvas& cv, Shape shape, Vec2 c, Vec2 radii, float alpha) {
    Fill(cv, [&](Vec2 p) { return Intersect(shape(p), Ellipse(p, c, radii)); },
         Linear{{c.x, c.y - radii.y}, {c.x, c.y + radii.y}, Grey(1, alpha), Grey(1, 0)});
}

// The shape grown by `width`, as a dark rim drawn under the body.
template <class Shape>
void Rim(Canvas& cv, Shape shape, float width, Color colour) {
    Fill(cv, [&](Vec2 p) { return shape(p) - width; }, colour);
}

// The shape's soft shadow, moved by `offset`.
template <class Shape>
void Shadow(Canvas& cv, Shape shape, Vec2 offset, float soft, float alpha) {
    Fill(cv, [&](Vec2 p) { return shape(p - offset); }, Grey(0, alpha), soft);
}

}  // namespace ke::raster
