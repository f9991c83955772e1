#pragma once
// Drawing shape sprites as glass. The software renderer does not smooth the
// edges of geometry, so every edge gets a thin outer strip fading to nothing;
// widths are in design pixels, so edges stay crisp at any zoom.
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace ke {

class RenderDevice;
struct ShapeMesh;

// See-through tinted glass: the fill in the tint (its alpha is the glass's),
// lighter towards the top, reflection streaks, a bright rim lit from the
// top-left and darker shading round the holes. xf maps the shape's local
// units to design pixels.
void DrawGlass(RenderDevice& device, const ShapeMesh& mesh, const Affine2& xf, Color tint);

// The soft drop shadow of glass: the glass colour darkened and
// translucent, fading out past its edges, outlined with the border colour.
void DrawGlassShadow(RenderDevice& device, const ShapeMesh& mesh, const Affine2& xf, Color glass, Color border);

// A wooden plank in the same shape: opaque, the tint its wood, growth rings
// in the grain colour following the outline and circling the holes, a
// bevel lit from the top-left and a dark edge.
void DrawWood(RenderDevice& device, const ShapeMesh& mesh, const Affine2& xf, Color tint, Color grain);

}  // namespace ke
