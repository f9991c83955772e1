#pragma once
// Plane geometry behind the colliders: cleaning authored paths, splitting a
// polygon with holes into the small convex pieces the solver accepts, and
// exact point and circle tests against the whole shape.
//
// Units: one world unit is one metre everywhere in the physics module (the
// solver is tuned for bodies of 0.1 to 10 m). kMinFeature is therefore 5 mm,
// which is also the solver's own linear slop.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ke {

// Shortest edge and thinnest piece that may reach the solver; anything
// smaller is welded away or dropped.
constexpr float kMinFeature = 0.005f;
// Most vertices of one convex piece (the solver's own limit).
constexpr int kMaxPieceVertices = 8;

using Path2D = std::vector<Vec2>;

// A filled outline minus its holes. After CleanShape the outline runs
// counter-clockwise, every hole clockwise, and every hole lies strictly inside
// the outline without touching another hole.
struct PolygonWithHoles {
    Path2D outline;
    std::vector<Path2D> holes;
};

struct ConvexPiece {
    std::array<Vec2, kMaxPieceVertices> points{};
    int count = 0;  // counter-clockwise, 3..kMaxPieceVertices
};

// Triangles over the cleaned shape's vertices, counter-clockwise, for drawing.
struct Triangulation {
    std::vector<Vec2> points;
    std::vector<unsigned> indices;  // three per triangle
};

enum class Winding { CounterClockwise, Clockwise };

// Positive for counter-clockwise paths.
float SignedArea(const Path2D& path);

// Drops non-finite points, welds points closer than minEdge, removes collinear
// points and zero-width spikes, then orients the path. Returns an empty path
// when fewer than three points or no area remain.
Path2D CleanPath(const Path2D& path, Winding winding, float minEdge = kMinFeature);

// Cleans every path and keeps only the holes that are usable (non-degenerate,
// strictly inside the outline, not touching an earlier kept hole). An unusable
// outline gives an empty shape. With problem given, it also receives what
// FindShapeProblem would say (empty when the shape is sound).
PolygonWithHoles CleanShape(const PolygonWithHoles& shape, std::string* problem = nullptr);

// Empty when the shape can be used as authored; otherwise a short sentence
// naming the first fault (for the one log line that reports a bad template).
std::string FindShapeProblem(const PolygonWithHoles& shape);

// Outline area minus hole areas of the cleaned shape.
float ShapeArea(const PolygonWithHoles& shape);

// Triangles of the filled region (holes left open). Expects CleanShape output.
Triangulation TriangulateCleanShape(const PolygonWithHoles& cleaned);

// Convex pieces of at most kMaxPieceVertices vertices whose union is the
// filled region, none with an edge or a width under kMinFeature.
std::vector<ConvexPiece> DecomposeConvex(const PolygonWithHoles& shape);
std::vector<ConvexPiece> DecomposeCleanShape(const PolygonWithHoles& cleaned);

float PieceArea(const ConvexPiece& piece);

// Crossing-number test; points on the boundary may go either way.
bool PointInPath(const Path2D& path, Vec2 p);

// A cleaned shape with the bounds that make repeated queries cheap.
struct PreparedShape {
    PolygonWithHoles shape;
    Rect bounds;
    std::vector<Rect> holeBounds;
};
PreparedShape PrepareShape(PolygonWithHoles cleaned);

// Inside the outline and inside no hole.
bool PointInShape(const PreparedShape& shape, Vec2 p);
bool PointInShape(const PolygonWithHoles& shape, Vec2 p);

// True when the closed disc meets the filled region: a disc wholly inside a
// hole (or wholly outside the outline) does not overlap; one reaching the rim
// of a hole or the outline does.
bool CircleOverlapsShape(const PreparedShape& shape, Vec2 center, float radius);
bool CircleOverlapsShape(const PolygonWithHoles& shape, Vec2 center, float radius);

// Path builders (counter-clockwise) for the compact shape descriptions.
Path2D MakeRectanglePath(Vec2 center, Vec2 size);
Path2D MakeCirclePath(Vec2 center, float radius, int segments);
Path2D MakeRoundedRectanglePath(Vec2 center, Vec2 size, float cornerRadius, int segmentsPerCorner);

}  // namespace ke
