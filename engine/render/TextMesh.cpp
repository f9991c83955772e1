/*
 * Draws a world-space label by converting its sizes in world units to whole pixels under the
 * current transform, then passing the text to the shared TextRenderer with only the object's
 * position.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/render/Text.h"

namespace ke {

KE_REGISTER_COMPONENT(TextMesh);

void TextMesh::Reflect(TypeBuilder<TextMesh>& t) {
    ReflectRenderer(t);
    t.Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("color", &TextMesh::color)
        .Field("bold", &TextMesh::bold)
        .Field("outline", &TextMesh::outline)
        .Field("outlineColor", &TextMesh::outlineColor);
}

std::optional<Rect> TextMesh::LocalBounds() const {
    // Generous: about one character-height per character, centred.
    float w = fontSize * 0.7f * static_cast<float>(std::max<size_t>(1, text.size())) + 2 * outline;
    float h = fontSize * 1.3f + 2 * outline;
    return Rect{-w / 2, -h / 2, w, h};
}

void TextMesh::Draw(RenderContext& ctx, const Affine2& objectToDesign, const Affine2&) {
    if (text.empty() || color.a <= 0) return;
    // The root of the area scale gives one length factor, even when mirrored or unevenly scaled: a
    // determinant of -6400 gives 80, so a fontSize of 0.4 asks for a 32-pixel font.
    const float pixelsPerUnit = std::sqrt(std::fabs(objectToDesign.Determinant()));
    TextStyle style;
    style.weight = bold ? FontWeight::Bold : FontWeight::Regular;
    style.size = std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 4, 400);
    // Rounding must not lose a wanted outline: 0.05 at 6 pixels per unit is 0.3, which becomes 1,
    // not 0.
    style.outline = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelsPerUnit))) : 0;
    style.align = TextAlign::Center;
    ctx.text.DrawAt(text, style, objectToDesign.Apply({0, 0}), {0.5f, 0.5f}, color, outlineColor);
}

}  // namespace ke
