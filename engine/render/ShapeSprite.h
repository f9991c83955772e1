#pragma once
// Sprites made from shapes: an outline with its holes, in local
// units, cleaned and triangulated once and kept for the process (of those
// nobody holds, the least recently used leave once many have been made).
// SpriteRenderer draws such a sprite as tinted glass (see GlassPainter.h);
// the sprite also carries a small picture of the shape, so UI images can
// show it too.
//
// In templates a sprite field takes the shape instead of a sprite name:
//   "sprite": {"shape": {
//       "outline": [[-2, -1], [2, -1], [2, 1], [-2, 1]],   // any simple polygon, or:
//       "size": [4, 2], "cornerRadius": 0.4,                // a (rounded) rectangle, or:
//       "radius": 1.5,                                      // a circle
//       "center": [0, 0],                                   // of the rectangle or circle
//       "holes": [[-1.4, 0], [1.4, 0]], "holeRadius": 0.32, // round holes at these points
//       "holePaths": [[[x, y], ...], ...]                   // holes of any shape
//   }}
// Every key may be left out ("size" then wins over "radius"); the same
// description always gives the same sprite, so a body and its shadow
// share one triangulation.
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/physics/Geometry2D.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ke {

struct ShapeDesc {
    std::vector<Vec2> outline;
    Vec2 size{0, 0};
    float cornerRadius = 0;
    float radius = 0;
    Vec2 center{0, 0};
    std::vector<Vec2> holes;
    float holeRadius = 0.3f;
    std::vector<std::vector<Vec2>> holePaths;

    // The authored paths (before cleaning).
    PolygonWithHoles Paths() const;
    static void Reflect(TypeBuilder<ShapeDesc>& t);
};

// What drawing a shape needs, in local units (y up).
struct ShapeMesh {
    ShapeDesc desc;
    PolygonWithHoles shape;  // cleaned: outline counter-clockwise, holes clockwise
    Rect bounds;
    // The filled region; light is the lightening (negative: darkening) of
    // the glass colour at each point, a plane over the shape so triangles
    // interpolate it exactly.
    std::vector<Vec2> fillPoints;
    std::vector<float> fillLight;
    std::vector<uint32_t> fillIndices;
    // Reflection streaks across the glass, clipped to the shape; alpha per point.
    std::vector<Vec2> glossPoints;
    std::vector<float> glossAlpha;
    std::vector<uint32_t> glossIndices;
};

// The sprite of a shape (the same object for equal descriptions while one is
// held or kept), or null with one error line when nothing usable remains. With
// `problem` given, nothing is logged and the fault is told there instead.
SpriteRef MakeShapeSprite(const ShapeDesc& desc, std::string* problem = nullptr);
// A sprite from paths given in code (saved templates get them as an outline
// and hole paths).
SpriteRef MakeShapeSprite(const PolygonWithHoles& paths);
// Forgets every kept sprite (for measuring a first load); sprites still
// held stay valid, but new requests no longer share them.
void ForgetKeptShapeSprites();

}  // namespace ke
