#pragma once
// Draws a sprite on its object: tinted, mirrored, whole or nine-sliced to a
// size. A sprite made from a shape (ShapeSprite.h) is drawn by its
// material's painter (Material.h): glass, the drop shadow of glass, or wood.
//
// Template fields (besides the renderer's, see Renderer.h):
//   "sprite": "circle" or {"shape": {...}}      (null: draws nothing)
//   "color": [r, g, b, a] or "#RRGGBBAA"        (default white)
//   "flipX", "flipY": false
//   "drawMode": "Simple" or "Sliced"; "size": [w, h] in local units (Sliced)
//   "maskInteraction": "None", "VisibleInsideMask" or "VisibleOutsideMask" (kept as data)
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <string_view>

namespace ke {

enum class SpriteDrawMode : int { Simple = 0, Sliced = 1 };
std::string_view ToString(SpriteDrawMode m);
bool TryParse(std::string_view text, SpriteDrawMode& out);

enum class SpriteMaskInteraction : int { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };
std::string_view ToString(SpriteMaskInteraction m);
bool TryParse(std::string_view text, SpriteMaskInteraction& out);

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // The colour as drawn (material properties applied), for sprites.
    Color DrawColor() const;

    void Draw(RenderContext& ctx, const Affine2& objectToDesign, const Affine2& worldToDesign) override;
    std::optional<Rect> LocalBounds() const override;

    static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace ke
