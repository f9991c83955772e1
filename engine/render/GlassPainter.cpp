#include "engine/render/GlassPainter.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeSprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ke {
namespace {

// One closed boundary in design pixels with its normals pointing away from
// the glass (out of the outline, into a hole).
struct Loop {
    std::vector<Vec2> p;
    std::vector<Vec2> n;
    std::vector<float> miter;
    std::vector<float> facing;  // how much each point faces the light, -1..1
    bool hole = false;
};

struct Scratch {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    std::vector<Loop> loops;
};

Scratch& Buffers() {
    static thread_local Scratch s;
    return s;
}

// Light from the top-left of the screen (design space is y-down).
const Vec2 kLight = Vec2{-0.5f, -0.866f};

Vec2 Normalised(Vec2 v) {
    float l = v.Length();
    return l > 1e-9f ? v / l : Vec2{0, 0};
}

void BuildLoop(Loop& loop, const Path2D& path, const Affine2& xf, bool hole) {
    loop.hole = hole;
    loop.p.clear();
    // The shape's points as they are: the fill meets the strips on them
    // (ShapeSprite cuts long edges into short steps for both).
    const size_t m = path.size();
    for (size_t i = 0; i < m; ++i) {
        Vec2 a = xf.Apply(path[i]), b = xf.Apply(path[(i + 1) % m]);
        // Points closer than a fraction of a pixel have no edge to give a normal.
        if ((b - a).SqrLength() < 0.0625f) continue;
        loop.p.push_back(a);
    }
    // Smaller than a pixel or two: nothing to edge.
    if (loop.p.size() < 3) loop.p.clear();
    const size_t n = loop.p.size();
    loop.n.resize(n);
    loop.miter.resize(n);
    loop.facing.resize(n);
    // In local space the glass lies left of every edge (outline counter-
    // clockwise, holes clockwise); a mirroring transform swaps the sides.
    const float side = xf.Determinant() > 0 ? 1.0f : -1.0f;
    auto edgeNormal = [&](size_t i) {
        Vec2 d = loop.p[(i + 1) % n] - loop.p[i];
        return Normalised(Vec2{d.y, -d.x} * side);
    };
    if (n == 0) return;
    Vec2 prev = edgeNormal(n - 1);
    for (size_t i = 0; i < n; ++i) {
        Vec2 next = edgeNormal(i);
        Vec2 m = Normalised(prev + next);
        if (m.SqrLength() == 0) m = next;
        loop.n[i] = m;
        loop.miter[i] = 1.0f / std::max(0.35f, Vec2::Dot(m, next));
        loop.facing[i] = Vec2::Dot(m, kLight);
        prev = next;
    }
}

Rgba8 Mix(Color c, Color towards, float t, float alpha) {
    Color m = Color::Lerp(c, towards, Clamp01(t));
    m.a = alpha;
    return Rgba8::From(m);
}

constexpr float kLean = 0.45f;

// A band along a loop between two offsets (negative = into the glass), the
// colour at each point given for both edges of the band.
template <class ColourFn>
void Strip(Scratch& s, const Loop& loop, float d0, float d1, ColourFn colour) {
    const uint32_t base = static_cast<uint32_t>(s.v.size());
    const uint32_t n = static_cast<uint32_t>(loop.p.size());
    for (uint32_t i = 0; i < n; ++i) {
        auto [c0, c1] = colour(loop, i);
        // Rows of a strip lean a little along the edge, so no cross edge
        // lies along a pixel axis (the rasteriser drops rows at some).
        Vec2 off = loop.n[i] * loop.miter[i] + Vec2{-loop.n[i].y, loop.n[i].x} * kLean;
        s.v.push_back({loop.p[i] + off * d0, c0, {}});
        s.v.push_back({loop.p[i] + off * d1, c1, {}});
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % n;
        uint32_t a = base + 2 * i, b = base + 2 * j;
        s.idx.insert(s.idx.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

// Design pixels per local unit of the transform.
float ScaleOf(const Affine2& xf) { return std::sqrt(std::fabs(xf.Determinant())); }

void PrepareLoops(Scratch& s, const ShapeMesh& mesh, const Affine2& xf) {
    s.loops.resize(1 + mesh.shape.holes.size());
    BuildLoop(s.loops[0], mesh.shape.outline, xf, false);
    for (size_t h = 0; h < mesh.shape.holes.size(); ++h) BuildLoop(s.loops[h + 1], mesh.shape.holes[h], xf, true);
}

}  // namespace

void DrawGlass(RenderDevice& device, const ShapeMesh& mesh, const Affine2& xf, Color tint) {
    if (tint.a <= 0 || mesh.fillPoints.empty()) return;
    Scratch& s = Buffers();
    s.v.clear();
    s.idx.clear();
    const float scale = ScaleOf(xf);
    const float aa = 1.75f;
    const float edge = std::clamp(0.022f * scale, 1.2f, 3.5f);
    const float rim = std::clamp(0.11f * scale, 3.0f, 16.0f);
    const float holeShade = std::clamp(0.10f * scale, 2.5f, 14.0f);
    const Color white = Color::White();
    const Color base{tint.r, tint.g, tint.b, 1};
    // Darker and more saturated, so yellows deepen to amber rather than olive.
    const Color deep{tint.r * tint.r * 0.8f, tint.g * tint.g * 0.8f, tint.b * tint.b * 0.85f, 1};
    const float a = tint.a;

    // The body.
    for (size_t i = 0; i < mesh.fillPoints.size(); ++i) {
        float l = mesh.fillLight[i];
        Color c = l >= 0 ? Color::Lerp(base, white, l) : Color::Lerp(base, Color::Black(), -l);
        c.a = a;
        s.v.push_back({xf.Apply(mesh.fillPoints[i]), Rgba8::From(c), {}});
    }
    s.idx.insert(s.idx.end(), mesh.fillIndices.begin(), mesh.fillIndices.end());

    // Reflection streaks.
    {
        const uint32_t off = static_cast<uint32_t>(s.v.size());
        for (size_t i = 0; i < mesh.glossPoints.size(); ++i)
            s.v.push_back({xf.Apply(mesh.glossPoints[i]), Rgba8::From(white.WithAlpha(mesh.glossAlpha[i] * std::min(1.0f, a * 1.4f))), {}});
        for (uint32_t k : mesh.glossIndices) s.idx.push_back(off + k);
    }

    PrepareLoops(s, mesh, xf);
    const float edgeAlpha = std::min(1.0f, a + 0.22f);
    auto edgeColour = [&](const Loop& loop, uint32_t i) {
        float f = loop.facing[i];
        if (loop.hole) return f > 0 ? Mix(base, white, 0.15f + 0.55f * f, edgeAlpha) : Mix(base, deep, -0.9f * f, edgeAlpha);
        return f > 0 ? Mix(base, white, 0.35f + 0.5f * f, edgeAlpha) : Mix(base, deep, 0.15f - 0.6f * f, edgeAlpha);
    };
    for (const Loop& loop : s.loops) {
        if (loop.hole) {
            // Shade round the hole, as its wall goes down into the glass.
            Strip(s, loop, 0, -holeShade, [&](const Loop&, uint32_t) {
                return std::pair{Rgba8::From(deep.WithAlpha(0.55f * a + 0.1f)), Rgba8::From(deep.WithAlpha(0))};
            });
        } else {
            // The inner rim catching the light.
            Strip(s, loop, -edge, -(edge + rim), [&](const Loop& l, uint32_t i) {
                float f = std::max(0.0f, l.facing[i]);
                return std::pair{Mix(base, white, 0.5f + 0.3f * f, (0.28f + 0.32f * f) * std::min(1.0f, a * 1.3f)),
                                 Mix(base, white, 0.5f, 0)};
            });
        }
        Strip(s, loop, 0, -edge, [&](const Loop& l, uint32_t i) {
            Rgba8 c = edgeColour(l, i);
            return std::pair{c, c};
        });
        Strip(s, loop, aa, 0, [&](const Loop& l, uint32_t i) {
            Rgba8 c = edgeColour(l, i);
            Rgba8 clear = c;
            clear.a = 0;
            return std::pair{clear, c};
        });
    }
    device.DrawGeometry(0, s.v, s.idx);
}

void DrawGlassShadow(RenderDevice& device, const ShapeMesh& mesh, const Affine2& xf, Color glass, Color border) {
    if (glass.a <= 0 || mesh.fillPoints.empty()) return;
    Scratch& s = Buffers();
    s.v.clear();
    s.idx.clear();
    const float scale = ScaleOf(xf);
    const float soft = std::clamp(0.14f * scale, 4.0f, 20.0f);
    const float line = std::clamp(0.035f * scale, 1.5f, 4.0f);
    const Color dark{glass.r * 0.22f, glass.g * 0.22f, glass.b * 0.28f, 1};
    const float a = std::clamp(glass.a * 0.5f, 0.0f, 0.6f);
    const Rgba8 fill = Rgba8::From(dark.WithAlpha(a));
    for (Vec2 p : mesh.fillPoints) s.v.push_back({xf.Apply(p), fill, {}});
    s.idx.insert(s.idx.end(), mesh.fillIndices.begin(), mesh.fillIndices.end());
    PrepareLoops(s, mesh, xf);
    const Rgba8 clear = Rgba8::From(dark.WithAlpha(0));
    const Rgba8 rim = Rgba8::From(border);
    Rgba8 rimClear = rim;
    rimClear.a = 0;
    for (const Loop& loop : s.loops) {
        // Softness past the edge, as a blur would give.
        Strip(s, loop, 0, soft, [&](const Loop&, uint32_t) { return std::pair{fill, clear}; });
        // One-sided: a line peaking between two strips shows every half-pixel
        // step of the rasteriser's snapped vertices as a dotted run.
        Strip(s, loop, 0, line, [&](const Loop&, uint32_t) { return std::pair{rim, rimClear}; });
    }
    device.DrawGeometry(0, s.v, s.idx);
}

void DrawWood(RenderDevice& device, const ShapeMesh& mesh, const Affine2& xf, Color tint, Color grain) {
    if (tint.a <= 0 || mesh.fillPoints.empty()) return;
    Scratch& s = Buffers();
    s.v.clear();
    s.idx.clear();
    const float scale = ScaleOf(xf);
    const float aa = 1.75f;
    const float bevel = std::clamp(0.05f * scale, 2.0f, 6.0f);
    const float ring = std::clamp(0.085f * scale, 3.0f, 10.0f);
    const float ringWidth = std::clamp(0.03f * scale, 1.5f, 3.5f);
    const Color base{tint.r, tint.g, tint.b, 1};
    const Color dark{tint.r * 0.45f, tint.g * 0.38f, tint.b * 0.32f, 1};
    const Color white = Color::White();
    const float a = tint.a;

    // The plank: opaque, a little lighter towards the top.
    for (size_t i = 0; i < mesh.fillPoints.size(); ++i) {
        float l = mesh.fillLight[i] * 0.35f;
        Color c = l >= 0 ? Color::Lerp(base, white, l * 0.5f) : Color::Lerp(base, dark, -l);
        c.a = a;
        s.v.push_back({xf.Apply(mesh.fillPoints[i]), Rgba8::From(c), {}});
    }
    s.idx.insert(s.idx.end(), mesh.fillIndices.begin(), mesh.fillIndices.end());

    PrepareLoops(s, mesh, xf);
    // Growth rings follow the outline inwards and circle the holes like
    // knots; each is a thin line fading on both sides.
    auto line = [&](const Loop& loop, float depth, float alpha) {
        Rgba8 c = Rgba8::From(grain.WithAlpha(grain.a * alpha * a));
        Rgba8 clear = c;
        clear.a = 0;
        Strip(s, loop, -depth, -(depth + ringWidth * 0.5f), [&](const Loop&, uint32_t) { return std::pair{clear, c}; });
        Strip(s, loop, -(depth + ringWidth * 0.5f), -(depth + ringWidth), [&](const Loop&, uint32_t) { return std::pair{c, clear}; });
    };
    for (const Loop& loop : s.loops) {
        if (loop.hole) {
            line(loop, ring * 0.6f, 0.8f);
            line(loop, ring * 1.5f, 0.45f);
            continue;
        }
        for (int k = 1; k <= 3; ++k) line(loop, bevel + ring * static_cast<float>(k), 0.75f - 0.15f * static_cast<float>(k));
        // A bevel lit from the top-left, dark on the far side.
        Strip(s, loop, 0, -bevel, [&](const Loop& l, uint32_t i) {
            float f = l.facing[i];
            Rgba8 c = f > 0 ? Mix(base, white, 0.2f + 0.35f * f, a) : Mix(base, dark, 0.3f - 0.5f * f, a);
            Rgba8 in = Mix(base, base, 0, 0);
            return std::pair{c, in};
        });
    }
    for (const Loop& loop : s.loops) {
        // A dark edge and its fade, so the plank stands off what lies below.
        Rgba8 edge = Rgba8::From(dark.WithAlpha(a));
        Rgba8 clear = edge;
        clear.a = 0;
        Strip(s, loop, 0, -1.2f, [&](const Loop&, uint32_t) { return std::pair{edge, edge}; });
        Strip(s, loop, aa, 0, [&](const Loop&, uint32_t) { return std::pair{clear, edge}; });
    }
    device.DrawGeometry(0, s.v, s.idx);
}

}  // namespace ke
