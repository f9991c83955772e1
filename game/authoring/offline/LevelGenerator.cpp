/*
 * Builds level files from a seed and can have each candidate played before accepting it.
 * GenerateLevel turns kind and number into a recipe, seeds one Rng from kind, number and variant,
 * and hands both to BuildLayers, which draws shapes and positions at random and keeps those that
 * fit. LevelJson then writes the finished layers as scene text. The same Rng passes by reference
 * through the whole build, so adding, dropping or reordering a draw changes what comes after it.
 * WriteGeneratedLevel walks through the variants, writes each candidate to disk and, when asked to
 * verify, takes the first that the automatic player wins under the shipped conditions.
 */
#include "game/authoring/offline/LevelGenerator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/physics/Geometry2D.h"
#include "engine/resources/Resources.h"
#include "game/authoring/offline/AutoPlayer.h"

// The shipped files depend on every number drawn here, so the generator keeps
// its own random source (fixed across library versions and engines) and its
// placement arithmetic in double precision; a change to either moves panels
// and changes the files. Outlines and the inside test are the engine's own
// geometry, which gives the same files.
namespace {

using Json = nlohmann::ordered_json;

struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, double s) { return {a.x * s, a.y * s}; }
double Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
double Len(V2 a) { return std::sqrt(Dot(a, a)); }
constexpr double kPi = 3.14159265358979323846;

// Board area in the level's own space (its root sits at y -1.6): panels stay
// clear of the temporary row above and of the screen's edges.
constexpr double kMinX = -4.85, kMaxX = 4.85, kMinY = -5.3, kMaxY = 4.9;
constexpr double kHoleRadius = 0.34;
constexpr double kHoleEdge = 0.58;    // a hole's centre keeps this far from the outline
constexpr double kHoleSpacing = 1.05; // between hole centres of one panel
constexpr double kPanelGap = 0.16;    // between panels of one layer

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t Next() {
        // The state moves by a fixed step and wraps around as unsigned arithmetic does; the mixing
        // below touches a copy, so a seed of zero is as good as another.
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits of one draw, divided by 2^53, give a fraction from 0 up to but not including
    // 1, exactly as fine as a double can hold.
    double Uniform(double a, double b) { return a + (b - a) * static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Both ends are included: Int(2, 3) takes the draw modulo 2 and gives 2 or 3. b must not lie
    // below a, since b equal to a - 1 would divide by zero.
    int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<uint64_t>(b - a + 1)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    // The list must not be empty (see Int). An entry listed twice is drawn twice as often, which
    // the recipes and rotation lists use as weights. The result refers into v, so a caller passing
    // a temporary list has to copy the value within the same statement, as TryPanel does.
    template <class T>
    const T& Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Int(0, static_cast<int>(v.size()) - 1))]; }

private:
    uint64_t s_;
};

enum class Shape { Bar, Rect, RoundSquare, Circle, LShape, TShape, Triangle };
const char* ShapeName(Shape s) {
    switch (s) {
        case Shape::Bar: return "Bar";
        case Shape::Rect: return "Rect";
        case Shape::RoundSquare: return "RoundSquare";
        case Shape::Circle: return "Circle";
        case Shape::LShape: return "L";
        case Shape::TShape: return "T";
        case Shape::Triangle: return "Triangle";
    }
    return "Panel";
}

// One panel in its own space, before it is placed.
struct PanelShape {
    Shape kind = Shape::Bar;
    V2 size{3, 1};         // rect-like shapes
    double corner = 0.4;   // rect-like shapes
    double radius = 1;     // circles
    std::vector<V2> outline;       // polygons (L, T, triangle), counter-clockwise
    std::vector<V2> holeCandidates;  // best first
};

// pos and rot place the shape, and world is the outline computed from them once in TryPanel. Code
// that moves or turns a panel afterwards has to recompute world, or the overlap test works on the
// old place.
struct Panel {
    PanelShape shape;
    V2 pos;
    double rot = 0;  // degrees
    // Holds the first entries of shape.holeCandidates in the same order. BuildLayers relies on
    // that when it adds a hole by taking the candidate at index holes.size().
    std::vector<V2> holes;  // local
    std::vector<V2> world;  // outline in level space, for the overlap test
    bool first = false;     // holds the level's first two screws
};

struct Style {
    enum Kind { Glass, Wood, Festive } kind = Glass;
};

// ---- shapes ----

std::vector<V2> FromPath(const ke::Path2D& path) {
    std::vector<V2> out;
    out.reserve(path.size());
    for (ke::Vec2 v : path) out.push_back({v.x, v.y});
    return out;
}

std::vector<V2> RoundedRectPath(V2 size, double r) {
    return FromPath(ke::MakeRoundedRectanglePath({0, 0}, {static_cast<float>(size.x), static_cast<float>(size.y)}, static_cast<float>(r), 6));
}

std::vector<V2> CirclePath(double r) { return FromPath(ke::MakeCirclePath({0, 0}, static_cast<float>(r), 28)); }

// The outline in the panel's own space. Shapes described by size or radius have it computed on
// each call; the polygon shapes return the stored points.
std::vector<V2> Outline(const PanelShape& s) {
    switch (s.kind) {
        case Shape::Circle: return CirclePath(s.radius);
        case Shape::LShape:
        case Shape::TShape:
        case Shape::Triangle: return s.outline;
        default: return RoundedRectPath(s.size, s.corner);
    }
}

double SegDist(V2 p, V2 a, V2 b) {
    V2 ab = b - a;
    // t is where p projects onto the segment, held to its ends: for p (6, 0) and a segment from
    // (0, 0) to (4, 0), 24 / 16 is cut to 1 and the distance is 2. The small floor keeps a segment
    // of no length from dividing by zero; it then counts as the point a.
    double t = std::clamp(Dot(p - a, ab) / std::max(1e-12, Dot(ab, ab)), 0.0, 1.0);
    return Len(p - (a + ab * t));
}

bool Inside(const std::vector<V2>& poly, V2 p) {
    ke::Path2D path;
    for (V2 v : poly) path.push_back({static_cast<float>(v.x), static_cast<float>(v.y)});
    return ke::PointInPath(path, {static_cast<float>(p.x), static_cast<float>(p.y)});
}

// The distance has no sign, so a point outside gets a positive value as well; callers pair this
// with Inside. The modulo joins the last point to the first, and an empty outline gives 1e9.
double EdgeDist(const std::vector<V2>& poly, V2 p) {
    double d = 1e9;
    for (size_t i = 0; i < poly.size(); ++i) d = std::min(d, SegDist(p, poly[i], poly[(i + 1) % poly.size()]));
    return d;
}

// Two outlines closer than gap (or overlapping).
bool Near(const std::vector<V2>& a, const std::vector<V2>& b, double gap) {
    // The two containment loops catch an outline lying wholly within the other, where no edges
    // cross or come near each other.
    for (const V2& p : a)
        if (Inside(b, p)) return true;
    for (const V2& p : b)
        if (Inside(a, p)) return true;
    for (size_t i = 0; i < a.size(); ++i) {
        V2 p = a[i], q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            V2 r = b[j], s = b[(j + 1) % b.size()];
            // Two segments that don't cross are closest at an end of one of them, so four
            // end-to-segment distances are enough here.
            if (SegDist(p, r, s) < gap || SegDist(q, r, s) < gap || SegDist(r, p, q) < gap || SegDist(s, p, q) < gap)
                return true;
            // proper crossing
            auto cross = [](V2 o, V2 u, V2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
            // The segments cross when r and s lie on opposite sides of pq, and p and q on opposite
            // sides of rs. For (0,0)-(2,0) against (1,-1)-(1,1) the values are -2, 2, 2, -2: a
            // crossing, though each end is a full 1 away from the other segment.
            double d1 = cross(p, q, r), d2 = cross(p, q, s), d3 = cross(r, s, p), d4 = cross(r, s, q);
            if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0))) return true;
        }
    }
    return false;
}

// Candidate holes of a rect-like shape: the ends first, then the middle.
std::vector<V2> RectHoles(V2 size) {
    // Half the side less the edge margin and 0.05 to spare: a 4.0 by 2.2 shape gives ix 1.37 and
    // iy 0.47. The floor at zero keeps a thin shape's holes from swapping sides.
    double ix = std::max(0.0, size.x * 0.5 - kHoleEdge - 0.05), iy = std::max(0.0, size.y * 0.5 - kHoleEdge - 0.05);
    std::vector<V2> out;
    // Two rows would stand less than 0.9 apart here, under kHoleSpacing, so a single row is
    // offered.
    if (iy < 0.45) {
        // A bar: along its length.
        out = {{-ix, 0}, {ix, 0}};
        // At a length of 3.4 the end holes sit 1.07 from the middle, just over kHoleSpacing, so a
        // shorter shape has no room for a third.
        if (size.x > 3.4) out.push_back({0, 0});
        return out;
    }
    if (ix < 0.45) return {{0, iy}, {0, -iy}};
    // Opposite corners come first, so a panel that takes two holes is held across its diagonal.
    out = {{-ix, iy}, {ix, -iy}, {ix, iy}, {-ix, -iy}};
    if (size.x > 3.6) out.push_back({0, 0});
    return out;
}

// Draws the dimensions for one kind and proposes holes, best first, which the filter at the end
// thins out. The list can come back empty, and TryPanel then draws another shape.
PanelShape MakeShape(Shape kind, Rng& rng, double scale) {
    PanelShape s;
    s.kind = kind;
    switch (kind) {
        case Shape::Bar:
            s.size = {rng.Uniform(2.6, 5.2) * scale, rng.Uniform(0.95, 1.15)};
            s.corner = s.size.y * 0.5;
            s.holeCandidates = RectHoles(s.size);
            break;
        case Shape::Rect:
            s.size = {rng.Uniform(2.6, 4.4) * scale, rng.Uniform(1.7, 2.6) * scale};
            s.corner = 0.28;
            s.holeCandidates = RectHoles(s.size);
            break;
        case Shape::RoundSquare: {
            double e = rng.Uniform(1.9, 2.9) * scale;
            s.size = {e, e};
            s.corner = e * 0.3;
            // The filter below decides how many survive: an edge of 2.4 gives i = 0.5, so
            // neighbours are 1.0 apart and only the diagonal pair stays; an edge of 2.5 gives 1.1
            // and keeps all four.
            double i = e * 0.5 - kHoleEdge - 0.12;
            s.holeCandidates = {{-i, i}, {i, -i}, {i, i}, {-i, -i}};
            break;
        }
        case Shape::Circle:
            // The square root makes the radius follow the scale more gently than the sides of the
            // other shapes do.
            s.radius = rng.Uniform(0.95, 1.6) * std::sqrt(scale);
            if (s.radius > 1.45) {
                // Three holes at 120 degrees, the first at the top. Even at radius 1.45, i is 0.82
                // and the holes are about 1.42 apart.
                double i = s.radius - kHoleEdge - 0.05;
                s.holeCandidates = {{0, i}, {i * std::cos(-kPi / 6), i * std::sin(-kPi / 6)},
                                    {-i * std::cos(-kPi / 6), i * std::sin(-kPi / 6)}};
            } else {
                s.holeCandidates = {{0, 0}};
            }
            break;
        case Shape::LShape: {
            double w = rng.Uniform(2.6, 3.6) * scale, h = rng.Uniform(2.4, 3.4) * scale, t = 1.15;
            double x0 = -w / 2, y0 = -h / 2;
            s.outline = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + t}, {x0 + t, y0 + t}, {x0 + t, y0 + h}, {x0, y0 + h}};
            double c = t / 2;
            s.holeCandidates = {{x0 + c, y0 + h - kHoleEdge}, {x0 + w - kHoleEdge, y0 + c}, {x0 + c, y0 + c}};
            break;
        }
        case Shape::TShape: {
            double w = rng.Uniform(3.0, 4.2) * scale, h = rng.Uniform(2.4, 3.2) * scale, t = 1.15;
            double y0 = -h / 2;
            s.outline = {{-t / 2, y0}, {t / 2, y0}, {t / 2, y0 + h - t}, {w / 2, y0 + h - t}, {w / 2, y0 + h},
                         {-w / 2, y0 + h}, {-w / 2, y0 + h - t}, {-t / 2, y0 + h - t}};
            double yc = y0 + h - t / 2;
            s.holeCandidates = {{-w / 2 + kHoleEdge, yc}, {w / 2 - kHoleEdge, yc}, {0, y0 + kHoleEdge}, {0, yc}};
            break;
        }
        case Shape::Triangle: {
            double e = rng.Uniform(2.8, 3.8) * scale;
            double r = e / std::sqrt(3.0);
            for (int k = 0; k < 3; ++k) {
                double a = (90.0 + 120.0 * k) * kPi / 180.0;
                s.outline.push_back(V2{std::cos(a), std::sin(a)} * r);
            }
            // Holes towards the corners, where the inscribed room allows.
            double in = r * 0.5;  // inradius
            // A point at distance d from the centre towards a corner lies (r - d) / 2 from the two
            // sides meeting there, hence the factor 2. With r = 2, d is 0.68 and the side distance
            // 0.66. Small triangles reach zero, where the three points fall together on the centre
            // and the filter keeps one.
            double d = std::max(0.0, (r - (kHoleEdge + 0.08) * 2.0));
            // Takes over once r passes 2.64 and keeps the holes from moving further out than half
            // the way to the corner.
            d = std::min(d, r - in);
            for (int k = 0; k < 3; ++k) {
                double a = (90.0 + 120.0 * k) * kPi / 180.0;
                s.holeCandidates.push_back(V2{std::cos(a), std::sin(a)} * d);
            }
            s.holeCandidates.push_back({0, 0});
            break;
        }
    }
    // Keep only holes that sit well inside and apart.
    std::vector<V2> outline = Outline(s), ok;
    // Earlier candidates win, so the order above matters. For a 4.0 by 2.2 Rect the first diagonal
    // pair stays, the other two corners fall out at 0.94 from a kept hole, and the middle, about
    // 1.45 from both, stays: three holes.
    for (V2 h : s.holeCandidates) {
        if (!Inside(outline, h) || EdgeDist(outline, h) < kHoleEdge) continue;
        bool apart = true;
        for (V2 o : ok) apart = apart && Len(o - h) >= kHoleSpacing;
        if (apart) ok.push_back(h);
    }
    s.holeCandidates = ok;
    return s;
}

// Turns counter-clockwise about the panel's origin first, then shifts: (1, 0) turned by 90 degrees
// and moved by (2, 3) lands on (2, 4).
std::vector<V2> Placed(const std::vector<V2>& local, V2 pos, double rotDeg) {
    double a = rotDeg * kPi / 180.0, c = std::cos(a), s = std::sin(a);
    std::vector<V2> out;
    out.reserve(local.size());
    for (V2 p : local) out.push_back(V2{p.x * c - p.y * s, p.x * s + p.y * c} + pos);
    return out;
}

// How many holes a shape can take, and at least: a panel held by one screw
// only where that screw sits at its middle (it would swing otherwise).
int MinHoles(const PanelShape& s) {
    // TryPanel uses the result as the lower bound of its clamp, so it must not exceed the number
    // of candidates. A disc with its one central hole gives 1, a square with four candidates gives
    // 2.
    if (s.holeCandidates.size() == 1 && Len(s.holeCandidates[0]) < 1e-6) return 1;
    return std::min<int>(2, static_cast<int>(s.holeCandidates.size()));
}

// ---- levels ----

struct LevelRecipe {
    int layers = 1;
    // A target, not a promise: BuildLayers may fall short when layers are crowded, and shifts the
    // count to reach a multiple of three.
    int screws = 6;
    std::vector<Shape> shapes;
    double scaleMin = 0.9, scaleMax = 1.1;
    Style style;
    bool timer = false;
};

using Layer = std::vector<Panel>;

// Within the board, apart from the layer's other panels and clear of the
// points that must stay open.
bool Fits(const Layer& layer, const std::vector<V2>& world, const std::vector<V2>& open) {
    // How far a new panel's outline must stay from each open point, on top of not covering it.
    constexpr double kCovered = 0.525 + 0.1;
    // Testing the outline's points is enough, since the board is a rectangle: if they are all
    // inside, so are the edges between them.
    for (V2 p : world)
        if (p.x < kMinX || p.x > kMaxX || p.y < kMinY || p.y > kMaxY) return false;
    for (V2 o : open)
        if (Inside(world, o) || EdgeDist(world, o) < kCovered) return false;
    for (const Panel& o : layer)
        if (Near(o.world, world, kPanelGap)) return false;
    return true;
}

// Trial and error: up to 40 shapes with up to 30 positions each, and nullopt when none fits. The
// panel is not added to the layer; the caller does that. Panels are compared within their own
// layer, so panels of different layers may overlap.
std::optional<Panel> TryPanel(const Layer& layer, const LevelRecipe& plan, Rng& rng, int wantHoles, const std::vector<V2>& open = {}) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        Shape kind = rng.Pick(plan.shapes);
        PanelShape s = MakeShape(kind, rng, rng.Uniform(plan.scaleMin, plan.scaleMax));
        if (s.holeCandidates.empty()) continue;
        double rot = 0;
        // Repeated angles are weights: a Rect stands upright in two of five draws. A Circle needs
        // no angle and spends no draw on one.
        if (kind == Shape::Bar) rot = rng.Pick(std::vector<double>{0, 0, 90, 30, -30, 45, -45, 60, -60});
        else if (kind == Shape::Rect) rot = rng.Pick(std::vector<double>{0, 0, 90, 15, -15});
        else if (kind == Shape::LShape || kind == Shape::TShape) rot = rng.Pick(std::vector<double>{0, 90, 180, 270});
        else if (kind == Shape::Triangle) rot = rng.Pick(std::vector<double>{0, 180, 0, 180, 90, -90});
        else if (kind == Shape::RoundSquare) rot = rng.Pick(std::vector<double>{0, 0, 45});
        std::vector<V2> local = Outline(s);
        for (int tries = 0; tries < 30; ++tries) {
            V2 pos{rng.Uniform(kMinX, kMaxX), rng.Uniform(kMinY, kMaxY)};
            std::vector<V2> world = Placed(local, pos, rot);
            if (!Fits(layer, world, open)) continue;
            Panel p;
            p.shape = s;
            p.pos = pos;
            p.rot = rot;
            p.world = std::move(world);
            // Asking for three holes on a shape with two candidates gives two; asking for one on a
            // square with four gives two, so a panel can carry more screws than were asked for.
            int n = std::clamp(wantHoles, MinHoles(s), static_cast<int>(s.holeCandidates.size()));
            // A try that ends here has already spent its two position draws, so leaving the loop
            // sooner would shift the numbers drawn after it.
            if (wantHoles >= 2 && n < 2) continue;
            p.holes.assign(s.holeCandidates.begin(), s.holeCandidates.begin() + n);
            return p;
        }
    }
    return std::nullopt;
}

V2 HoleWorld(const Panel& p, size_t h) { return Placed({p.holes[h]}, p.pos, p.rot)[0]; }

// Index 0 is the bottom layer. The steps depend on their order: the first panel fixes the open
// points, the layers are filled around them, the total is brought to a multiple of three, and
// empty layers and panel order are settled last. An empty result means the first panel found no
// place.
std::vector<Layer> BuildLayers(const LevelRecipe& plan, Rng& rng) {
    std::vector<Layer> layers(static_cast<size_t>(plan.layers));
    // Screws spread over the layers, the top ones a little fuller.
    // The level's first two screws fill its last toolbox, and the first one
    // carries the first obstacle (a shutter, once they are on). A shutter
    // toggles only while nothing lies over it, so those two lie open from the
    // start: else the last box could wait on a shutter that no move is left
    // to open. They are the first two holes of the bottom layer's first panel.
    std::vector<V2> open;
    int total = 0;
    for (int tries = 0; tries < 20 && open.empty(); ++tries) {
        std::optional<Panel> p = TryPanel(layers[0], plan, rng, 2);
        if (!p || p->holes.size() < 2) continue;
        p->first = true;
        // Taken before the panel is moved into the layer below, as p must not be read after that.
        open = {HoleWorld(*p, 0), HoleWorld(*p, 1)};
        total += static_cast<int>(p->holes.size());
        layers[0].push_back(std::move(*p));
    }
    if (open.empty()) return {};
    // Every third layer from the top is fuller: ropes tie screws of one layer
    // with five others between them, so they need layers of seven or more.
    std::vector<double> cumulative(static_cast<size_t>(plan.layers) + 1, 0.0);
    for (int i = 0; i < plan.layers; ++i) {
        // Counted from the top: with seven layers, 6, 3 and 0 are the fuller ones. Boards of one
        // or two layers are spread evenly.
        bool full = plan.layers >= 3 && (plan.layers - 1 - i) % 3 == 0;
        cumulative[static_cast<size_t>(i) + 1] = cumulative[static_cast<size_t>(i)] + (full ? 1.7 : 1.0);
    }
    // Screws due below layer i, rounded on the running sum, so that the differences add up to
    // plan.screws exactly. For 15 screws on three layers the weights 1, 1, 1.7 give 0, 4, 8, 15,
    // thus 4, 4 and 7 per layer.
    auto share = [&](int i) {
        return static_cast<int>(std::lround(plan.screws * cumulative[static_cast<size_t>(i)] / cumulative.back()));
    };
    for (int i = 0; i < plan.layers; ++i) {
        int want = share(i + 1) - share(i);
        Layer& layer = layers[static_cast<size_t>(i)];
        // The bottom layer already holds the first panel, so its holes count towards the share.
        int have = i == 0 ? total : 0;
        int failures = 0;
        const std::vector<V2> none;
        while (have < want && failures < 25) {
            // Two or three holes a panel, or what is still missing if that is less. The number is
            // drawn even when one screw is left.
            int holes = std::min(want - have, rng.Int(2, 3));
            // The open points bind the layers above. The bottom layer needs no such test: its
            // panels keep kPanelGap from the first one anyway.
            std::optional<Panel> p = TryPanel(layer, plan, rng, holes, i == 0 ? none : open);
            if (!p) {
                ++failures;
                continue;
            }
            have += static_cast<int>(p->holes.size());
            layer.push_back(std::move(*p));
        }
        // For the bottom layer, total already includes the first panel's holes: with 2 counted and
        // have at 4, it adds 2 and not 4.
        total += i == 0 ? have - total : have;
    }
    // A multiple of three: take a hole from panels that can spare one, or
    // give one to panels with room, or add a small disc.
    auto adjust = [&]() {
        // Goes from the top down and stops as soon as the total divides by three: 17 becomes 15 if
        // two holes can be spared. Dropping the last hole keeps the list a run of first
        // candidates, and the first panel keeps the two holes the open points were taken from.
        for (int i = plan.layers - 1; i >= 0 && total % 3 != 0; --i)
            for (Panel& p : layers[static_cast<size_t>(i)])
                if (total % 3 != 0 && static_cast<int>(p.holes.size()) > MinHoles(p.shape) && p.holes.size() > (p.first ? 2u : 1u)) {
                    p.holes.pop_back();
                    --total;
                }
        // Runs if taking away was not enough. With one hole to spare, 17 drops to 16 and two added
        // holes make 18. The outline stays as it is, so no overlap test is needed.
        for (int i = 0; i < plan.layers && total % 3 != 0; ++i)
            for (Panel& p : layers[static_cast<size_t>(i)])
                if (total % 3 != 0 && p.holes.size() < p.shape.holeCandidates.size()) {
                    p.holes.push_back(p.shape.holeCandidates[p.holes.size()]);
                    ++total;
                }
    };
    adjust();
    while (total % 3 != 0 || total < 3) {
        LevelRecipe disc = plan;
        disc.shapes = {Shape::Circle};
        // At this scale the radius is at most 1.6 * sqrt(0.7), about 1.34, which is below the
        // three-hole size, so each disc brings exactly one screw. If no layer has room the loop
        // gives up, and GenerateLevel turns down a total that doesn't divide by three.
        disc.scaleMin = disc.scaleMax = 0.7;
        bool added = false;
        for (int i = plan.layers - 1; i >= 0 && !added; --i) {
            std::optional<Panel> p = TryPanel(layers[static_cast<size_t>(i)], disc, rng, 1, i == 0 ? std::vector<V2>{} : open);
            if (p && p->holes.size() == 1) {
                layers[static_cast<size_t>(i)].push_back(std::move(*p));
                ++total;
                added = true;
            }
        }
        if (!added) break;
    }
    // Drop layers that came out empty.
    layers.erase(std::remove_if(layers.begin(), layers.end(), [](const Layer& l) { return l.empty(); }), layers.end());
    // Panels of a layer from the top of the board down: the low ones take
    // the first toolboxes, so they fall away before the ones above them.
    for (Layer& l : layers) std::stable_sort(l.begin(), l.end(), [](const Panel& a, const Panel& b) { return a.pos.y > b.pos.y; });
    // The first panel of the bottom layer goes back to the front.
    if (!layers.empty())
        for (size_t k = 0; k < layers[0].size(); ++k)
            if (layers[0][k].first)
                std::rotate(layers[0].begin(), layers[0].begin() + static_cast<long>(k), layers[0].begin() + static_cast<long>(k) + 1);
    return layers;
}

// ---- JSON ----

Json Num(double v) { return std::round(v * 1000.0) / 1000.0; }
// Num keeps three decimals, so 1.23456 is written as 1.235. The fit tests ran on the unrounded
// values; a shift of at most 0.0005 per coordinate is tiny beside kPanelGap.
Json Vec(V2 v) { return Json::array({Num(v.x), Num(v.y)}); }

Json SpriteShape(const Panel& p) {
    Json holes = Json::array();
    for (V2 h : p.holes) holes.push_back(Vec(h));
    Json s = Json::object();
    switch (p.shape.kind) {
        case Shape::Circle: s["radius"] = Num(p.shape.radius); break;
        case Shape::LShape:
        case Shape::TShape:
        case Shape::Triangle: {
            Json o = Json::array();
            for (V2 v : p.shape.outline) o.push_back(Vec(v));
            s["outline"] = o;
            break;
        }
        default:
            s["size"] = Vec(p.shape.size);
            s["cornerRadius"] = Num(p.shape.corner);
            break;
    }
    s["holes"] = holes;
    s["holeRadius"] = kHoleRadius;
    return s;
}

// A polygon's points don't go into the returned shape but into fields, as the single entry of
// "paths". The caller therefore has to pass the collider's own field object.
Json ColliderShape(const Panel& p, Json& fields) {
    Json s = Json::object();
    switch (p.shape.kind) {
        case Shape::Circle:
            s["kind"] = "circle";
            s["size"] = Vec({p.shape.radius * 2, p.shape.radius * 2});
            break;
        case Shape::LShape:
        case Shape::TShape:
        case Shape::Triangle: {
            s["kind"] = "polygon";
            Json o = Json::array();
            for (V2 v : p.shape.outline) o.push_back(Vec(v));
            fields["paths"] = Json::array({o});
            break;
        }
        default:
            s["kind"] = "roundedRect";
            s["size"] = Vec(p.shape.size);
            s["cornerRadius"] = Num(p.shape.corner);
            break;
    }
    // The same string as the name PanelJson gives its hole children; change the two together.
    s["holesFrom"] = "Slot";
    s["holeRadius"] = kHoleRadius;
    return s;
}

// Wood tones and festive colours for the panels that keep their own look.
const std::array<const char*, 5> kWood = {"#B9834C", "#A8703D", "#C89A62", "#9A6535", "#B37A45"};
const std::array<const char*, 4> kFestive = {"#D8283A", "#1E9E52", "#E8B730", "#F2F2F2"};
const std::array<const char*, 5> kHighLayers = {"#5FC8FF", "#FF8FC8", "#FFE066", "#8EE07A", "#B9A0FF"};

// index counts panels over the whole level, while layer counts layers from the bottom. The ordered
// JSON type writes keys in the order they are set here, so moving a statement changes the file's
// text.
Json PanelJson(const Panel& p, int index, int layer, const Style& style) {
    Json shape = SpriteShape(p);
    Json bodyFields = {{"sprite", {{"shape", shape}}}, {"sortingOrder", 1000}};
    Json controller = Json::object();
    // Wood goes by panel, so neighbours differ (panel 7 takes entry 2 of five); the festive
    // colours go by layer, so a layer has one colour. Both come before the test for high layers
    // and so apply at any height.
    if (style.kind == Style::Wood) {
        bodyFields["color"] = kWood[static_cast<size_t>(index) % kWood.size()];
        bodyFields["material"] = "Wood";
        controller["_Texture_Override"] = true;
    } else if (style.kind == Style::Festive) {
        controller["_Color_Override"] = true;
        controller["assignedColor"] = kFestive[static_cast<size_t>(layer) % kFestive.size()];
    } else if (layer >= 10) {
        // The colour table tints ten layers; the ones above bring their own.
        controller["_Color_Override"] = true;
        controller["assignedColor"] = kHighLayers[static_cast<size_t>(layer - 10) % kHighLayers.size()];
    }
    Json children = Json::array();
    children.push_back({{"name", "Body"},
                        {"components",
                         {{{"type", "SpriteRenderer"}, {"fields", bodyFields}},
                          {{"type", "SpriteMask"}, {"fields", {{"sprite", {{"shape", shape}}}, {"isCustomRangeActive", true}}}}}}});
    children.push_back({{"name", "Shadow"},
                        {"components",
                         {{{"type", "QZ_PanelShadow"}},
                          {{"type", "SpriteRenderer"},
                           {"fields", {{"sprite", {{"shape", shape}}}, {"material", "PanelShadow"}, {"sortingOrder", 998}}}}}}});
    // Ties the slot's scale to the hole radius: 0.34 / 0.52 is written as 0.654.
    const double hs = kHoleRadius / 0.52;
    // The children keep the order of p.holes, which carries the first two screws of BuildLayers
    // into the file as the first two slots.
    for (V2 h : p.holes)
        children.push_back({{"name", "Slot"},
                            {"transform", {{"position", Vec(h)}, {"scale", Json::array({Num(hs), Num(hs), 1})}}},
                            {"components",
                             {{{"type", "QZ_Slot"}},
                              {{"type", "SpriteRenderer"}, {"fields", {{"sprite", "slot_hole"}, {"sortingOrder", 99}}}},
                              {{"type", "SpriteMask"}, {"fields", {{"sprite", "slot_mask"}}}}}}});
    Json colliderFields = Json::object();
    // Must run before the shape is stored, as it may add "paths" to colliderFields, and the key
    // order follows.
    Json cshape = ColliderShape(p, colliderFields);
    colliderFields["shape"] = cshape;
    Json comps = Json::array();
    comps.push_back({{"type", "Rigidbody2D"}});
    comps.push_back({{"type", "PolygonCollider2D"}, {"fields", colliderFields}});
    if (controller.empty()) comps.push_back({{"type", "QZ_PanelController"}});
    else comps.push_back({{"type", "QZ_PanelController"}, {"fields", controller}});
    return {{"name", fmt::format("Shape_{}_{}", ShapeName(p.shape.kind), index)},
            {"transform", {{"position", Vec(p.pos)}, {"rotation", Num(p.rot)}}},
            {"components", comps},
            {"children", children}};
}

Json LevelJson(const std::vector<Layer>& layers, const LevelRecipe& plan) {
    Json jl = Json::array();
    // Runs on across the layers, so no two panels of a level share a number in their names.
    int index = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        Json panels = Json::array();
        for (const Panel& p : layers[i]) panels.push_back(PanelJson(p, index++, static_cast<int>(i), plan.style));
        jl.push_back({{"name", fmt::format("Layer{}", i)}, {"components", {{{"type", "QZ_Layer"}}}}, {"children", panels}});
    }
    Json mgr = {{"hasTimer", plan.timer}};
    Json root = {{"name", "Level"},
                 {"transform", {{"position", Json::array({0, -1.6, 0})}}},
                 {"components", {{{"type", "QZ_LayersManager"}, {"fields", mgr}}}},
                 {"children", jl}};
    return {{"format", 1}, {"root", root}};
}

// One screw per hole, counted afresh from the finished layers.
int CountScrews(const std::vector<Layer>& layers) {
    int n = 0;
    for (const Layer& l : layers)
        for (const Panel& p : l) n += static_cast<int>(p.holes.size());
    return n;
}

// ---- the set ----

int RoundTo3(double v) { return std::max(3, static_cast<int>(std::lround(v / 3.0)) * 3); }

LevelRecipe NormalPlan(int n) {
    LevelRecipe plan;
    // Reaches 1 at level 90, after which layers and panel sizes stay the same while the screw
    // count still grows to level 100. Level 50 gets 9 layers and 42 screws, which the cut for
    // every fifth level brings to 36.
    double t = std::clamp((n - 1) / 89.0, 0.0, 1.0);
    plan.layers = std::clamp(static_cast<int>(std::lround(1 + 14 * std::pow(t, 0.85))), 1, 15);
    plan.screws = RoundTo3(6 + 66 * std::pow(std::clamp((n - 1) / 99.0, 0.0, 1.0), 0.9));
    if (n == 1) plan.screws = 6;
    // Hard levels shuffle their colours harder (every fifth from 15 on):
    // they get a lighter board.
    if (n >= 11 && n % 5 == 0) plan.screws = RoundTo3(plan.screws * 0.85);
    plan.shapes = {Shape::Bar, Shape::Rect, Shape::RoundSquare};
    if (n >= 3) plan.shapes.push_back(Shape::Circle);
    if (n >= 6) plan.shapes.push_back(Shape::Triangle);
    if (n >= 8) plan.shapes.push_back(Shape::LShape);
    if (n >= 12) plan.shapes.push_back(Shape::TShape);
    // Bigger panels early, so the first boards look full; smaller ones later
    // leave room for more of them in a layer.
    plan.scaleMin = 1.05 - 0.25 * t;
    // The scale range slides from 1.05 to 1.25 at level 1 down to 0.8 to 1.0 from level 90 on.
    plan.scaleMax = 1.25 - 0.25 * t;
    return plan;
}

LevelRecipe WoodenPlan(int n) {
    LevelRecipe plan;
    // Levels 1 to 25 map to 0 to 1: 2 layers and 12 screws at the start, 6 and 33 at level 13, 10
    // and 54 at the end. Nothing clamps a number outside that range.
    double t = (n - 1) / 24.0;
    plan.layers = static_cast<int>(std::lround(2 + 8 * t));
    plan.screws = RoundTo3(12 + 42 * t);
    plan.shapes = {Shape::Bar, Shape::Bar, Shape::Rect, Shape::RoundSquare, Shape::LShape, Shape::TShape};
    plan.scaleMin = 0.95;
    plan.scaleMax = 1.2;
    plan.style.kind = Style::Wood;
    return plan;
}

LevelRecipe SpecialPlan(int n) {
    LevelRecipe plan;
    // This set counts from 0, so there is no minus one: level 0 has 3 layers and 15 screws, level
    // 5 has 7 (6.5 rounded up) and 33, level 10 has 10 and 51.
    double t = n / 10.0;
    plan.layers = static_cast<int>(std::lround(3 + 7 * t));
    plan.screws = RoundTo3(15 + 36 * t);
    plan.shapes = {Shape::Circle, Shape::Circle, Shape::Triangle, Shape::RoundSquare, Shape::TShape};
    plan.scaleMin = 0.95;
    plan.scaleMax = 1.2;
    plan.style.kind = Style::Festive;
    return plan;
}

uint64_t Seed(const std::string& kind, int n, int variant) {
    uint64_t h = 1469598103934665603ull;
    // The cast to an unsigned byte gives the same hash whether char is signed or not.
    for (char c : kind) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    // The variant sits in the top 16 bits, so 65536 variants have seeds of their own; number 65536
    // would repeat variant 0.
    return h ^ (static_cast<uint64_t>(n) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(variant) << 48);
}

}  // namespace

namespace kelvorn {

// The prefix names the folder and the file and also goes into the seed, so a new prefix would
// produce different levels too.
const char* LevelPrefix(LevelKind kind) {
    switch (kind) {
        case LevelKind::Wooden: return "WD";
        case LevelKind::Special: return "SP";
        default: return "Ni";
    }
}

std::optional<LevelKind> LevelKindFromPrefix(const std::string& prefix) {
    if (prefix == "Ni") return LevelKind::Normal;
    if (prefix == "WD") return LevelKind::Wooden;
    if (prefix == "SP") return LevelKind::Special;
    return std::nullopt;
}

std::vector<LevelRange> ShippedLevelSet() {
    return {{LevelKind::Normal, 1, 100}, {LevelKind::Wooden, 1, 25}, {LevelKind::Special, 0, 10}};
}

// The same three arguments give the same level. nullopt means this variant came out empty or with
// a screw count that doesn't divide by three, and another variant may still work.
std::optional<GeneratedLevel> GenerateLevel(LevelKind kind, int number, int variant) {
    const std::string prefix = LevelPrefix(kind);
    LevelRecipe plan = kind == LevelKind::Normal ? NormalPlan(number) : kind == LevelKind::Wooden ? WoodenPlan(number) : SpecialPlan(number);
    Rng rng(Seed(prefix, number, variant));
    std::vector<Layer> layers = BuildLayers(plan, rng);
    int screws = CountScrews(layers);
    if (layers.empty() || screws % 3 != 0) return std::nullopt;
    GeneratedLevel out;
    out.text = LevelJson(layers, plan).dump(1) + "\n";
    // Counts what was built, which can be fewer layers than the recipe asked for.
    out.layers = static_cast<int>(layers.size());
    for (const Layer& l : layers) out.panels += static_cast<int>(l.size());
    out.screws = screws;
    return out;
}

// The file is written before it is judged, because PlayLevel reads the level from the resources
// folder. When no variant is accepted, the last one written stays there and the default outcome is
// returned.
LevelGenOutcome WriteGeneratedLevel(const std::filesystem::path& resources, LevelKind kind, int number,
                                    const LevelGenOptions& options) {
    const std::string prefix = LevelPrefix(kind);
    std::filesystem::path file = resources / prefix / fmt::format("{}{}.json", prefix, number);
    std::filesystem::create_directories(file.parent_path());
    auto report = [&](const std::string& line) {
        if (options.report) options.report(line);
    };
    // With firstVariant 3 and tries 5 this runs through 3 to 7. A variant that yields no level
    // uses up a try but leaves the file alone.
    for (int variant = options.firstVariant; variant < options.firstVariant + options.tries; ++variant) {
        std::optional<GeneratedLevel> level = GenerateLevel(kind, number, variant);
        if (!level) continue;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the level is played.
        std::ofstream(file) << level->text;
        std::string verdict;
        bool won = true;
        if (options.verify) {
            // The file's path is the same for each variant, so a cached copy of the previous one
            // must not stand in for the new text.
            ke::Resources::ClearCache();
            // One lost condition rejects the variant, and the remaining ones are not played.
            // Without verify, won stays true and the first level that can be built is taken.
            for (const AutoPlayLevel& c : ShippedLevelConditions(kind, number)) {
                AutoPlayResult r = PlayLevel(c, resources);
                verdict += fmt::format(" [{} {} {:.0f}s]", c.levelOn, r.won ? "won" : "lost", r.seconds);
                if (!r.won) {
                    won = false;
                    break;
                }
            }
        }
        if (!won) {
            report(fmt::format("{}{} variant {}: not won{}", prefix, number, variant, verdict));
            continue;
        }
        report(fmt::format("{}{}: {} layers, {} panels, {} screws, variant {}{}", prefix, number, level->layers, level->panels,
                           level->screws, variant, verdict));
        return {true, variant};
    }
    return {};
}

}  // namespace kelvorn
