#include "engine/render/ShapeSprite.h"

#include "engine/core/Log.h"
#include "engine/render/GlassPainter.h"
#include "engine/render/RenderDevice.h"
#include "engine/physics/PhysicsLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <cstring>
#include <list>
#include <unordered_map>

namespace ke {

void ShapeDesc::Reflect(TypeBuilder<ShapeDesc>& t) {
    t.Field("outline", &ShapeDesc::outline)
        .Field("size", &ShapeDesc::size)
        .Field("cornerRadius", &ShapeDesc::cornerRadius)
        .Field("radius", &ShapeDesc::radius)
        .Field("center", &ShapeDesc::center)
        .Field("holes", &ShapeDesc::holes)
        .Field("holeRadius", &ShapeDesc::holeRadius)
        .Field("holePaths", &ShapeDesc::holePaths);
}

namespace {

// Segments that keep a curve's facets under about a pixel at 100 pixels per unit.
int CircleSegments(float radius) { return std::clamp(static_cast<int>(std::ceil(radius * 40.0f)), 20, 96); }

}  // namespace

PolygonWithHoles ShapeDesc::Paths() const {
    PolygonWithHoles p;
    if (!outline.empty()) {
        p.outline = outline;
    } else if (size.x > 0 && size.y > 0) {
        float r = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
        int perCorner = std::clamp(static_cast<int>(std::ceil(r * 16.0f)), 3, 16);
        p.outline = MakeRoundedRectanglePath(center, size, r, perCorner);
    } else if (radius > 0) {
        p.outline = MakeCirclePath(center, radius, CircleSegments(radius));
    }
    if (holeRadius > 0)
        for (Vec2 h : holes) p.holes.push_back(MakeCirclePath(h, holeRadius, CircleSegments(holeRadius)));
    for (const auto& h : holePaths) p.holes.push_back(h);
    return p;
}

namespace {

// Lighter towards the top and a little towards the left, darker at the
// bottom; a plane, so the fill's triangles carry it exactly.
float LightAt(Vec2 p, const Rect& b) {
    float ty = b.height > 0 ? (p.y - b.y) / b.height : 0.5f;
    float tx = b.width > 0 ? (p.x - b.x) / b.width : 0.5f;
    return -0.12f + 0.30f * ty + 0.06f * (1.0f - tx);
}

// Local units: about 16 design pixels when the camera shows some 11 units
// across.
constexpr float kBoundaryStep = 0.16f;

// Points of a shape once its edges are cut: the triangulation after it is
// quadratic in them. A plate a few units wide has a few hundred; only a
// shape hundreds of metres round gets longer steps than kBoundaryStep.
constexpr double kMaxCutPoints = 8192;

Path2D Subdivided(const Path2D& path, float step) {
    Path2D out;
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = path[i], b = path[(i + 1) % n];
        out.push_back(a);
        const int pieces = static_cast<int>((b - a).Length() / step);
        for (int k = 1; k < pieces; ++k) out.push_back(Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(pieces)));
    }
    return out;
}

double Perimeter(const Path2D& path) {
    double length = 0;
    for (size_t i = 0, n = path.size(); i < n; ++i) length += (path[(i + 1) % n] - path[i]).Length();
    return length;
}

PolygonWithHoles SubdividedShape(const PolygonWithHoles& cleaned) {
    double length = Perimeter(cleaned.outline);
    for (const auto& h : cleaned.holes) length += Perimeter(h);
    const float step = static_cast<float>(std::max<double>(kBoundaryStep, length / kMaxCutPoints));
    PolygonWithHoles out;
    out.outline = Subdivided(cleaned.outline, step);
    for (const auto& h : cleaned.holes) out.holes.push_back(Subdivided(h, step));
    return out;
}

// Why a description cannot even be expanded: counts and sizes the geometry
// work is not built for (the physics' own bounds), a negative hole radius.
std::string DescriptionProblem(const ShapeDesc& d) {
    auto usable = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; };
    auto usablePoint = [&](Vec2 p) { return usable(p.x) && usable(p.y); };
    if (!usablePoint(d.size) || !usable(d.cornerRadius) || !usable(d.radius) || !usablePoint(d.center))
        return fmt::format("size, cornerRadius, radius or center is not finite or beyond {} m", kMaxCoordinate);
    if (!usable(d.holeRadius) || d.holeRadius < 0)
        return fmt::format("holeRadius {} is negative, not finite or beyond {} m", d.holeRadius, kMaxCoordinate);
    if (d.holes.size() + d.holePaths.size() > static_cast<size_t>(kMaxHoles))
        return fmt::format("{} holes, at most {}", d.holes.size() + d.holePaths.size(), kMaxHoles);
    size_t total = d.outline.size();
    for (const auto& h : d.holePaths) total += h.size();
    if (d.outline.size() > static_cast<size_t>(kMaxPathPoints)) return fmt::format("an outline of {} points, at most {}", d.outline.size(), kMaxPathPoints);
    for (const auto& h : d.holePaths)
        if (h.size() > static_cast<size_t>(kMaxPathPoints)) return fmt::format("a hole of {} points, at most {}", h.size(), kMaxPathPoints);
    if (total > static_cast<size_t>(kMaxShapePoints)) return fmt::format("{} points in all, at most {}", total, kMaxShapePoints);
    auto pathOk = [&](const Path2D& p) { return std::all_of(p.begin(), p.end(), usablePoint); };
    if (!pathOk(d.outline) || !std::all_of(d.holes.begin(), d.holes.end(), usablePoint) ||
        !std::all_of(d.holePaths.begin(), d.holePaths.end(), pathOk))
        return fmt::format("a point is not finite or beyond {} m", kMaxCoordinate);
    return {};
}

struct Band {
    float centre, half, peak;
};

// Convex polygon clipped to the half-plane s(p) * sign >= limit * sign.
void ClipHalf(std::vector<Vec2>& poly, Vec2 dir, float limit, float sign) {
    std::vector<Vec2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        float da = (Vec2::Dot(a, dir) - limit) * sign, db = (Vec2::Dot(b, dir) - limit) * sign;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
    }
    poly.swap(out);
}

// Diagonal reflection streaks rising to the right, near the top-left.
void BuildGloss(ShapeMesh& m) {
    const Vec2 dir = Vec2{1, -1} * (1.0f / std::sqrt(2.0f));
    float lo = 1e30f, hi = -1e30f;
    for (Vec2 p : m.shape.outline) {
        float s = Vec2::Dot(p, dir);
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    const float range = hi - lo;
    if (range <= 0) return;
    const std::array<Band, 2> bands{Band{lo + 0.30f * range, 0.09f * range, 0.20f},
                                    Band{lo + 0.43f * range, 0.025f * range, 0.16f}};
    std::vector<Vec2> poly;
    for (const Band& band : bands)
        for (int side = 0; side < 2; ++side) {
            // Each half of a band has an alpha that is a plane, exact in its triangles.
            float from = side == 0 ? band.centre - band.half : band.centre;
            float to = side == 0 ? band.centre : band.centre + band.half;
            for (size_t t = 0; t + 2 < m.fillIndices.size(); t += 3) {
                poly = {m.fillPoints[m.fillIndices[t]], m.fillPoints[m.fillIndices[t + 1]],
                        m.fillPoints[m.fillIndices[t + 2]]};
                ClipHalf(poly, dir, from, 1.0f);
                if (poly.size() >= 3) ClipHalf(poly, dir, to, -1.0f);
                if (poly.size() < 3) continue;
                uint32_t base = static_cast<uint32_t>(m.glossPoints.size());
                for (Vec2 p : poly) {
                    float d = std::fabs(Vec2::Dot(p, dir) - band.centre) / band.half;
                    m.glossPoints.push_back(p);
                    m.glossAlpha.push_back(band.peak * Clamp01(1.0f - d));
                }
                for (uint32_t k = 1; k + 1 < poly.size(); ++k)
                    m.glossIndices.insert(m.glossIndices.end(), {base, base + k, base + k + 1});
            }
        }
}

// A small white picture of the glass, for places that show sprites as
// images: the glass itself, drawn by the software renderer when first looked
// at (the world draws the glass as geometry and never needs it).
std::shared_ptr<Sprite> BuildSprite(std::shared_ptr<const ShapeMesh> mesh, std::string name) {
    constexpr int kLongSide = 72, kPad = 3;
    const Rect b = mesh->bounds;
    const float ppu = kLongSide / std::max(b.width, b.height);
    const int w = std::max(4, static_cast<int>(std::ceil(b.width * ppu)) + 2 * kPad);
    const int h = std::max(4, static_cast<int>(std::ceil(b.height * ppu)) + 2 * kPad);
    auto paint = [mesh, b, ppu, w, h] {
        Image img(w, h);
        if (auto device = CreateOffscreenDevice(w, h)) {
            device->BeginFrame(Color::Black());
            device->SetBlendMode(BlendMode::Opaque);
            device->FillRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, Color::Clear());
            device->SetBlendMode(BlendMode::Blend);
            const Affine2 xf = Affine2::Translate({kPad - b.x * ppu, kPad + b.yMax() * ppu}) * Affine2::Scale({ppu, -ppu});
            DrawGlass(*device, *mesh, xf, Color(1, 1, 1, 0.8f));
            device->Present();
            img = device->ReadPixels();
            // Drawn over clear black, the colours came out weighted by their
            // alpha; sprites keep straight alpha.
            for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
                const int a = img.rgba[i + 3];
                for (int c = 0; c < 3 && a > 0; ++c)
                    img.rgba[i + c] = static_cast<uint8_t>(std::min(255, (img.rgba[i + c] * 255 + a / 2) / a));
            }
        }
        return img;
    };
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s->texture = std::make_shared<Texture2D>(w, h, std::move(paint));
    s->pivot = {(kPad + (0 - b.x) * ppu) / w, (kPad + (0 - b.y) * ppu) / h};
    s->pixelsPerUnit = ppu;
    s->shape = std::move(mesh);
    return s;
}

size_t HashOf(const ShapeDesc& d) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        if (v == 0) v = 0;  // -0 and 0 compare equal, so they hash alike
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    auto path = [&](const std::vector<Vec2>& p) {
        h = (h ^ p.size()) * 1099511628211ull;
        for (Vec2 v : p) mix(v.x), mix(v.y);
    };
    path(d.outline);
    mix(d.size.x), mix(d.size.y), mix(d.cornerRadius), mix(d.radius), mix(d.center.x), mix(d.center.y);
    path(d.holes);
    mix(d.holeRadius);
    for (const auto& p : d.holePaths) path(p);
    return static_cast<size_t>(h);
}

struct DescHash {
    size_t operator()(const ShapeDesc& d) const { return HashOf(d); }
};
struct DescEqual {
    bool operator()(const ShapeDesc& a, const ShapeDesc& b) const {
        return a.outline == b.outline && a.size == b.size && a.cornerRadius == b.cornerRadius && a.radius == b.radius &&
               a.center == b.center && a.holes == b.holes && a.holeRadius == b.holeRadius && a.holePaths == b.holePaths;
    }
};

// Finished shape sprites by description, for the whole process: a scene
// loaded again (a retry, the next visit) finds its glass ready
// instead of cleaning and triangulating every shape anew. The engine draws
// on one thread only, so no lock guards it. Entries nobody holds leave, the
// least recently asked for first, once there are more than kKeep; held ones
// stay, so equal descriptions keep sharing one sprite.
class ShapeSpriteCache {
public:
    // Several scenes' worth of distinct shapes (a busy one has about 36);
    // each entry is a mesh and a small picture, some tens of kilobytes.
    static constexpr size_t kKeep = 256;

    static ShapeSpriteCache& Get() {
        static ShapeSpriteCache cache;
        return cache;
    }

    SpriteRef Find(const ShapeDesc& desc) {
        auto it = index_.find(desc);
        if (it == index_.end()) return nullptr;
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->sprite;
    }

    void Put(const ShapeDesc& desc, SpriteRef sprite) {
        lru_.push_front({desc, std::move(sprite)});
        index_[desc] = lru_.begin();
        for (auto it = lru_.end(); lru_.size() > kKeep && it != lru_.begin();) {
            --it;
            if (it->sprite.use_count() > 1) continue;
            index_.erase(it->desc);
            it = lru_.erase(it);
        }
    }

    void Clear() {
        index_.clear();
        lru_.clear();
    }

private:
    struct Entry {
        ShapeDesc desc;
        SpriteRef sprite;
    };
    std::list<Entry> lru_;
    std::unordered_map<ShapeDesc, std::list<Entry>::iterator, DescHash, DescEqual> index_;
};

}  // namespace

SpriteRef MakeShapeSprite(const ShapeDesc& desc, std::string* problem) {
    ShapeSpriteCache& cache = ShapeSpriteCache::Get();
    if (SpriteRef kept = cache.Find(desc)) return kept;

    if (std::string why = DescriptionProblem(desc); !why.empty()) {
        why = "the shape's " + why;
        if (problem) *problem = why;
        else Log::Error("render: {}", why);
        return nullptr;
    }
    const PolygonWithHoles paths = desc.Paths();
    auto mesh = std::make_shared<ShapeMesh>();
    mesh->desc = desc;
    mesh->shape = CleanShape(paths);
    if (mesh->shape.outline.empty()) {
        std::string why = fmt::format("the shape has no usable outline ({})", FindShapeProblem(paths));
        if (problem) *problem = why;
        else Log::Error("render: {}", why);
        return nullptr;
    }
    if (std::string fault = FindShapeProblem(paths); !fault.empty())
        Log::Warn("render: a shape sprite was cleaned up: {}", fault);

    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 p : mesh->shape.outline) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    mesh->bounds = {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};

    // Long edges are cut into short steps before triangulating, and the glass
    // painter's edge strips follow the same points: the software rasteriser
    // walks every pixel of a triangle's bounding box (long slanted strips
    // cost dearly), and fill and strips must meet on one line, since
    // vertices snap to half pixels. (Cutting the finished triangles instead
    // opened cracks.)
    mesh->shape = SubdividedShape(mesh->shape);
    Triangulation tri = TriangulateCleanShape(mesh->shape);
    mesh->fillPoints = std::move(tri.points);
    mesh->fillIndices.assign(tri.indices.begin(), tri.indices.end());
    mesh->fillLight.reserve(mesh->fillPoints.size());
    for (Vec2 p : mesh->fillPoints) mesh->fillLight.push_back(LightAt(p, mesh->bounds));
    BuildGloss(*mesh);

    const std::string key = WriteRecord(desc).dump();
    auto sprite = BuildSprite(std::move(mesh), fmt::format("shape:{:016x}", std::hash<std::string>{}(key)));
    cache.Put(desc, sprite);
    return sprite;
}

void ForgetKeptShapeSprites() { ShapeSpriteCache::Get().Clear(); }

SpriteRef MakeShapeSprite(const PolygonWithHoles& paths) {
    ShapeDesc d;
    d.outline = paths.outline;
    d.holePaths = paths.holes;
    d.holeRadius = 0;
    return MakeShapeSprite(d);
}

}  // namespace ke
