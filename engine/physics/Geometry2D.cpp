#include "engine/physics/Geometry2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>

#include "engine/physics/PhysicsLimits.h"

namespace ke {
namespace {

// Decomposition runs in double precision so that near-collinear corners of
// authored float paths do not flip sign halfway through.
struct D2 {
    double x = 0, y = 0;
};
inline D2 operator-(D2 a, D2 b) { return {a.x - b.x, a.y - b.y}; }
inline double Cross(D2 a, D2 b) { return a.x * b.y - a.y * b.x; }
inline double Dot(D2 a, D2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross3(D2 a, D2 b, D2 c) { return Cross(b - a, c - b); }
inline double Dist2(D2 a, D2 b) { D2 d = a - b; return d.x * d.x + d.y * d.y; }
inline bool Same(D2 a, D2 b) { return a.x == b.x && a.y == b.y; }
inline D2 ToD(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToF(D2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// A vertex closer than this to the line through its neighbours is collinear.
constexpr double kCollinearTolerance = 1e-4;
// Cross products below this (m^2) count as zero inside the triangulator.
constexpr double kAreaEpsilon = 1e-12;

double SignedAreaD(const std::vector<D2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a * 0.5;
}

// Distance of b from the line through a and c (b's own distance to a when a
// and c are the same point).
double DistanceFromLine(D2 a, D2 b, D2 c) {
    double len = std::sqrt(Dist2(a, c));
    if (len < 1e-12) return std::sqrt(Dist2(a, b));
    return std::fabs(Cross(c - a, b - a)) / len;
}

int Sign(double v, double eps) { return v > eps ? 1 : (v < -eps ? -1 : 0); }

bool OnSegment(D2 a, D2 b, D2 p) {
    return std::min(a.x, b.x) - 1e-12 <= p.x && p.x <= std::max(a.x, b.x) + 1e-12 &&
           std::min(a.y, b.y) - 1e-12 <= p.y && p.y <= std::max(a.y, b.y) + 1e-12;
}

// Closed segments a-b and c-d share at least one point.
bool SegmentsTouch(D2 a, D2 b, D2 c, D2 d) {
    if (std::max(a.x, b.x) < std::min(c.x, d.x) - 1e-12 || std::max(c.x, d.x) < std::min(a.x, b.x) - 1e-12 ||
        std::max(a.y, b.y) < std::min(c.y, d.y) - 1e-12 || std::max(c.y, d.y) < std::min(a.y, b.y) - 1e-12)
        return false;
    int o1 = Sign(Cross(b - a, c - a), kAreaEpsilon), o2 = Sign(Cross(b - a, d - a), kAreaEpsilon);
    int o3 = Sign(Cross(d - c, a - c), kAreaEpsilon), o4 = Sign(Cross(d - c, b - c), kAreaEpsilon);
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(a, b, c)) return true;
    if (o2 == 0 && OnSegment(a, b, d)) return true;
    if (o3 == 0 && OnSegment(c, d, a)) return true;
    if (o4 == 0 && OnSegment(c, d, b)) return true;
    return false;
}

bool PointInPathD(const std::vector<D2>& path, D2 p) {
    bool inside = false;
    for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
        D2 a = path[i], b = path[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

struct Box {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(D2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bool Meets(const Box& o) const { return x0 <= o.x1 + 1e-12 && o.x0 <= x1 + 1e-12 && y0 <= o.y1 + 1e-12 && o.y0 <= y1 + 1e-12; }
};

bool PathsTouch(const std::vector<D2>& p, const std::vector<D2>& q) {
    Box bq;
    for (D2 v : q) bq.Add(v);
    for (size_t i = 0; i < p.size(); ++i) {
        D2 a = p[i], b = p[(i + 1) % p.size()];
        Box e;
        e.Add(a);
        e.Add(b);
        if (!e.Meets(bq)) continue;  // most edges of an outline are far from a given hole
        for (size_t j = 0; j < q.size(); ++j)
            if (SegmentsTouch(a, b, q[j], q[(j + 1) % q.size()])) return true;
    }
    return false;
}

bool PathCrossesItself(const std::vector<D2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsTouch(p[i], p[i + 1], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Strictly inside: no shared point with the outer boundary, first vertex inside.
bool PathInside(const std::vector<D2>& inner, const std::vector<D2>& outer) {
    return !PathsTouch(inner, outer) && PointInPathD(outer, inner[0]);
}

std::vector<D2> ToDPath(const Path2D& p) {
    std::vector<D2> out;
    out.reserve(p.size());
    for (Vec2 v : p) out.push_back(ToD(v));
    return out;
}

Path2D ToFPath(const std::vector<D2>& p) {
    Path2D out;
    out.reserve(p.size());
    for (D2 v : p) out.push_back(ToF(v));
    return out;
}

std::vector<D2> CleanPathD(const Path2D& in, Winding winding, double minEdge) {
    std::vector<D2> pts;
    pts.reserve(in.size());
    for (Vec2 v : in)
        if (std::isfinite(v.x) && std::isfinite(v.y)) pts.push_back(ToD(v));
    const double minEdge2 = minEdge * minEdge;
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        // Weld points closer than minEdge to the last one kept.
        std::vector<D2> welded;
        welded.reserve(pts.size());
        for (D2 p : pts) {
            if (!welded.empty() && Dist2(welded.back(), p) < minEdge2) { changed = true; continue; }
            welded.push_back(p);
        }
        while (welded.size() > 1 && Dist2(welded.back(), welded.front()) < minEdge2) {
            welded.pop_back();
            changed = true;
        }
        pts.swap(welded);
        // Collinear points and spikes, judged against the current neighbours so
        // a gentle arc is thinned without drifting from its chord.
        for (size_t i = 0; pts.size() >= 3 && i < pts.size();) {
            size_t n = pts.size();
            D2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            // Neighbours closer than minEdge make b the tip of a spike thinner
            // than minEdge.
            if (DistanceFromLine(a, b, c) < kCollinearTolerance || Dist2(a, c) < minEdge2) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                if (i > 0) --i;
                continue;
            }
            ++i;
        }
    }
    if (pts.size() < 3) return {};
    double area = SignedAreaD(pts);
    if (std::fabs(area) < minEdge2) return {};
    if ((area > 0) != (winding == Winding::CounterClockwise)) std::reverse(pts.begin(), pts.end());
    return pts;
}

struct CleanedD {
    std::vector<D2> outline;
    std::vector<std::vector<D2>> holes;
};

CleanedD CleanShapeD(const PolygonWithHoles& shape, std::string* problem) {
    CleanedD out;
    out.outline = CleanPathD(shape.outline, Winding::CounterClockwise, kMinFeature);
    if (out.outline.empty()) {
        if (problem) *problem = "the outline has fewer than three distinct points or no area";
        return {};
    }
    if (problem && PathCrossesItself(out.outline)) *problem = "the outline crosses itself";
    for (size_t i = 0; i < shape.holes.size(); ++i) {
        std::vector<D2> h = CleanPathD(shape.holes[i], Winding::Clockwise, kMinFeature);
        std::string why;
        if (h.empty()) {
            why = fmt::format("hole {} has fewer than three distinct points or no area", i);
        } else if (!PathInside(h, out.outline)) {
            why = fmt::format("hole {} is not strictly inside the outline", i);
        } else {
            for (const auto& k : out.holes)
                if (PathsTouch(h, k) || PointInPathD(k, h[0]) || PointInPathD(h, k[0])) {
                    why = fmt::format("hole {} touches or overlaps another hole", i);
                    break;
                }
        }
        if (why.empty()) {
            out.holes.push_back(std::move(h));
        } else if (problem && problem->empty()) {
            *problem = why;
        }
    }
    return out;
}

CleanedD FromClean(const PolygonWithHoles& cleaned) {
    CleanedD out;
    out.outline = ToDPath(cleaned.outline);
    for (const auto& h : cleaned.holes) out.holes.push_back(ToDPath(h));
    return out;
}

// ---- Triangulation: hole bridging, then ear clipping over one ring ----------

struct Ring {
    std::vector<int> pt, prev, next;
    int Add(int p) {
        pt.push_back(p);
        prev.push_back(-1);
        next.push_back(-1);
        return static_cast<int>(pt.size()) - 1;
    }
    // Links nodes [first, first+count) into a closed ring.
    void Close(int first, int count) {
        for (int i = 0; i < count; ++i) {
            next[first + i] = first + (i + 1) % count;
            prev[first + i] = first + (i + count - 1) % count;
        }
    }
};

class Triangulator {
public:
    explicit Triangulator(const CleanedD& s) {
        for (D2 p : s.outline) pts_.push_back(p);
        int n = static_cast<int>(s.outline.size());
        for (int i = 0; i < n; ++i) ring_.Add(i);
        ring_.Close(0, n);
        start_ = 0;
        count_ = n;
        struct HoleStart {
            int node;
            double maxX;
        };
        std::vector<HoleStart> starts;
        for (const auto& h : s.holes) {
            int first = static_cast<int>(ring_.pt.size());
            int best = first;
            for (size_t i = 0; i < h.size(); ++i) {
                int id = static_cast<int>(pts_.size());
                pts_.push_back(h[i]);
                int node = ring_.Add(id);
                D2 p = h[i], q = pts_[ring_.pt[best]];
                if (p.x > q.x || (p.x == q.x && p.y < q.y)) best = node;
            }
            ring_.Close(first, static_cast<int>(h.size()));
            starts.push_back({best, pts_[ring_.pt[best]].x});
        }
        // Rightmost hole first: its bridge runs right, so holes further right
        // must already belong to the ring it may hit.
        std::stable_sort(starts.begin(), starts.end(), [](const HoleStart& a, const HoleStart& b) { return a.maxX > b.maxX; });
        for (const auto& hs : starts) Bridge(hs.node);
    }

    const std::vector<D2>& Points() const { return pts_; }

    std::vector<std::array<int, 3>> Run() {
        std::vector<std::array<int, 3>> tris;
        int cur = start_;
        int sinceProgress = 0;
        while (count_ > 3) {
            int a = ring_.prev[cur], c = ring_.next[cur];
            D2 pa = P(a), pb = P(cur), pc = P(c);
            // Straight corner, or a spike whose neighbours are one point (what is left
            // of a bridge once its hole is cut away): no area to keep.
            if (Dist2(pa, pc) < 1e-18 || DistanceFromLine(pa, pb, pc) < 1e-9) {
                Remove(cur);
                cur = a;
                sinceProgress = 0;
                continue;
            }
            if (Cross3(pa, pb, pc) > kAreaEpsilon && IsEar(a, cur, c)) {
                tris.push_back({ring_.pt[a], ring_.pt[cur], ring_.pt[c]});
                Remove(cur);
                cur = c;
                sinceProgress = 0;
                continue;
            }
            cur = c;
            if (++sinceProgress > count_) {
                // No clean ear in a whole lap (only for broken input): cut the
                // first convex corner anyway so the loop always ends.
                int n = cur;
                bool cut = false;
                for (int k = 0; k < count_; ++k, n = ring_.next[n]) {
                    int na = ring_.prev[n], nc = ring_.next[n];
                    if (Cross3(P(na), P(n), P(nc)) > kAreaEpsilon) {
                        tris.push_back({ring_.pt[na], ring_.pt[n], ring_.pt[nc]});
                        Remove(n);
                        cur = nc;
                        cut = true;
                        break;
                    }
                }
                if (!cut) return tris;
                sinceProgress = 0;
            }
        }
        if (count_ == 3) {
            int a = ring_.prev[cur], c = ring_.next[cur];
            if (Cross3(P(a), P(cur), P(c)) > kAreaEpsilon) tris.push_back({ring_.pt[a], ring_.pt[cur], ring_.pt[c]});
        }
        return tris;
    }

private:
    D2 P(int node) const { return pts_[ring_.pt[node]]; }

    void Remove(int node) {
        int a = ring_.prev[node], c = ring_.next[node];
        ring_.next[a] = c;
        ring_.prev[c] = a;
        if (start_ == node) start_ = c;
        --count_;
    }

    bool IsEar(int a, int b, int c) const {
        D2 pa = P(a), pb = P(b), pc = P(c);
        double x0 = std::min({pa.x, pb.x, pc.x}) - 1e-9, x1 = std::max({pa.x, pb.x, pc.x}) + 1e-9;
        double y0 = std::min({pa.y, pb.y, pc.y}) - 1e-9, y1 = std::max({pa.y, pb.y, pc.y}) + 1e-9;
        for (int n = ring_.next[c]; n != a; n = ring_.next[n]) {
            D2 p = P(n);
            if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
            if (Same(p, pa) || Same(p, pb) || Same(p, pc)) continue;
            if (Cross(pb - pa, p - pa) >= -kAreaEpsilon && Cross(pc - pb, p - pb) >= -kAreaEpsilon &&
                Cross(pa - pc, p - pc) >= -kAreaEpsilon)
                return false;
        }
        return true;
    }

    // The filled side lies left of every directed edge; m is inside the
    // corner at node when it lies within that side's wedge.
    bool LocallyInside(int node, D2 m) const {
        D2 a = P(ring_.prev[node]), b = P(node), c = P(ring_.next[node]);
        bool leftAB = Cross(b - a, m - a) > 0, leftBC = Cross(c - b, m - b) > 0;
        return Cross3(a, b, c) >= 0 ? (leftAB && leftBC) : (leftAB || leftBC);
    }

    void Bridge(int holeNode) {
        D2 m = P(holeNode);
        // Nearest ring edge hit by the ray from m towards +x; only edges
        // running upwards bound the filled region on that side.
        double bestX = INFINITY;
        int bestNode = -1;
        int n = start_;
        for (int k = 0; k < count_; ++k, n = ring_.next[n]) {
            D2 a = P(n), b = P(ring_.next[n]);
            if (!(a.y <= m.y && m.y <= b.y && a.y < b.y)) continue;
            double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x < m.x || x >= bestX) continue;
            bestX = x;
            if (x == a.x && m.y == a.y) bestNode = n;
            else if (x == b.x && m.y == b.y) bestNode = ring_.next[n];
            else bestNode = a.x > b.x ? n : ring_.next[n];
        }
        if (bestNode < 0) return;  // cannot happen for a hole strictly inside
        D2 i{bestX, m.y}, p = P(bestNode);
        // A ring vertex inside the triangle (m, i, p) may hide p; the one
        // closest in angle to the ray is visible. Copies of one point made by
        // earlier bridges are told apart by which one's corner m lies in.
        auto inTriangle = [&](D2 q) {
            double s = Cross(i - m, p - m) >= 0 ? 1.0 : -1.0;
            return s * Cross(i - m, q - m) >= -kAreaEpsilon && s * Cross(p - i, q - i) >= -kAreaEpsilon &&
                   s * Cross(m - p, q - p) >= -kAreaEpsilon;
        };
        int chosen = -1;
        double bestTan = INFINITY, bestDist = INFINITY;
        n = start_;
        for (int k = 0; k < count_; ++k, n = ring_.next[n]) {
            D2 q = P(n);
            bool candidate = Same(q, p) || (q.x >= m.x && inTriangle(q));
            if (!candidate || q.x <= m.x - 1e-12 || !LocallyInside(n, m)) continue;
            double dx = q.x - m.x;
            double t = dx > 0 ? std::fabs(q.y - m.y) / dx : INFINITY;
            double d = Dist2(q, m);
            if (t < bestTan - 1e-12 || (t <= bestTan + 1e-12 && d < bestDist)) {
                bestTan = t;
                bestDist = d;
                chosen = n;
            }
        }
        if (chosen < 0) chosen = bestNode;
        // Splice: chosen -> hole (starting at its rightmost point, all the way
        // round) -> copy of that point -> copy of chosen -> chosen's old next.
        int holeCount = 1;
        for (int h = ring_.next[holeNode]; h != holeNode; h = ring_.next[h]) ++holeCount;
        int m2 = ring_.Add(ring_.pt[holeNode]);
        int p2 = ring_.Add(ring_.pt[chosen]);
        int pn = ring_.next[chosen], mp = ring_.prev[holeNode];
        ring_.next[chosen] = holeNode;
        ring_.prev[holeNode] = chosen;
        ring_.next[mp] = m2;
        ring_.prev[m2] = mp;
        ring_.next[m2] = p2;
        ring_.prev[p2] = m2;
        ring_.next[p2] = pn;
        ring_.prev[pn] = p2;
        count_ += holeCount + 2;
    }

    std::vector<D2> pts_;
    Ring ring_;
    int start_ = 0;
    int count_ = 0;
};

uint64_t EdgeKey(int u, int v) { return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v); }

// Directed edge -> triangle or piece. Open addressing in one allocation: the
// node-based map spent more time in the allocator than the geometry did.
class EdgeMap {
public:
    explicit EdgeMap(size_t expected) { Reset(expected * 2); }

    int Get(uint64_t key) const {
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) return vals_[i];
            if (keys_[i] == kEmpty) return -1;
        }
    }
    bool Has(uint64_t key) const { return Get(key) >= 0; }
    void Set(uint64_t key, int value) {
        if ((used_ + 1) * 4 > keys_.size() * 3) Rehash();
        size_t tomb = SIZE_MAX;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) {
                vals_[i] = value;
                return;
            }
            if (keys_[i] == kTomb && tomb == SIZE_MAX) tomb = i;
            if (keys_[i] == kEmpty) {
                size_t at = tomb != SIZE_MAX ? tomb : i;
                if (at == i) ++used_;
                keys_[at] = key;
                vals_[at] = value;
                return;
            }
        }
    }
    void Erase(uint64_t key) {
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) {
                keys_[i] = kTomb;
                return;
            }
            if (keys_[i] == kEmpty) return;
        }
    }

private:
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    static constexpr uint64_t kTomb = ~uint64_t{1};
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_; }
    void Reset(size_t entries) {
        size_t cap = 16;
        while (cap < entries * 2) cap <<= 1;
        keys_.assign(cap, kEmpty);
        vals_.assign(cap, -1);
        mask_ = cap - 1;
        used_ = 0;
    }
    void Rehash() {
        std::vector<uint64_t> keys;
        std::vector<int> vals;
        keys.swap(keys_);
        vals.swap(vals_);
        size_t live = 0;
        for (uint64_t k : keys) live += (k != kEmpty && k != kTomb) ? 1 : 0;
        Reset(std::max(live * 2, keys.size() / 2));
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kEmpty && keys[i] != kTomb) Set(keys[i], vals[i]);
    }
    std::vector<uint64_t> keys_;
    std::vector<int> vals_;
    size_t mask_ = 0;
    size_t used_ = 0;  // slots ever filled (live or tombstone)
};

// ---- Flipping diagonals towards a constrained Delaunay triangulation -------
//
// Ear clipping leaves long needles that fan out from one corner; no merge can
// rescue a needle thinner than kMinFeature, so it would be dropped and leave a
// gap. Flipping every diagonal whose opposite corner lies inside the other
// triangle's circumcircle removes the needles the boundary does not force.

// Positive when d lies inside the circumcircle of the counter-clockwise a, b, c.
double InCircle(D2 a, D2 b, D2 c, D2 d) {
    D2 p = a - d, q = b - d, r = c - d;
    double p2 = Dot(p, p), q2 = Dot(q, q), r2 = Dot(r, r);
    double det = p.x * (q.y * r2 - q2 * r.y) - p.y * (q.x * r2 - q2 * r.x) + p2 * (q.x * r.y - q.y * r.x);
    double scale = std::max({p2, q2, r2});
    return det > 1e-9 * scale * scale ? det : 0.0;  // near-cocircular (regular holes): leave alone
}

void FlipToDelaunay(std::vector<std::array<int, 3>>& tris, const std::vector<D2>& pts) {
    EdgeMap owner(tris.size() * 3);
    for (size_t t = 0; t < tris.size(); ++t)
        for (int k = 0; k < 3; ++k) owner.Set(EdgeKey(tris[t][k], tris[t][(k + 1) % 3]), static_cast<int>(t));
    std::vector<std::pair<int, int>> stack;
    stack.reserve(tris.size() * 3);
    for (const auto& t : tris)
        for (int k = 0; k < 3; ++k)
            if (t[k] < t[(k + 1) % 3]) stack.push_back({t[k], t[(k + 1) % 3]});
    auto third = [](const std::array<int, 3>& t, int u, int v) {
        for (int k = 0; k < 3; ++k)
            if (t[k] == u && t[(k + 1) % 3] == v) return t[(k + 2) % 3];
        return -1;
    };
    size_t budget = tris.size() * 16 + 64;  // floating point must not make it cycle
    while (!stack.empty() && budget > 0) {
        auto [u, v] = stack.back();
        stack.pop_back();
        int t1 = owner.Get(EdgeKey(u, v)), t2 = owner.Get(EdgeKey(v, u));
        if (t1 < 0 || t2 < 0 || t1 == t2) continue;
        int a = third(tris[t1], u, v), b = third(tris[t2], v, u);
        if (a < 0 || b < 0 || a == b || owner.Has(EdgeKey(a, b)) || owner.Has(EdgeKey(b, a))) continue;
        D2 pu = pts[u], pv = pts[v], pa = pts[a], pb = pts[b];
        if (InCircle(pu, pv, pa, pb) <= 0) continue;
        // The quad u, b, v, a must be strictly convex for the flip to be valid.
        if (Cross3(pa, pu, pb) <= kAreaEpsilon || Cross3(pb, pv, pa) <= kAreaEpsilon) continue;
        --budget;
        for (int k = 0; k < 3; ++k) {
            owner.Erase(EdgeKey(tris[t1][k], tris[t1][(k + 1) % 3]));
            owner.Erase(EdgeKey(tris[t2][k], tris[t2][(k + 1) % 3]));
        }
        tris[t1] = {u, b, a};
        tris[t2] = {b, v, a};
        for (int t : {t1, t2})
            for (int k = 0; k < 3; ++k) owner.Set(EdgeKey(tris[t][k], tris[t][(k + 1) % 3]), t);
        for (auto e : {std::pair{u, b}, std::pair{b, v}, std::pair{v, a}, std::pair{a, u}}) stack.push_back(e);
    }
}

// ---- Merging triangles into convex pieces -----------------------------------

// A piece during merging; straight corners are kept until the end, so it may
// hold a few more vertices than the solver's limit.
struct MergePoly {
    static constexpr int kCapacity = 2 * kMaxPieceVertices;
    std::array<int, kCapacity> v{};
    int n = 0;
    int IndexOf(int x) const {
        for (int i = 0; i < n; ++i)
            if (v[i] == x) return i;
        return -1;
    }
};

// Corners that are not straight (straight ones vanish in the final clean-up).
int CornerCount(const MergePoly& poly, const std::vector<D2>& pts) {
    int corners = 0;
    for (int i = 0; i < poly.n; ++i)
        if (DistanceFromLine(pts[poly.v[(i + poly.n - 1) % poly.n]], pts[poly.v[i]], pts[poly.v[(i + 1) % poly.n]]) >= kCollinearTolerance)
            ++corners;
    return corners;
}

// Greedy merging across diagonals, longest first (removing long diagonals
// leaves rounder pieces), while the union stays convex and small enough.
std::vector<MergePoly> MergeConvex(const std::vector<std::array<int, 3>>& tris, const std::vector<D2>& pts) {
    std::vector<MergePoly> pieces(tris.size());
    EdgeMap owner(tris.size() * 3);
    for (size_t t = 0; t < tris.size(); ++t) {
        pieces[t].n = 3;
        for (int k = 0; k < 3; ++k) {
            pieces[t].v[k] = tris[t][k];
            owner.Set(EdgeKey(tris[t][k], tris[t][(k + 1) % 3]), static_cast<int>(t));
        }
    }
    struct Diagonal {
        int u, v;
        double len2;
    };
    std::vector<Diagonal> diags;
    diags.reserve(tris.size() * 2);
    for (const auto& t : tris)
        for (int k = 0; k < 3; ++k) {
            int u = t[k], v = t[(k + 1) % 3];
            if (u < v && owner.Has(EdgeKey(v, u))) diags.push_back({u, v, Dist2(pts[u], pts[v])});
        }
    std::stable_sort(diags.begin(), diags.end(), [](const Diagonal& a, const Diagonal& b) { return a.len2 > b.len2; });
    MergePoly merged;
    for (const auto& d : diags) {
        int pa = owner.Get(EdgeKey(d.u, d.v)), pb = owner.Get(EdgeKey(d.v, d.u));
        if (pa < 0 || pb < 0 || pa == pb) continue;
        const MergePoly& A = pieces[pa];
        const MergePoly& B = pieces[pb];
        if (A.n + B.n - 2 > MergePoly::kCapacity) continue;
        int au = A.IndexOf(d.u), bv = B.IndexOf(d.v);
        if (au < 0 || bv < 0 || A.v[(au + 1) % A.n] != d.v || B.v[(bv + 1) % B.n] != d.u) continue;
        // A walked from v round to u, then B's vertices strictly between u and v.
        merged.n = 0;
        int av = (au + 1) % A.n;
        for (int k = 0; k < A.n; ++k) merged.v[merged.n++] = A.v[(av + k) % A.n];
        int bu = (bv + 1) % B.n;
        for (int k = 1; k < B.n - 1; ++k) merged.v[merged.n++] = B.v[(bu + k) % B.n];
        int nm = merged.n;
        bool convex = true;
        for (int idx : {0, A.n - 1}) {  // v and u are the only corners that changed
            D2 a = pts[merged.v[(idx + nm - 1) % nm]], b = pts[merged.v[idx]], c = pts[merged.v[(idx + 1) % nm]];
            if (Cross3(a, b, c) < -kAreaEpsilon) convex = false;
        }
        if (!convex || (merged.n > kMaxPieceVertices && CornerCount(merged, pts) > kMaxPieceVertices)) continue;
        owner.Erase(EdgeKey(d.u, d.v));
        owner.Erase(EdgeKey(d.v, d.u));
        for (int k = 0; k < B.n; ++k) {
            uint64_t key = EdgeKey(B.v[k], B.v[(k + 1) % B.n]);
            if (owner.Get(key) == pb) owner.Set(key, pa);
        }
        pieces[pa] = merged;
        pieces[pb].n = 0;
    }
    std::erase_if(pieces, [](const MergePoly& p) { return p.n == 0; });
    return pieces;
}

double ConvexWidth(const std::vector<D2>& p) {
    double width = INFINITY;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        D2 a = p[i], b = p[(i + 1) % n];
        double len = std::sqrt(Dist2(a, b));
        if (len < 1e-12) continue;
        double far = 0;
        for (D2 q : p) far = std::max(far, std::fabs(Cross(b - a, q - a)) / len);
        width = std::min(width, far);
    }
    return width;
}

// Straight corners and short edges removed by deleting vertices (which keeps
// a convex polygon convex); then the piece is kept only when the solver can
// take it as it is.
bool FinishPiece(std::vector<D2>& poly, std::vector<ConvexPiece>& out) {
    const double minEdge2 = double(kMinFeature) * kMinFeature;
    bool changed = true;
    while (changed && poly.size() >= 3) {
        changed = false;
        for (size_t i = 0; poly.size() >= 3 && i < poly.size();) {
            size_t n = poly.size();
            D2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            if (Dist2(a, b) < minEdge2 || DistanceFromLine(a, b, c) < kCollinearTolerance) {
                poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                continue;
            }
            ++i;
        }
    }
    if (poly.size() < 3) return false;
    for (size_t i = 0, n = poly.size(); i < n; ++i)
        if (Cross3(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n]) <= 0) return false;
    if (ConvexWidth(poly) < kMinFeature) return false;
    // More corners than the solver takes cannot come out of the merge, but a
    // fan split keeps the promise even so.
    size_t first = 1;
    while (first + 1 < poly.size()) {
        size_t last = std::min(poly.size() - 1, first + kMaxPieceVertices - 2);
        ConvexPiece piece;
        piece.points[piece.count++] = ToF(poly[0]);
        for (size_t k = first; k <= last; ++k) piece.points[piece.count++] = ToF(poly[k]);
        out.push_back(piece);
        first = last;
    }
    return true;
}

std::vector<ConvexPiece> Decompose(const CleanedD& s) {
    if (s.outline.size() < 3) return {};
    Triangulator tri(s);
    auto tris = tri.Run();
    const auto& pts = tri.Points();
    FlipToDelaunay(tris, pts);
    std::vector<ConvexPiece> out;
    std::vector<D2> p;
    for (const MergePoly& poly : MergeConvex(tris, pts)) {
        p.assign(poly.n, D2{});
        for (int i = 0; i < poly.n; ++i) p[i] = pts[poly.v[i]];
        FinishPiece(p, out);
    }
    return out;
}

float SegmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = ab.SqrLength();
    float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).SqrLength();
}

Rect BoundsOf(const Path2D& p) {
    if (p.empty()) return {};
    float x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (Vec2 v : p) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool NearRect(const Rect& r, Vec2 p, float margin) {
    return p.x >= r.x - margin && p.x <= r.xMax() + margin && p.y >= r.y - margin && p.y <= r.yMax() + margin;
}

// One pass over a ring: whether p is inside it, and whether p is within
// sqrt(r2) of its boundary.
bool ScanRing(const Path2D& ring, Vec2 p, float r2, bool& inside) {
    inside = false;
    for (size_t i = 0, n = ring.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = ring[i], b = ring[j];
        if (SegmentDistance2(p, a, b) <= r2) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return false;
}

}  // namespace

float SignedArea(const Path2D& path) {
    return static_cast<float>(SignedAreaD(ToDPath(path)));
}

Path2D CleanPath(const Path2D& path, Winding winding, float minEdge) {
    return ToFPath(CleanPathD(path, winding, minEdge));
}

PolygonWithHoles CleanShape(const PolygonWithHoles& shape, std::string* problem) {
    if (problem) problem->clear();
    CleanedD c = CleanShapeD(shape, problem);
    PolygonWithHoles out;
    out.outline = ToFPath(c.outline);
    for (const auto& h : c.holes) out.holes.push_back(ToFPath(h));
    return out;
}

std::string FindShapeProblem(const PolygonWithHoles& shape) {
    std::string problem;
    CleanShapeD(shape, &problem);
    return problem;
}

float ShapeArea(const PolygonWithHoles& shape) {
    double a = std::fabs(SignedAreaD(ToDPath(shape.outline)));
    for (const auto& h : shape.holes) a -= std::fabs(SignedAreaD(ToDPath(h)));
    return static_cast<float>(a);
}

Triangulation TriangulateCleanShape(const PolygonWithHoles& cleaned) {
    Triangulation out;
    if (cleaned.outline.size() < 3) return out;
    Triangulator tri(FromClean(cleaned));
    auto tris = tri.Run();
    FlipToDelaunay(tris, tri.Points());
    for (D2 p : tri.Points()) out.points.push_back(ToF(p));
    for (const auto& t : tris)
        for (int i : t) out.indices.push_back(static_cast<unsigned>(i));
    return out;
}

std::vector<ConvexPiece> DecomposeConvex(const PolygonWithHoles& shape) {
    return Decompose(CleanShapeD(shape, nullptr));
}

std::vector<ConvexPiece> DecomposeCleanShape(const PolygonWithHoles& cleaned) {
    return Decompose(FromClean(cleaned));
}

float PieceArea(const ConvexPiece& piece) {
    double a = 0;
    for (int i = 0; i < piece.count; ++i) a += Cross(ToD(piece.points[i]), ToD(piece.points[(i + 1) % piece.count]));
    return static_cast<float>(a * 0.5);
}

bool PointInPath(const Path2D& path, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = path[i], b = path[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

PreparedShape PrepareShape(PolygonWithHoles cleaned) {
    PreparedShape out;
    out.bounds = BoundsOf(cleaned.outline);
    for (const auto& h : cleaned.holes) out.holeBounds.push_back(BoundsOf(h));
    out.shape = std::move(cleaned);
    return out;
}

bool PointInShape(const PreparedShape& s, Vec2 p) {
    if (s.shape.outline.size() < 3 || !s.bounds.Contains(p) || !PointInPath(s.shape.outline, p)) return false;
    for (size_t i = 0; i < s.shape.holes.size(); ++i)
        if (s.holeBounds[i].Contains(p) && PointInPath(s.shape.holes[i], p)) return false;
    return true;
}

bool PointInShape(const PolygonWithHoles& shape, Vec2 p) {
    if (shape.outline.size() < 3 || !PointInPath(shape.outline, p)) return false;
    for (const auto& h : shape.holes)
        if (PointInPath(h, p)) return false;
    return true;
}

bool CircleOverlapsShape(const PreparedShape& s, Vec2 c, float r) {
    if (r <= 0) return PointInShape(s, c);
    if (s.shape.outline.size() < 3 || !NearRect(s.bounds, c, r)) return false;
    const float r2 = r * r;
    bool inside = false;
    if (ScanRing(s.shape.outline, c, r2, inside)) return true;
    if (!inside) return false;
    for (size_t i = 0; i < s.shape.holes.size(); ++i) {
        if (!NearRect(s.holeBounds[i], c, r)) continue;
        bool inHole = false;
        if (ScanRing(s.shape.holes[i], c, r2, inHole)) return true;
        if (inHole) return false;  // the whole disc sits in this hole
    }
    return true;
}

bool CircleOverlapsShape(const PolygonWithHoles& shape, Vec2 c, float r) {
    return CircleOverlapsShape(PrepareShape(shape), c, r);
}

Path2D MakeRectanglePath(Vec2 c, Vec2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    return {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
}

Path2D MakeCirclePath(Vec2 c, float radius, int segments) {
    segments = std::clamp(segments, 3, kMaxShapeSegments);
    Path2D out;
    out.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return out;
}

Path2D MakeRoundedRectanglePath(Vec2 c, Vec2 size, float cornerRadius, int segmentsPerCorner) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float r = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
    if (r <= 0 || segmentsPerCorner < 1) return MakeRectanglePath(c, size);
    segmentsPerCorner = std::min(segmentsPerCorner, kMaxShapeSegments / 4);
    Path2D out;
    const Vec2 centers[4] = {{c.x + hx - r, c.y - hy + r}, {c.x + hx - r, c.y + hy - r}, {c.x - hx + r, c.y + hy - r}, {c.x - hx + r, c.y - hy + r}};
    for (int k = 0; k < 4; ++k) {
        float start = -0.5f * kPi + 0.5f * kPi * static_cast<float>(k);
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float a = start + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
            out.push_back({centers[k].x + r * std::cos(a), centers[k].y + r * std::sin(a)});
        }
    }
    return out;  // corners that meet (r equal to a half side) are welded by cleaning
}

}  // namespace ke
