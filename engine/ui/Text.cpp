/*
 * Draws a string inside its rectangle: builds a style from the fields, shrinks the size if asked,
 * measures the block, places it by the anchor and hands it to the text renderer. The fitted size
 * is kept between draws, as finding it can take several measurements.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace ke {

void Text::Reflect(TypeBuilder<Text>& t) {
    ReflectGraphic(t);
    t.Field("text", &Text::text)
        .Field("fontWeight", &Text::fontWeight)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize);
}
KE_REGISTER_COMPONENT(Text);

namespace {

// Both helpers rely on the anchors being numbered row by row from the top left: 5 is column 2, row
// 1, the middle right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

// Sizes below 1 and negative outlines are raised to valid values. Wrapping leaves room for the
// outline on both sides: a width of 300 with an outline of 4 wraps at 292.
TextStyle Text::Style() const {
    TextStyle s;
    s.weight = fontWeight;
    s.size = std::max(1, fontSize);
    s.outline = std::max(0, outlineWidth);
    int col = Column(alignment);
    s.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
    if (wrap)
        if (const RectTransform* rt = transform()->AsRect())
            s.wrapWidth = std::max(1, static_cast<int>(rt->rect().width) - 2 * s.outline);
    return s;
}

int Text::FitSize(TextRenderer& renderer, Rect r) {
    // Reuses the last result while these inputs match. A new field that affects the measured size
    // must be added here and to the writes below, or a stale size would be used.
    if (fitted_ > 0 && fitText_ == text && fitFrom_ == fontSize && fitMin_ == minFontSize && fitW_ == r.width &&
        fitH_ == r.height && fitWeight_ == fontWeight && fitWrap_ == wrap && fitOutline_ == outlineWidth)
        return fitted_;
    TextStyle s = Style();
    int lowest = std::clamp(minFontSize, 1, std::max(1, fontSize));
    int size = std::max(1, fontSize);
    for (;;) {
        s.size = size;
        Vec2 m = renderer.Measure(text, s);
        // Half a pixel of slack absorbs rounding. At the lowest size the loop ends even if the
        // text still doesn't fit.
        if ((m.x <= r.width + 0.5f && m.y <= r.height + 0.5f) || size <= lowest) break;
        // Steps down by about a twelfth, at least 1: 40, 37, 34, 32. The result is the first size
        // tried that fits, which may not be the largest possible.
        size = std::max(lowest, size - std::max(1, size / 12));
    }
    fitText_ = text;
    fitFrom_ = fontSize;
    fitMin_ = minFontSize;
    fitW_ = r.width;
    fitH_ = r.height;
    fitWeight_ = fontWeight;
    fitWrap_ = wrap;
    fitOutline_ = outlineWidth;
    fitted_ = size;
    return size;
}

void Text::Draw(UIDrawContext& ctx) {
    if (text.empty()) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Color fill = DrawColor(ctx.alpha);
    Color outline = outlineColor * tint();
    // The outline fades with the text's own alpha as well as the inherited one.
    outline.a *= ctx.alpha * color.a;
    if (fill.a <= 0 && outline.a <= 0) return;
    Rect r = rt->rect();
    TextRenderer& renderer = ctx.render.text;
    TextStyle style = Style();
    // Without bestFit the kept size is cleared, so drawnFontSize reports fontSize again.
    if (bestFit) style.size = FitSize(renderer, r);
    else fitted_ = 0;
    Vec2 block = renderer.Measure(text, style);
    if (block.x <= 0 || block.y <= 0) return;

    int col = Column(alignment), row = Row(alignment);
    // A block 100 wide in a rectangle 300 wide from x = -150 starts at -50 when centred.
    float left = col == 0 ? r.x : col == 1 ? r.x + (r.width - block.x) * 0.5f : r.xMax() - block.x;
    float top = row == 0 ? r.yMax() : row == 1 ? r.yMax() - (r.height - block.y) * 0.5f : r.y + block.y;
    // The renderer's block space is y-down from its top-left corner.
    Affine2 xf = ctx.xf * Affine2{1, 0, 0, -1, left, top};
    // Unrotated, unscaled text lands on whole pixels so it stays sharp.
    if (std::fabs(xf.a - 1) < 1e-4f && std::fabs(xf.d - 1) < 1e-4f && std::fabs(xf.b) < 1e-4f &&
        std::fabs(xf.c) < 1e-4f) {
        xf.a = xf.d = 1;
        xf.b = xf.c = 0;
        xf.tx = std::round(xf.tx);
        xf.ty = std::round(xf.ty);
    }
    renderer.Draw(text, style, xf, fill, outline);
}

}  // namespace ke
