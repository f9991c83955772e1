/*
 * Turns sprite and rectangle requests into geometry for the virtual DrawGeometry and DrawQuad.
 * Sprite draws first go through Resolve, which swaps the shared texture for a device id cached in
 * uploaded_, and they draw nothing when it yields 0. BeginFrame opens a frame: it prunes that
 * cache, empties the clip stack and zeroes the counters.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cmath>

namespace ke {

RenderDevice::~RenderDevice() = default;

void RenderDevice::BeginFrame(Color clear) {
    // The cache holds weak pointers, so it never keeps a texture alive; an expired one means the
    // last owner is gone.
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (it->second.source.expired()) {
            DestroyTexture(it->second.id);
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
    clips_.clear();
    ApplyClip(nullptr);
    SetBlendMode(BlendMode::Blend);
    stats_ = {};
    // Cleared last, when no clip left from the previous frame can confine it.
    ClearFrame(clear);
}

// Stores the intersection with the current top, so an entry is already the full clip and PopClip
// can simply reapply the one below. With {0, 0, 100, 100} on the stack, pushing {80, 50, 50, 20}
// stores {80, 50, 20, 20}; rectangles that do not meet get a zero size, not a negative one.
void RenderDevice::PushClip(Rect r) {
    if (!clips_.empty()) {
        const Rect& top = clips_.back();
        float x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
        float x1 = std::min(r.xMax(), top.xMax()), y1 = std::min(r.yMax(), top.yMax());
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    // The pointer leads into the vector and may dangle after the next push, so ApplyClip must not
    // keep it.
    ApplyClip(&clips_.back());
}

void RenderDevice::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

void RenderDevice::FillRect(Rect r, Color colour) {
    Rgba8 c = Rgba8::From(colour);
    const Vertex v[4] = {{{r.x, r.y}, c, {}}, {{r.xMax(), r.y}, c, {}}, {{r.xMax(), r.yMax()}, c, {}},
                         {{r.x, r.yMax()}, c, {}}};
    static constexpr uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(0, v, idx);
}

TextureId RenderDevice::Resolve(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->pixels().Empty()) return 0;
    auto it = uploaded_.find(texture->id());
    if (it != uploaded_.end()) {
        Uploaded& u = it->second;
        if (u.version == texture->version()) return u.id;
        // A changed size makes the update fail; the copy is then created anew under a new id, so
        // callers should resolve again for each draw.
        if (!UpdateTexture(u.id, texture->pixels())) {
            DestroyTexture(u.id);
            u.id = CreateTexture(texture->pixels(), texture->filter());
        }
        u.version = texture->version();
        ++stats_.uploads;
        return u.id;
    }
    TextureId id = CreateTexture(texture->pixels(), texture->filter());
    // A failed creation is not cached, so the next call tries again.
    if (id == 0) return 0;
    uploaded_[texture->id()] = {texture, id, texture->version()};
    ++stats_.uploads;
    return id;
}

void RenderDevice::DrawSprite(const Sprite& sprite, const Affine2& xf, Color tint, bool flipX, bool flipY) {
    TextureId tex = Resolve(sprite.texture);
    if (tex == 0) return;
    Rect local = sprite.LocalRect();
    UvRect uv = sprite.Uv();
    // Flips mirror about the pivot, as the sprite's origin stays put.
    if (flipX) {
        // A span from -1 to 2 becomes -2 to 1.
        local.x = -local.xMax();
        std::swap(uv.u0, uv.u1);
    }
    if (flipY) {
        local.y = -local.yMax();
        std::swap(uv.v0, uv.v1);
    }
    DrawQuad(tex, xf, local, uv, tint);
}

void RenderDevice::DrawSpriteSliced(const Sprite& sprite, const Affine2& xf, Rect local, Color tint,
                                    float unitsPerPixel) {
    TextureId tex = Resolve(sprite.texture);
    if (tex == 0 || local.width <= 0 || local.height <= 0) return;
    UvRect uv = sprite.Uv();
    if (!sprite.Sliced()) {
        DrawQuad(tex, xf, local, uv, tint);
        return;
    }
    float k = unitsPerPixel < 0 ? 1.0f / sprite.pixelsPerUnit : unitsPerPixel;
    float bl = sprite.border.left * k, br = sprite.border.right * k;
    float bb = sprite.border.bottom * k, bt = sprite.border.top * k;
    // Borders of 30 and 10 on a width of 20 scale by 0.5 to 15 and 5, leaving a middle column of
    // zero width. The texture coordinates below keep the full borders, so corners are squeezed,
    // not cropped.
    if (bl + br > local.width) {
        float s = local.width / (bl + br);
        bl *= s;
        br *= s;
    }
    if (bb + bt > local.height) {
        float s = local.height / (bb + bt);
        bb *= s;
        bt *= s;
    }
    const float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
    const std::array<float, 4> xs{local.x, local.x + bl, local.xMax() - br, local.xMax()};
    // Rows from the top (local yMax) down, matching v.
    const std::array<float, 4> ys{local.yMax(), local.yMax() - bt, local.y + bb, local.y};
    const std::array<float, 4> us{uv.u0, uv.u0 + sprite.border.left / tw, uv.u1 - sprite.border.right / tw, uv.u1};
    const std::array<float, 4> vs{uv.v0, uv.v0 + sprite.border.top / th, uv.v1 - sprite.border.bottom / th, uv.v1};
    Rgba8 c = Rgba8::From(tint);
    std::array<Vertex, 16> v;
    // Upright slices meet on whole pixels: the software rasteriser leaves a
    // one-pixel seam where two pieces meet between pixels.
    const bool upright = xf.b == 0 && xf.c == 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            Vec2 p = xf.Apply({xs[i], ys[j]});
            if (upright) p = {std::round(p.x), std::round(p.y)};
            v[j * 4 + i] = {p, c, {us[i], vs[j]}};
        }
    std::array<uint32_t, 54> idx;
    size_t n = 0;
    for (uint32_t j = 0; j < 3; ++j)
        for (uint32_t i = 0; i < 3; ++i) {
            uint32_t a = j * 4 + i;
            // Two triangles from the cell's first corner a: the centre cell (i = j = 1) has a = 5
            // and gives 5, 6, 10 and 5, 10, 9. Nine cells of six indices fill idx exactly.
            for (uint32_t q : {a, a + 1, a + 5, a, a + 5, a + 4}) idx[n++] = q;
        }
    DrawGeometry(tex, v, idx);
}

// With y = 100 and height 50 the offset is 250, so local 150 lands on design 100 and local 100 on
// 150.
void RenderDevice::DrawSpriteRect(const Sprite& sprite, Rect r, Color tint) {
    // Maps local y-up [r.y, r.yMax] onto design [r.yMax, r.y], keeping x.
    Affine2 xf{1, 0, 0, -1, 0, 2 * r.y + r.height};
    if (sprite.Sliced()) {
        DrawSpriteSliced(sprite, xf, r, tint, 1.0f);
        return;
    }
    TextureId tex = Resolve(sprite.texture);
    if (tex != 0) DrawQuad(tex, xf, r, sprite.Uv(), tint);
}

}  // namespace ke
