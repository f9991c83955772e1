#pragma once
// The drawing layer: one interface, two backends (a window and an offscreen
// surface). Everything is drawn in design pixels: 1080 x 1920, origin at the
// top-left corner, x to the right, y down. Blending is straight alpha over.
//
// Sprite drawing works in a sprite's local space, which is y-up (like the
// world): the image's top edge is at the larger y, the pivot at the origin,
// one unit = pixelsPerUnit sprite pixels. The transform passed in maps that
// local space to design pixels, so a camera or a y-up canvas supplies the
// flip (see Affine2::FlipY). DrawSpriteRect takes design rectangles directly.
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace ke {

struct Sprite;

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;

// A device texture. 0 means "no texture" (plain coloured geometry).
using TextureId = uint32_t;

// Position in design pixels, colour, texture coordinate (0..1, v down).
struct Vertex {
    Vec2 pos;
    Rgba8 color{255, 255, 255, 255};
    Vec2 uv;
};

enum class BlendMode : int { Blend = 0, Add = 1, Opaque = 2 };

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int uploads = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // "window" or "offscreen".
    virtual const char* BackendName() const = 0;
    // The design size the frame is drawn in.
    Vec2 DesignSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Clears the frame, resets the clip stack and blend mode, and releases
    // device copies of textures nobody holds any more.
    void BeginFrame(Color clear);
    // Shows the frame (window) or finishes it (offscreen).
    virtual void Present() = 0;

    // Indexed triangles; tex 0 draws plain per-vertex colour.
    virtual void DrawGeometry(TextureId tex, std::span<const Vertex> vertices, std::span<const uint32_t> indices) = 0;
    // The local rectangle (y-up: its top edge at local.yMax shows the uv's
    // top row) mapped through xf, multiplied by tint.
    virtual void DrawQuad(TextureId tex, const Affine2& xf, Rect local, UvRect uv, Color tint) = 0;
    // A plain rectangle in design pixels (x, y = top-left corner).
    void FillRect(Rect designRect, Color colour);
    // Blend mode for the draws that follow (reset to Blend every frame).
    virtual void SetBlendMode(BlendMode mode) = 0;

    // Clipping to a design rectangle (x, y = top-left corner); nested clips
    // intersect. Pops beyond the first push are ignored.
    void PushClip(Rect designRect);
    void PopClip();
    int ClipDepth() const { return static_cast<int>(clips_.size()); }

    // Device textures from RGBA pixels. The caller owns the id.
    virtual TextureId CreateTexture(const Image& pixels, TextureFilter filter = TextureFilter::Linear) = 0;
    // Same size only; returns false otherwise (or for an unknown id).
    virtual bool UpdateTexture(TextureId tex, const Image& pixels) = 0;
    virtual void DestroyTexture(TextureId tex) = 0;
    // Device textures alive now (created and not destroyed).
    virtual size_t TextureCount() const = 0;
    // The device copy of a shared texture, uploaded on first use and when its
    // version changed; released after the last owner dropped it.
    TextureId Resolve(const std::shared_ptr<Texture2D>& texture);

    // The frame as drawn so far (call before Present on the window backend).
    // Offscreen: design size. Window: the window's pixel size.
    virtual Image ReadPixels() = 0;
    bool SaveScreenshot(const std::string& path) { return ReadPixels().SavePng(path); }

    // Sprites (see the header comment for the local space).
    void DrawSprite(const Sprite& sprite, const Affine2& xf, Color tint = Color::White(), bool flipX = false,
                    bool flipY = false);
    // A nine-slice sprite stretched over a local rectangle; corners keep their
    // size, one sprite pixel being unitsPerPixel local units (a negative
    // value means 1 / pixelsPerUnit). Corners shrink when the rectangle is
    // smaller than the borders.
    void DrawSpriteSliced(const Sprite& sprite, const Affine2& xf, Rect local, Color tint = Color::White(),
                          float unitsPerPixel = -1.0f);
    // A sprite filling a design rectangle (x, y = top-left), sliced when the
    // sprite has borders (one sprite pixel = one design pixel).
    void DrawSpriteRect(const Sprite& sprite, Rect designRect, Color tint = Color::White());

    const FrameStats& Stats() const { return stats_; }

protected:
    RenderDevice(int width, int height) : width_(width), height_(height) {}
    virtual void ClearFrame(Color clear) = 0;
    // Applies the top of the clip stack (or none) to the backend.
    virtual void ApplyClip(const Rect* clip) = 0;

    int width_, height_;
    FrameStats stats_;

private:
    struct Uploaded {
        std::weak_ptr<Texture2D> source;
        TextureId id = 0;
        uint32_t version = 0;
    };
    std::unordered_map<uint64_t, Uploaded> uploaded_;
    std::vector<Rect> clips_;
};

// An offscreen device drawing into a surface with the software renderer. It
// needs no display and does not initialise SDL video. Null on failure (logged).
std::unique_ptr<RenderDevice> CreateOffscreenDevice(int width = kDesignWidth, int height = kDesignHeight);

struct WindowOptions {
    std::string title = "Kelvorn";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    // Use SDL's software renderer even where a hardware one exists.
    bool software = false;
};

// A window showing the design space letterboxed at any window size. Pointer
// events SDL delivers for it arrive in design pixels. Null on failure (logged).
std::unique_ptr<RenderDevice> CreateWindowDevice(const WindowOptions& options = {});

}  // namespace ke
