#pragma once
// A line of text in the world: drawn centred on its object, at a height in
// world units (so it scales with the object and the camera), upright, with
// an optional outline. For labels that belong to the world, such as a
// counter on a piece.
//
// Template fields (besides the renderer's, see Renderer.h):
//   "text": "7", "fontSize": 0.4 (world units), "color": [r, g, b, a],
//   "bold": true, "outline": 0.05 (world units, 0 = none), "outlineColor": [r, g, b, a]
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace ke {

class TextMesh : public Renderer {
public:
    std::string text;
    float fontSize = 0.4f;
    Color color = Color::White();
    bool bold = true;
    float outline = 0;
    Color outlineColor = Color::Black();

    void SetText(std::string value) { text = std::move(value); }

    void Draw(RenderContext& ctx, const Affine2& objectToDesign, const Affine2& worldToDesign) override;
    std::optional<Rect> LocalBounds() const override;

    static void Reflect(TypeBuilder<TextMesh>& t);
};

}  // namespace ke
