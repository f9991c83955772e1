/*
 * Draws a sprite, or a plain colour without one, into the component's rectangle. Draw rejects
 * invisible or empty cases and then picks a path: a partial fill, a nine-slice or a single quad.
 * Fills build their own vertices, either as a cut rectangle or as a fan round the centre, and
 * texture coordinates follow position, so a partial fill uncovers the sprite instead of squeezing
 * it.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ke {

void UIImage::Reflect(TypeBuilder<UIImage>& t) {
    ReflectGraphic(t);
    t.Field("sprite", &UIImage::sprite)
        .Field("type", &UIImage::type)
        .Field("fillMethod", &UIImage::fillMethod)
        .Field("fillOrigin", &UIImage::fillOrigin)
        .Field("fillClockwise", &UIImage::fillClockwise)
        .Field("fillAmount", &UIImage::fillAmount)
        .Field("preserveAspect", &UIImage::preserveAspect)
        .Field("sliceScale", &UIImage::sliceScale);
}
KE_REGISTER_COMPONENT(UIImage);

void UIImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Axis 0 is the width and 1 the height, one canvas unit per sprite pixel.
    rt->SetSizeWithCurrentAnchors(0, sprite->rect.width);
    rt->SetSizeWithCurrentAnchors(1, sprite->rect.height);
}

Rect UIImage::AspectRect(Rect r) const {
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
    float spriteAspect = sprite->rect.width / sprite->rect.height;
    if (r.height <= 0) return r;
    // Whichever side is too long is shortened and centred. A 200 by 100 sprite in a 300 by 300
    // rectangle becomes 300 by 150, moved up by 75.
    if (r.width / r.height > spriteAspect) {
        float w = r.height * spriteAspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void UIImage::Draw(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0) return;
    Rect r = rt->rect();
    // The aspect and texture coordinate calculations further on divide by these sizes.
    if (r.width <= 0 || r.height <= 0) return;
    RenderDevice& device = ctx.render.device;
    if (type == ImageType::Filled) {
        DrawFilled(ctx, AspectRect(r), c);
        return;
    }
    // With no sprite and a type other than Filled, DrawFilled uses an amount of 1 and no texture,
    // which gives a solid rectangle.
    if (!sprite) {
        DrawFilled(ctx, r, c);
        return;
    }
    // A sprite whose Sliced() is false drops through to the plain quad, where preserveAspect
    // applies; the sliced path uses the full rectangle.
    if (type == ImageType::Sliced && sprite->Sliced()) {
        DrawSliced(ctx, r, c);
        return;
    }
    TextureId tex = device.Resolve(sprite->texture);
    if (tex != 0) device.DrawQuad(tex, ctx.xf, AspectRect(r), sprite->Uv(), c);
}

void UIImage::DrawSliced(UIDrawContext& ctx, Rect r, Color c) {
    // One sprite pixel of the border covers sliceScale canvas pixels; the
    // device puts upright slice lines on whole pixels.
    ctx.render.device.DrawSpriteSliced(*sprite, ctx.xf, r, c, sliceScale > 0 ? sliceScale : 1.0f);
}

void UIImage::DrawFilled(UIDrawContext& ctx, Rect r, Color c) {
    float amount = type == ImageType::Filled ? Clamp01(fillAmount) : 1.0f;
    if (amount <= 0) return;
    RenderDevice& device = ctx.render.device;
    TextureId tex = sprite ? device.Resolve(sprite->texture) : 0;
    // A sprite whose texture doesn't resolve draws nothing, rather than showing as a solid block
    // of colour.
    if (sprite && tex == 0) return;
    UvRect uv = sprite ? sprite->Uv() : UvRect{};
    Rgba8 rgba = Rgba8::From(c);
    // Texture coordinates of a local point: u along x, v down from the top edge.
    auto vertex = [&](Vec2 p) {
        float u = uv.u0 + (p.x - r.x) / r.width * (uv.u1 - uv.u0);
        float v = uv.v0 + (r.yMax() - p.y) / r.height * (uv.v1 - uv.v0);
        return Vertex{ctx.xf.Apply(p), rgba, {u, v}};
    };

    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
    auto quad = [&](Rect q) {
        verts = {vertex({q.x, q.y}), vertex({q.xMax(), q.y}), vertex({q.xMax(), q.yMax()}), vertex({q.x, q.yMax()})};
        idx = {0, 1, 2, 0, 2, 3};
    };

    // A full amount is a plain quad whatever the method, so the fan below handles partial sweeps
    // only.
    if (amount >= 1 || fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect q = r;
        if (amount < 1 && fillMethod == FillMethod::Horizontal) {
            q.width = r.width * amount;
            // Filling from the right moves the left edge: a quarter of a 200 wide rectangle is 50
            // wide and starts 150 in.
            if (fillOrigin == FillOrigin::Right) q.x = r.xMax() - q.width;
        } else if (amount < 1) {
            q.height = r.height * amount;
            if (fillOrigin == FillOrigin::Top) q.y = r.yMax() - q.height;
        }
        quad(q);
    } else {
        // A fan from the centre over the part of the rectangle's outline the sweep covers.
        Vec2 centre = r.center();
        float hw = r.width * 0.5f, hh = r.height * 0.5f;
        // Angles run anticlockwise from the right, with y up; an origin not named here starts at
        // the bottom.
        float start = fillOrigin == FillOrigin::Right ? 0.0f
                      : fillOrigin == FillOrigin::Top ? 90.0f
                      : fillOrigin == FillOrigin::Left ? 180.0f
                                                      : 270.0f;
        float dir = fillClockwise ? -1.0f : 1.0f;
        float sweep = amount * 360.0f;
        auto edgePoint = [&](float degrees) {
            float a = degrees * kDeg2Rad;
            Vec2 d{std::cos(a), std::sin(a)};
            // Distances along the ray to the vertical and horizontal sides; the nearer one lies on
            // the outline. With hw 100, hh 50 and 45 degrees they are about 141 and 71, so the
            // point is 50 right and 50 up, on the top side. The huge value stands for a side the
            // ray never meets.
            float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
            float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
            return centre + d * std::min(tx, ty);
        };
        // Angles (as distances along the sweep) of the outline's corners inside it.
        std::vector<float> along{0.0f};
        const float cornerDeg[4] = {std::atan2(hh, hw) * kRad2Deg, 180.0f - std::atan2(hh, hw) * kRad2Deg,
                                    180.0f + std::atan2(hh, hw) * kRad2Deg, 360.0f - std::atan2(hh, hw) * kRad2Deg};
        for (float cd : cornerDeg) {
            // Adding 720 keeps fmod's input positive. Clockwise from the top, a corner at 26.6
            // degrees is 63.4 along the sweep, so a quarter fill, 90 degrees, includes it.
            float k = std::fmod((cd - start) * dir + 720.0f, 360.0f);
            // Without these corners the triangles would cut straight across them. The ends are
            // left out here because 0 and the sweep are added on their own.
            if (k > 0 && k < sweep) along.push_back(k);
        }
        // The fan joins neighbouring points, so they must be in sweep order; the sweep itself is
        // larger than the rest and can go last.
        std::sort(along.begin(), along.end());
        along.push_back(sweep);
        verts.push_back(vertex(centre));
        for (float k : along) verts.push_back(vertex(edgePoint(start + dir * k)));
        // Vertex 0 is the centre. Points at 0, 63.4 and 90 make two triangles, 0 1 2 and 0 2 3.
        for (uint32_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, i, i + 1});
    }
    device.DrawGeometry(tex, verts, idx);
}

}  // namespace ke
