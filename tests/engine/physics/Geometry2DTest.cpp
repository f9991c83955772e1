/*
 * Checks the 2D shape geometry: cleaning paths, naming shape problems, splitting shapes into
 * convex pieces, overlap queries and triangulation for drawing. The splitting tests share one
 * checker, which decomposes the raw shape and holds the pieces against the cleaned one, by area
 * and by a grid of sample points. It relies on small local helpers for distance, containment and
 * width. One table of awkward shapes feeds both that checker and a physics world, so a row added
 * to it is tested both ways. The random shapes come from a fixed seed and repeat from run to run.
 */
#include "engine/physics/Geometry2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/BoardFixture.h"

namespace ke {
namespace {

using test::PanelShape;

// Projects p on the line through a and b and clamps to the segment. For p (3, 1) and a segment
// from (0, 0) to (2, 0), t is 1.5, clamped to 1, and the distance is that to b, about 1.41. A
// segment of no length takes t = 0, which avoids dividing by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = ab.SqrLength() > 0 ? std::clamp(Vec2::Dot(p - a, ab) / ab.SqrLength(), 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

// Takes the nearest edge of the outline or a hole; the index wraps so that the last point joins
// the first. A shape without points gives infinity.
float BoundaryDistance(const PolygonWithHoles& s, Vec2 p) {
    float d = INFINITY;
    auto ring = [&](const Path2D& r) {
        for (size_t i = 0; i < r.size(); ++i) d = std::min(d, SegmentDistance(p, r[i], r[(i + 1) % r.size()]));
    };
    ring(s.outline);
    for (const auto& h : s.holes) ring(h);
    return d;
}

// Needs counter-clockwise points: p is inside when it lies to the right of no edge. A point
// exactly on an edge counts as inside, so one on an edge shared by two pieces is in both.
bool InPiece(const ConvexPiece& piece, Vec2 p) {
    for (int i = 0; i < piece.count; ++i)
        if (Vec2::Cross(piece.points[(i + 1) % piece.count] - piece.points[i], p - piece.points[i]) < 0) return false;
    return true;
}

// A convex polygon is narrowest square to one of its edges, so it is enough to take the farthest
// corner from each edge and keep the smallest result. A 3 x 1 rectangle gives 1. Edges must have
// some length, as it is divided by.
float PieceWidth(const ConvexPiece& piece) {
    float width = INFINITY;
    for (int i = 0; i < piece.count; ++i) {
        Vec2 a = piece.points[i], b = piece.points[(i + 1) % piece.count];
        float far = 0;
        for (int k = 0; k < piece.count; ++k) far = std::max(far, std::fabs(Vec2::Cross(b - a, piece.points[k] - a)) / (b - a).Length());
        width = std::min(width, far);
    }
    return width;
}

// Every piece is one the solver takes, the pieces tile the shape (no gap, no
// overlap away from edges) and their areas add up to the shape's.
// A shape thinner than kMinFeature everywhere is not solid: no piece at all.
void ExpectSoundDecomposition(const PolygonWithHoles& raw, const std::string& name, bool solid = true) {
    SCOPED_TRACE(name);
    // The cleaned copy is only the reference. DecomposeConvex gets the raw shape, so it has to
    // cope with the noise itself.
    PolygonWithHoles s = CleanShape(raw);
    std::vector<ConvexPiece> pieces = DecomposeConvex(raw);
    // Collinear, two-point and empty outlines end here, before the checks below that need pieces
    // to look at.
    if (s.outline.empty() || !solid) {
        EXPECT_TRUE(pieces.empty());
        return;
    }
    ASSERT_FALSE(pieces.empty());
    float sum = 0;
    for (const ConvexPiece& p : pieces) {
        ASSERT_GE(p.count, 3);
        ASSERT_LE(p.count, kMaxPieceVertices);
        for (int i = 0; i < p.count; ++i) {
            // Adding the count before taking 1 keeps the index from going negative: for corner 0
            // of 4, (0 + 4 - 1) % 4 is 3.
            Vec2 a = p.points[(i + p.count - 1) % p.count], b = p.points[i], c = p.points[(i + 1) % p.count];
            EXPECT_GE((c - b).Length(), kMinFeature);
            // Strictly greater, so a collinear corner fails as well as a reflex one. It also holds
            // the pieces to counter-clockwise order, which InPiece depends on.
            EXPECT_GT(Vec2::Cross(b - a, c - b), 0.0f) << "corner " << i << " is not strictly convex";
        }
        EXPECT_GE(PieceWidth(p), kMinFeature);
        sum += PieceArea(p);
    }
    float area = ShapeArea(s);
    // The tolerance grows with the shape: an area of 4.5 may be off by 0.009. A gap and an overlap
    // of equal size would cancel out in the sum; the samples below are there to tell them apart.
    EXPECT_NEAR(sum, area, area * 2e-3f);

    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 v : s.outline) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    const int n = 60;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            // The uneven offsets keep samples off the round coordinates and symmetry lines where
            // piece edges tend to run. For x from 0 to 2, i = 30 gives about 1.012 instead of 1.
            Vec2 p{x0 + (x1 - x0) * (i + 0.37f) / n, y0 + (y1 - y0) * (j + 0.61f) / n};
            // Close to an edge, rounding could decide the answer, so such samples are skipped. A
            // shape thinner than this band gets no samples inside it and rests on the other
            // checks.
            if (BoundaryDistance(s, p) < 0.02f) continue;
            int covering = 0;
            for (const ConvexPiece& piece : pieces) covering += InPiece(piece, p) ? 1 : 0;
            // A sample in the solid part must be in exactly one piece: 0 there is a gap and 2 an
            // overlap. In a hole or outside, it must be in none.
            ASSERT_EQ(covering, PointInShape(s, p) ? 1 : 0) << "at (" << p.x << ", " << p.y << ")";
        }
}

TEST(Geometry2DTest, RectangleWithThreeHolesSplitsIntoSoundConvexPieces) {
    PolygonWithHoles panel = PanelShape({3, 1.5f}, {{-1.1f, 0.3f}, {0, -0.3f}, {1.1f, 0.3f}});
    ExpectSoundDecomposition(panel, "rectangle, three holes");
    // The hole is a polygon with straight sides, so its own area is subtracted and not that of a
    // true circle. The absolute value makes the winding of the path irrelevant.
    float expected = 3 * 1.5f - 3 * std::fabs(SignedArea(MakeCirclePath({0, 0}, test::kHoleRadius, test::kHoleSegments)));
    EXPECT_NEAR(ShapeArea(CleanShape(panel)), expected, 1e-4f);
    // Only a lower bound, so that a different but equally sound split still passes.
    EXPECT_GT(DecomposeConvex(panel).size(), 3u);
}

struct ShapeCase {
    const char* name;
    PolygonWithHoles shape;
    // Set to false for a shape that must give no pieces even if its outline survives cleaning.
    bool solid = true;
};

PolygonWithHoles WithHoles(Path2D outline, std::vector<Path2D> holes = {}) { return {std::move(outline), std::move(holes)}; }

std::vector<ShapeCase> ShapeTable() {
    Path2D l = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    Path2D t = {{-1.5f, 1}, {1.5f, 1}, {1.5f, 2}, {0.5f, 2}, {0.5f, 4}, {-0.5f, 4}, {-0.5f, 2}, {-1.5f, 2}};
    // A 2 x 1 rectangle underneath, with exact repeats, near repeats such as (2, 0) and (2,
    // 0.0001), midpoints on its sides, and a tiny step back from x = 1 to 1.0001 along the top.
    Path2D dupes = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0.0001f}, {2, 1}, {2, 1}, {1, 1}, {1.0001f, 1.0f}, {0, 1}, {0, 0.5f}};
    // The path runs from (1, 1) up to (1, 3) and back on the same line, which encloses nothing;
    // without it, this is a 2 x 1 rectangle.
    Path2D spike = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {1, 1}, {0, 1}};
    return {
        {"rounded rectangle", WithHoles(MakeRoundedRectanglePath({0, 0}, {3, 2}, 0.4f, 6), {MakeCirclePath({-0.9f, 0}, 0.25f, 24), MakeCirclePath({0.9f, 0}, 0.25f, 24)})},
        {"rounded rectangle, corners meet", WithHoles(MakeRoundedRectanglePath({0, 0}, {2, 1}, 0.5f, 8), {MakeCirclePath({0, 0}, 0.25f, 20)})},
        {"circle with three holes", WithHoles(MakeCirclePath({0, 0}, 1.5f, 48), {MakeCirclePath({0, 0.8f}, 0.25f, 24), MakeCirclePath({-0.7f, -0.4f}, 0.25f, 24), MakeCirclePath({0.7f, -0.4f}, 0.25f, 24)})},
        {"L with holes", WithHoles(l, {MakeCirclePath({0.5f, 2.5f}, 0.25f, 24), MakeCirclePath({2.5f, 0.5f}, 0.25f, 24), MakeCirclePath({0.5f, 0.5f}, 0.25f, 24)})},
        {"T with holes", WithHoles(t, {MakeCirclePath({-1, 1.5f}, 0.25f, 24), MakeCirclePath({1, 1.5f}, 0.25f, 24), MakeCirclePath({0, 3.5f}, 0.25f, 24)})},
        {"triangle with a hole", WithHoles({{0, 0}, {3, 0}, {1.5f, 2.6f}}, {MakeCirclePath({1.5f, 0.8f}, 0.25f, 24)})},
        {"plain triangle", WithHoles({{0, 0}, {1, 0}, {0, 1}})},
        {"clockwise outline, counter-clockwise hole", WithHoles({{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {MakeCirclePath({1, 1}, 0.3f, 16)})},
        {"holes on one horizontal line", PanelShape({4, 1}, {{-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}})},
        {"holes stacked on one vertical line", PanelShape({1, 4}, {{0, -1.5f}, {0, -0.5f}, {0, 0.5f}, {0, 1.5f}})},
        {"holes close to each other", PanelShape({2, 1}, {{-0.26f, 0}, {0.26f, 0}})},
        {"hole close to the edge", PanelShape({2, 1}, {{0, 0.24f}})},
        {"duplicate and collinear points", WithHoles(dupes, {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.6f, 0.5f}, {0.7f, 0.5f}, {0.7f, 0.7f}, {0.5f, 0.7f}}})},
        {"spike", WithHoles(spike)},
        {"tiny hole", PanelShape({2, 1}, {{0, 0}}, 0.002f)},
        {"hole outside the outline", PanelShape({2, 1}, {{3, 0}})},
        {"hole crossing the outline", PanelShape({2, 1}, {{1, 0}})},
        {"overlapping holes", PanelShape({2, 1}, {{0, 0}, {0.1f, 0}})},
        {"thin strip", WithHoles(MakeRectanglePath({0, 0}, {2, 0.004f})), false},
        {"all points collinear", WithHoles({{0, 0}, {1, 0}, {2, 0}, {3, 0}})},
        {"two points", WithHoles({{0, 0}, {1, 1}})},
        {"empty", WithHoles({})},
        {"not a number", WithHoles({{0, 0}, {NAN, 1}, {1, 0}, {1, 1}, {0, 1}})},
        {"very large", WithHoles(MakeRectanglePath({0, 0}, {40, 40}), {MakeCirclePath({0, 0}, 0.25f, 24)})},
        {"very small", WithHoles(MakeRectanglePath({0, 0}, {0.004f, 0.004f}))},
    };
}

TEST(Geometry2DTest, EveryShapeOfTheTableDecomposesSoundly) {
    for (const ShapeCase& c : ShapeTable()) ExpectSoundDecomposition(c.shape, c.name, c.solid);
}

TEST(Geometry2DTest, EveryShapeOfTheTableBecomesFixturesWithoutAssertion) {
    // The solver asserts (and aborts the run) on a degenerate polygon, so
    // surviving this is the check.
    PhysicsWorld world;
    LogCapture quiet;
    float x = 0;
    for (const ShapeCase& c : ShapeTable()) {
        BodyDesc d;
        d.type = BodyType::Dynamic;
        d.position = {x, 0};
        x += 100;  // apart, so that the step stays cheap
        BodyId b = world.CreateBody(d);
        ColliderId id = world.AddPolygon(b, c.shape);
        // This holds for the rows without any pieces too: an empty or collinear shape must still
        // give a valid collider id.
        EXPECT_TRUE(world.IsValid(id)) << c.name;
    }
    // Stepping makes the solver work with the fixtures, beyond just accepting them.
    test::StepFrames(world, 5);
}

// Random star-shaped outlines with holes, fed with the kind of noise authored
// paths carry (repeated and collinear points, jitter).
TEST(Geometry2DTest, RandomNoisyShapesDecomposeSoundly) {
    // With a fixed seed, a failing round can be run again. An added, removed or reordered call to
    // next() changes the shapes that follow it.
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at
        // least 0 and always below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int round = 0; round < 120; ++round) {
        // Gives 5 to 34 corners, before the extra points are added.
        int n = 5 + static_cast<int>(next() * 30);
        float r0 = 1 + next() * 1.5f;
        Path2D outline;
        for (int i = 0; i < n; ++i) {
            // The jitter stays below 0.3 of a step, so the angles keep rising and the outline
            // cannot cross itself. With 10 corners the step is 36 degrees and the jitter under
            // 10.8.
            float a = 2 * kPi * (i + 0.3f * next()) / n;
            float r = r0 * (0.75f + 0.25f * next());
            Vec2 p{r * std::cos(a), r * std::sin(a)};
            outline.push_back(p);
            if (next() < 0.15f) outline.push_back(p);  // repeated point
            if (next() < 0.15f) {                      // collinear midpoint
                float b = 2 * kPi * (i + 1) / n;
                Vec2 q{r * std::cos(b), r * std::sin(b)};
                outline.push_back((p + q) * 0.5f);
            }
        }
        std::vector<Path2D> holes;
        int h = static_cast<int>(next() * 4);
        for (int k = 0; k < h; ++k) {
            float a = 2 * kPi * k / std::max(h, 1) + next() * 0.3f;
            // A lone hole sits in the middle; two or three go on a ring. Even at r0 = 1, three
            // centres stay about 0.55 apart, more than twice the largest radius of 0.25, so the
            // holes do not overlap.
            float d = h == 1 ? 0.0f : 0.35f * r0;
            holes.push_back(MakeCirclePath({d * std::cos(a), d * std::sin(a)}, 0.15f + 0.1f * next(), 12 + static_cast<int>(next() * 20)));
        }
        ExpectSoundDecomposition({outline, holes}, "random shape " + std::to_string(round));
        // A failed ASSERT only returns from the checker, so without this the remaining rounds
        // would still run.
        if (HasFatalFailure()) return;
    }
}

TEST(Geometry2DTest, CleaningRemovesNoiseAndOrientsPaths) {
    struct Case {
        const char* name;
        Path2D in;
        Winding winding;
        size_t points;
    };
    const Case cases[] = {
        {"square with repeats", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, Winding::CounterClockwise, 4},
        {"square with midpoints", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0, 1}}, Winding::CounterClockwise, 4},
        {"points closer than 5 mm", {{0, 0}, {1, 0}, {1.003f, 0.001f}, {1, 1}, {0, 1}}, Winding::Clockwise, 4},
        {"spike", {{0, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0.5f, 2}, {0.5f, 1}, {0, 1}}, Winding::CounterClockwise, 4},
        {"line", {{0, 0}, {1, 0}, {2, 0}}, Winding::CounterClockwise, 0},
        {"single point repeated", {{1, 1}, {1, 1}, {1, 1}}, Winding::CounterClockwise, 0},
    };
    // In the spike row, dropping (0.5, 2) leaves repeats of (0.5, 1) on the top side, and these go
    // too, leaving 4 corners. The row with close points is fed counter-clockwise but asks for
    // clockwise, so it covers the reversal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path2D out = CleanPath(c.in, c.winding);
        EXPECT_EQ(out.size(), c.points);
        // A path that collapsed to nothing has no winding to check.
        if (!out.empty()) {
            EXPECT_EQ(SignedArea(out) > 0, c.winding == Winding::CounterClockwise);
        }
    }
    // The outline goes in clockwise and must come out counter-clockwise, with the hole wound the
    // other way.
    PolygonWithHoles s = CleanShape({{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {MakeCirclePath({1, 1}, 0.3f, 16)}});
    EXPECT_GT(SignedArea(s.outline), 0);
    ASSERT_EQ(s.holes.size(), 1u);
    EXPECT_LT(SignedArea(s.holes[0]), 0);
}

TEST(Geometry2DTest, ShapeProblemsAreNamedAndTheirHolesDropped) {
    struct Case {
        const char* name;
        PolygonWithHoles shape;
        const char* fragment;  // empty: no problem
        size_t holesKept;
    };
    const Case cases[] = {
        {"sound", PanelShape({2, 1}, {{-0.5f, 0}, {0.5f, 0}}), "", 2},
        {"hole outside", PanelShape({2, 1}, {{3, 0}}), "not strictly inside the outline", 0},
        {"hole crossing the rim", PanelShape({2, 1}, {{1, 0}}), "not strictly inside the outline", 0},
        {"overlapping holes", PanelShape({2, 1}, {{0, 0}, {0.1f, 0}}), "overlaps another hole", 1},
        {"degenerate hole", PanelShape({2, 1}, {{0, 0}}, 0.001f), "hole 0 has fewer than three", 0},
        {"degenerate outline", {{{0, 0}, {1, 0}, {2, 0}}, {}}, "the outline has fewer than three", 0},
        {"crossed outline", {{{0, 0}, {3, 0}, {0, 2}, {1, -1}}, {}}, "crosses itself", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem = FindShapeProblem(c.shape);
        // Needs its own branch: searching for an empty fragment succeeds in any string, so a sound
        // shape with a reported problem would pass.
        if (std::string(c.fragment).empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.fragment), std::string::npos) << problem;
        }
        // Of two overlapping holes one stays, so a bad hole does not cost the shape its good ones.
        EXPECT_EQ(CleanShape(c.shape).holes.size(), c.holesKept);
    }
}

TEST(Geometry2DTest, CircleOverlapIsExactAgainstHolesAndOutline) {
    // 2 x 1 panel centred on the origin, one hole of radius 0.25 at (0.5, 0).
    PreparedShape s = PrepareShape(CleanShape(PanelShape({2, 1}, {{0.5f, 0}})));
    struct Case {
        const char* name;
        Vec2 center;
        float radius;
        bool overlaps;
    };
    // The numbers sit on both sides of a limit. Off-centre, 0.054 of offset plus 0.15 stays within
    // the hole's 0.25, while 0.1 plus 0.2 crosses its rim. Above the panel, whose top is at 0.5, a
    // circle at 1.0 reaches down to 0.6 and one at 0.8 to 0.4.
    const Case cases[] = {
        {"screw-sized circle centred in the hole", {0.5f, 0}, 0.2f, false},
        {"off-centre but still wholly inside the hole", {0.55f, 0.02f}, 0.15f, false},
        {"circle crossing the hole's rim", {0.5f, 0.1f}, 0.2f, true},
        {"circle larger than the hole", {0.5f, 0}, 0.3f, true},
        {"circle in the glass", {-0.5f, 0}, 0.1f, true},
        {"point in the glass", {-0.5f, 0}, 0, true},
        {"point in the hole", {0.5f, 0}, 0, false},
        {"circle outside, clear of the edge", {0, 1.0f}, 0.4f, false},
        {"circle outside, reaching over the edge", {0, 0.8f}, 0.4f, true},
        {"circle covering the whole panel", {3, 0}, 4, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CircleOverlapsShape(s, c.center, c.radius), c.overlaps) << c.name;
        // The overload for the plain polygon must give the same answers as the one for the
        // prepared shape.
        EXPECT_EQ(CircleOverlapsShape(s.shape, c.center, c.radius), c.overlaps) << c.name;
    }
    EXPECT_TRUE(PointInShape(s, {-0.9f, 0.4f}));
    EXPECT_FALSE(PointInShape(s, {0.5f, 0.1f}));
    EXPECT_FALSE(PointInShape(s, {1.1f, 0}));
}

TEST(Geometry2DTest, TriangulationCoversTheShapeForDrawing) {
    PolygonWithHoles s = CleanShape(PanelShape({3, 1.5f}, {{-1.1f, 0.3f}, {0, -0.3f}, {1.1f, 0.3f}}));
    Triangulation t = TriangulateCleanShape(s);
    // Fatal, because the loop reads three indices at a time and would run past the end of an
    // incomplete triple.
    ASSERT_EQ(t.indices.size() % 3, 0u);
    double sum = 0;
    for (size_t i = 0; i < t.indices.size(); i += 3) {
        Vec2 a = t.points[t.indices[i]], b = t.points[t.indices[i + 1]], c = t.points[t.indices[i + 2]];
        float cross = Vec2::Cross(b - a, c - a);
        // With all triangles counter-clockwise and none flat, a flipped one cannot cancel out
        // another in the sum.
        EXPECT_GT(cross, 0);
        sum += cross * 0.5;
    }
    EXPECT_NEAR(sum, ShapeArea(s), 1e-3);
}

}  // namespace
}  // namespace ke
