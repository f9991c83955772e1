/*
 * Draws a sprite component and reports the rectangle it covers. Draw sends shape sprites to the
 * painter of their material and textured ones to the device, whole or sliced, with the colour from
 * DrawColor for all but glass shadows. LocalBounds splits into the same shape, sliced and whole
 * cases, so a change to how Draw places a sprite needs a matching one there. The rest binds the
 * fields to templates and turns the two enums into text and back.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/GlassPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSprite.h"

namespace ke {

KE_REGISTER_COMPONENT(SpriteRenderer);

std::string_view ToString(SpriteDrawMode m) { return m == SpriteDrawMode::Sliced ? "Sliced" : "Simple"; }

// Matching is exact and case-sensitive; out is untouched on failure.
bool TryParse(std::string_view text, SpriteDrawMode& out) {
    if (text == "Simple") out = SpriteDrawMode::Simple;
    else if (text == "Sliced") out = SpriteDrawMode::Sliced;
    else return false;
    return true;
}

std::string_view ToString(SpriteMaskInteraction m) {
    switch (m) {
        case SpriteMaskInteraction::VisibleInsideMask: return "VisibleInsideMask";
        case SpriteMaskInteraction::VisibleOutsideMask: return "VisibleOutsideMask";
        case SpriteMaskInteraction::None: break;
    }
    return "None";
}

bool TryParse(std::string_view text, SpriteMaskInteraction& out) {
    if (text == "None") out = SpriteMaskInteraction::None;
    else if (text == "VisibleInsideMask") out = SpriteMaskInteraction::VisibleInsideMask;
    else if (text == "VisibleOutsideMask") out = SpriteMaskInteraction::VisibleOutsideMask;
    else return false;
    return true;
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    ReflectRenderer(t);
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

Color SpriteRenderer::DrawColor() const {
    Color c = color;
    Color p;
    if (TryGetProperty("_MainColor", p)) c = c * p;
    // _BaseColor replaces red, green and blue, including what _MainColor did to them, but
    // multiplies alpha: alpha 0.5 with a base of (1, 0, 0, 0.5) gives (1, 0, 0, 0.25).
    if (TryGetProperty("_BaseColor", p)) c = {p.r, p.g, p.b, c.a * p.a};
    return c;
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    // An empty rectangle rather than no value, in step with Draw, which paints nothing.
    if (!sprite) return Rect{};
    Rect r;
    if (sprite->shape) {
        // Room for the edge strips and a shadow's softness.
        const Rect& b = sprite->shape->bounds;
        const float m = 0.25f;
        r = {b.x - m, b.y - m, b.width + 2 * m, b.height + 2 * m};
    } else if (drawMode == SpriteDrawMode::Sliced) {
        Vec2 p = sprite->pivot;
        // size is already in local units, so pixelsPerUnit plays no part; Draw passes the same
        // rectangle to DrawSpriteSliced.
        r = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    } else {
        r = sprite->LocalRect();
    }
    // Mirroring turns the rectangle about the object's origin.
    if (flipX) r.x = -r.xMax();
    // A span from y -1 to 3 becomes -3 to 1: the negated top is the new bottom, and the height
    // stays.
    if (flipY) r.y = -r.yMax();
    return r;
}

void SpriteRenderer::Draw(RenderContext& ctx, const Affine2& objectToDesign, const Affine2&) {
    if (!sprite) return;
    if (sprite->shape) {
        // The mirroring sits rightmost, so it acts about the local origin before the object is
        // placed.
        Affine2 xf = objectToDesign * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
        switch (painter()) {
            case ShapePainter::GlassShadow: {
                Color glass = Color::White(), border = Color::Clear();
                TryGetProperty("_GlassColor", glass);
                TryGetProperty("_BorderColor", border);
                // The shadow takes color itself, not DrawColor, so _MainColor and _BaseColor do
                // not affect it.
                DrawGlassShadow(ctx.device, *sprite->shape, xf, glass * color, border);
                return;
            }
            case ShapePainter::Wood: {
                Color grain = Color::Clear();
                TryGetProperty("_GrainColor", grain);
                DrawWood(ctx.device, *sprite->shape, xf, DrawColor(), grain);
                return;
            }
            case ShapePainter::Glass: break;
        }
        DrawGlass(ctx.device, *sprite->shape, xf, DrawColor());
        return;
    }
    Color tint = DrawColor();
    if (tint.a <= 0) return;
    if (drawMode == SpriteDrawMode::Sliced) {
        Vec2 p = sprite->pivot;
        Affine2 xf = objectToDesign * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
        ctx.device.DrawSpriteSliced(*sprite, xf, Rect{-p.x * size.x, -p.y * size.y, size.x, size.y}, tint);
        return;
    }
    ctx.device.DrawSprite(*sprite, objectToDesign, tint, flipX, flipY);
}

}  // namespace ke
