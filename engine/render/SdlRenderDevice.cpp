// Both backends draw through an SDL_Renderer: the window backend with the
// window's (usually hardware) renderer and a 1080 x 1920 logical size, the
// offscreen backend with the software renderer on a surface.
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlRuntime.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace ke {
namespace {

// Draws RenderDevice's quads and triangles through SDL. Textures live in a map from id to
// SDL_Texture; each textured draw looks its texture up and sets tint and blend mode on it, then
// takes SDL's copy call for quads that are still rectangles or the geometry call for the rest. A
// clip with no area is kept as a flag that the draw calls check. The derived devices create the
// renderer in Open, which must succeed before any drawing, and destroy it before the surface or
// window beneath it.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
static_assert(offsetof(Vertex, pos) == 0);

SDL_BlendMode ToSdl(BlendMode m) {
    switch (m) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Blend: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// renderer_ stays null until a derived Open creates it; its lifetime and the textures' are managed
// here.
class SdlDevice : public RenderDevice {
public:
    // The derived destructors have already done this while their surface or window still existed;
    // the second call finds an empty map and a null renderer.
    ~SdlDevice() override { DestroyRenderer(); }

    void DrawGeometry(TextureId tex, std::span<const Vertex> v, std::span<const uint32_t> idx) override {
        if (v.empty() || idx.empty() || clippedOut_) return;
        // The vertices carry the tint themselves, so the texture's own modulation is set to
        // neutral white.
        SDL_Texture* t = Prepare(tex, Rgba8{255, 255, 255, 255});
        // Id 0 means untextured and goes on with a null texture; an unknown id draws nothing
        // instead of a solid shape.
        if (tex != 0 && !t) return;
        const Vertex* p = v.data();
        // SDL reads the vertices in place: three pointers into the first Vertex, each stepping by
        // sizeof(Vertex). The colour cast relies on Rgba8 being laid out like SDL_Color.
        if (SDL_RenderGeometryRaw(renderer_, t, &p->pos.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&p->color), sizeof(Vertex), &p->uv.x,
                                  sizeof(Vertex), static_cast<int>(v.size()), idx.data(),
                                  static_cast<int>(idx.size()), 4) != 0) {
            LogOnce("geometry", SDL_GetError());
            return;
        }
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(idx.size() / 3);
    }

    void DrawQuad(TextureId tex, const Affine2& xf, Rect local, UvRect uv, Color tint) override {
        if (clippedOut_ || local.width == 0 || local.height == 0) return;
        // Local y points up, so the top edge is yMax and takes v0. ex runs along the top edge, ey
        // from the top edge to the bottom one.
        Vec2 tl = xf.Apply({local.x, local.yMax()});
        Vec2 tr = xf.Apply({local.xMax(), local.yMax()});
        Vec2 bl = xf.Apply({local.x, local.y});
        Vec2 ex = tr - tl, ey = bl - tl;
        Rgba8 c = Rgba8::From(tint);
        if (c.a == 0) return;
        float w = ex.Length(), h = ey.Length();
        if (w < 1e-4f || h < 1e-4f) return;
        // Dot over w * h is the cosine of the corner angle, so this accepts corners within about
        // 0.06 degrees of square. With w = 100 and h = 50 the dot product may reach 5. Sheared and
        // untextured quads go to the triangles below.
        if (tex != 0 && std::fabs(Vec2::Dot(ex, ey)) <= 1e-3f * w * h) {
            // A rotated, scaled, possibly mirrored rectangle: the renderer's
            // own copy path, which filters textures (the software renderer's
            // triangle path samples nearest).
            SDL_Texture* t = Prepare(tex, c);
            if (!t) return;
            int tw = 0, th = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
            int flip = SDL_FLIP_NONE;
            // A source rectangle cannot run backwards, so a reversed range is swapped and
            // remembered as a flip. XOR lets a mirroring transform cancel it further down.
            if (uv.u0 > uv.u1) {
                std::swap(uv.u0, uv.u1);
                flip ^= SDL_FLIP_HORIZONTAL;
            }
            if (uv.v0 > uv.v1) {
                std::swap(uv.v0, uv.v1);
                flip ^= SDL_FLIP_VERTICAL;
            }
            // Both edges are rounded, not the width, so neighbouring regions of one texture meet
            // on the same texel. For tw = 100, u 0.254 to 0.506 gives edges 25 and 51, width 26.
            SDL_Rect src{static_cast<int>(std::lround(uv.u0 * tw)), static_cast<int>(std::lround(uv.v0 * th)), 0, 0};
            src.w = static_cast<int>(std::lround(uv.u1 * tw)) - src.x;
            src.h = static_cast<int>(std::lround(uv.v1 * th)) - src.y;
            if (src.w <= 0 || src.h <= 0) return;
            // SDL turns clockwise in degrees, which with y down on screen is the sign atan2 gives:
            // ex = (0, 10) yields 90.
            double angle = std::atan2(ex.y, ex.x) * kRad2Deg;
            float sn = static_cast<float>(std::sin(angle * kDeg2Rad)), cs = static_cast<float>(std::cos(angle * kDeg2Rad));
            // (-sn, cs) is where a pure rotation would send the downward edge; if ey points the
            // other way, the transform mirrors. For ex = (-10, 0), ey = (0, 5) the angle is 180
            // and the dot product -5: half a turn plus a vertical flip, which makes a horizontal
            // mirror.
            if (Vec2::Dot(ey, {-sn, cs}) < 0) flip ^= SDL_FLIP_VERTICAL;
            if (std::fabs(angle) < 1e-3) angle = 0;
            Vec2 centre = tl + ex * 0.5f + ey * 0.5f;
            // SDL rotates about the centre of dst, so dst is the unrotated rectangle around the
            // true centre. With tl = (100, 100), ex = (0, 40), ey = (-20, 0) it is {70, 110, 40,
            // 20}, turned by 90.
            SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
            if (SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip)) != 0) {
                LogOnce("copy", SDL_GetError());
                return;
            }
            ++stats_.drawCalls;
            stats_.triangles += 2;
            return;
        }
        // The general parallelogram as two triangles sharing the tl-br diagonal; DrawGeometry does
        // the texture lookup and the counting.
        Vec2 br = tr + ey;
        const Vertex v[4] = {{tl, c, {uv.u0, uv.v0}}, {tr, c, {uv.u1, uv.v0}}, {br, c, {uv.u1, uv.v1}},
                             {bl, c, {uv.u0, uv.v1}}};
        static constexpr uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        DrawGeometry(tex, v, idx);
    }

    void SetBlendMode(BlendMode mode) override {
        blend_ = ToSdl(mode);
        // Untextured geometry blends by the renderer's draw mode, textured draws by the texture's,
        // so the mode is both set here and kept for Prepare.
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }

    TextureId CreateTexture(const Image& img, TextureFilter filter) override {
        // Upload reads width * height * 4 bytes, so the buffer must hold exactly that. The cast
        // comes first to keep the product out of int.
        if (img.Empty() || img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4) {
            Log::Error("render: cannot create a texture from an empty or malformed image");
            return 0;
        }
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        if (!t) {
            Log::Error("render: cannot create a {}x{} texture: {}", img.width, img.height, SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        Upload(t, img);
        TextureId id = nextId_++;
        textures_[id] = t;
        return id;
    }

    // Replaces the pixels under the same id. The size must match the existing texture; on false
    // the old pixels stay.
    bool UpdateTexture(TextureId tex, const Image& img) override {
        auto it = textures_.find(tex);
        if (it == textures_.end() || img.Empty()) return false;
        int w = 0, h = 0;
        SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
        if (w != img.width || h != img.height) return false;
        Upload(it->second, img);
        return true;
    }

    void DestroyTexture(TextureId tex) override {
        auto it = textures_.find(tex);
        if (it == textures_.end()) return;
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }

    size_t TextureCount() const override { return textures_.size(); }

protected:
    SdlDevice(int w, int h) : RenderDevice(w, h) {}

    // Finishes construction once the renderer exists.
    void Setup() {
        // SDL starts a renderer with blending off for draws, while blend_ starts at BLEND; this
        // brings the two in step.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void ClearFrame(Color clear) override {
        Rgba8 c = Rgba8::From(clear);
        // The clear colour's alpha is ignored: the target starts out opaque.
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    void ApplyClip(const Rect* clip) override {
        clippedOut_ = false;
        if (!clip) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        // Rounded outwards so partly covered pixels stay inside: x from 10.4 to 20.2 becomes 10 to
        // 21, width 11.
        int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
        int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
        if (x1 <= x0 || y1 <= y0) {
            // SDL keeps its previous clip rectangle here, so the flag alone holds back drawing
            // until the next ApplyClip.
            clippedOut_ = true;
            return;
        }
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer_, &r);
    }

    // Textures and renderer go before the surface or window they draw to.
    void DestroyRenderer() {
        // SDL_DestroyRenderer frees its remaining textures too, so they are destroyed and
        // forgotten first; no stale pointer stays in the map.
        for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
        textures_.clear();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }

    // SDL copies the whole viewport into a buffer with rows of w * 4 bytes, so w and h must be the
    // viewport's size in pixels. A failed read gives an empty image.
    Image ReadRenderer(int w, int h) {
        Image img(w, h);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
            Log::Error("render: cannot read the frame back: {}", SDL_GetError());
            return {};
        }
        return img;
    }

    void LogOnce(const char* what, const char* error) {
        // One flag serves the whole device: after the first failure, later ones stay silent even
        // for another kind of draw, so a failing call cannot fill the log frame after frame.
        if (loggedFailure_) return;
        loggedFailure_ = true;
        Log::Error("render: {} failed: {}", what, error);
    }

    SDL_Renderer* renderer_ = nullptr;

private:
    // Tint and blend mode are state of the SDL_Texture and outlast a draw, so they are set anew
    // each time. Null stands for both id 0 and an unknown id; callers tell them apart by tex.
    SDL_Texture* Prepare(TextureId tex, Rgba8 tint) {
        if (tex == 0) return nullptr;
        auto it = textures_.find(tex);
        if (it == textures_.end()) return nullptr;
        SDL_Texture* t = it->second;
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t, tint.a);
        SDL_SetTextureBlendMode(t, blend_);
        return t;
    }

    // RGBA32 is r, g, b, a in byte order, ARGB8888 a packed 32-bit value: on a little-endian
    // machine opaque red 255, 0, 0, 255 is stored as 0, 0, 255, 255. scratch_ is kept to reuse its
    // memory.
    void Upload(SDL_Texture* t, const Image& img) {
        scratch_.resize(img.rgba.size());
        SDL_ConvertPixels(img.width, img.height, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, scratch_.data(), img.width * 4);
        SDL_UpdateTexture(t, nullptr, scratch_.data(), img.width * 4);
    }

    std::unordered_map<TextureId, SDL_Texture*> textures_;
    // Starts at 1 because 0 means "no texture" in draws and failure in CreateTexture.
    TextureId nextId_ = 1;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    bool clippedOut_ = false;
    bool loggedFailure_ = false;
    std::vector<uint8_t> scratch_;
};

class OffscreenDevice final : public SdlDevice {
public:
    // Acquired in the constructor, so the destructor's release balances it even when Open fails.
    OffscreenDevice(int w, int h) : SdlDevice(w, h) { sdl::AcquireBase(); }
    ~OffscreenDevice() override {
        // The renderer goes before its surface.
        DestroyRenderer();
        if (surface_) SDL_FreeSurface(surface_);
        sdl::ReleaseBase();
    }

    bool Open() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            Log::Error("render: cannot create a {}x{} offscreen surface: {}", width_, height_, SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            Log::Error("render: cannot create the software renderer: {}", SDL_GetError());
            return false;
        }
        Setup();
        return true;
    }

    const char* BackendName() const override { return "offscreen"; }
    // SDL queues draw commands; flushing makes them land in the surface.
    void Present() override { SDL_RenderFlush(renderer_); }
    Image ReadPixels() override { return ReadRenderer(width_, height_); }

private:
    SDL_Surface* surface_ = nullptr;
};

class WindowDevice final : public SdlDevice {
public:
    WindowDevice() : SdlDevice(kDesignWidth, kDesignHeight) {}
    ~WindowDevice() override {
        DestroyRenderer();
        if (window_) SDL_DestroyWindow(window_);
        // video_ is true only after a successful acquire, so a failed Open releases nothing it
        // never held.
        if (video_) sdl::ReleaseVideo();
    }

    bool Open(const WindowOptions& o) {
        video_ = sdl::AcquireVideo();
        if (!video_) return false;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   flags);
        if (!window_) {
            Log::Error("render: cannot open a {}x{} window: {}", o.width, o.height, SDL_GetError());
            return false;
        }
        Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        if (!o.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        // Reached when software was asked for or no accelerated renderer could be made.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error("render: cannot create a renderer for the window: {}", SDL_GetError());
            return false;
        }
        // Drawing stays in design units and SDL scales and centres it: a 540 x 1200 output shows
        // 1080 x 1920 at half size, 540 x 960, with bars of 120 above and below.
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        Setup();
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info("render: window renderer {}", info.name);
        return true;
    }

    const char* BackendName() const override { return "window"; }
    void Present() override { SDL_RenderPresent(renderer_); }

    Image ReadPixels() override {
        // The whole window, bars included: lift the logical size for the read.
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        SDL_RenderSetViewport(renderer_, nullptr);
        Image img = ReadRenderer(w, h);
        // ReadRenderer reports failure by an empty image, so this line also restores the scaling
        // after a failed read.
        SDL_RenderSetLogicalSize(renderer_, width_, height_);
        return img;
    }

private:
    SDL_Window* window_ = nullptr;
    bool video_ = false;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("render: offscreen size {}x{} is not valid", width, height);
        return nullptr;
    }
    auto d = std::make_unique<OffscreenDevice>(width, height);
    // Dropping d runs its destructor, which frees whatever Open had already created.
    if (!d->Open()) return nullptr;
    return d;
}

std::unique_ptr<RenderDevice> CreateWindowDevice(const WindowOptions& options) {
    auto d = std::make_unique<WindowDevice>();
    if (!d->Open(options)) return nullptr;
    return d;
}

}  // namespace ke
