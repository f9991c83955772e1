#pragma once
// Text drawn with SDL_ttf (DejaVu Sans and DejaVu Sans Bold). Rendered
// strings are cached as white textures on one device and tinted when drawn,
// so colour and alpha changes cost nothing; the least recently drawn entries
// are evicted beyond the cache limits. A TextRenderer must be destroyed
// before its device.
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderDevice.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ke {

enum class FontWeight : int { Regular = 0, Bold = 1 };
enum class TextAlign : int { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    int size = 40;            // pixel size of the font
    int outline = 0;          // outline thickness in pixels (0 = none)
    int wrapWidth = 0;        // wrap lines longer than this (0 = only at '\n')
    TextAlign align = TextAlign::Left;  // of lines within a multi-line block
    bool operator==(const TextStyle&) const = default;
};

// One rendered string. The fill texture is `fillSize`; with an outline the
// outline texture is `size` and the fill sits `outline` pixels inside it.
struct TextImage {
    TextureId fill = 0;
    TextureId outline = 0;
    Vec2 size;
    Vec2 fillSize;
    int outlinePx = 0;
};

struct TextOptions {
    std::string regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    size_t maxEntries = 512;
    size_t maxBytes = 48u << 20;  // texture bytes kept by the cache
};

// Where a box of `size` placed with its `pivot` (0..1, (0, 0) = top-left)
// at `at` has its top-left corner.
inline Vec2 AlignBox(Vec2 at, Vec2 size, Vec2 pivot) { return {at.x - size.x * pivot.x, at.y - size.y * pivot.y}; }

class TextRenderer {
public:
    explicit TextRenderer(RenderDevice& device, TextOptions options = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when a font could not be opened (logged once); drawing then does nothing.
    bool Ok() const { return ok_; }

    // Size of the rendered block in pixels, outline included.
    Vec2 Measure(std::string_view text, const TextStyle& style);
    // Line height of the font (distance between baselines).
    int LineHeight(const TextStyle& style);

    // The cached image of the text, rendering it when missing; null for
    // empty text or when the font is unavailable.
    const TextImage* Render(std::string_view text, const TextStyle& style);

    // Draws the block with its top-left corner at local (0, 0) of a y-down
    // space mapped to design pixels by xf (rotate and scale through xf).
    void Draw(std::string_view text, const TextStyle& style, const Affine2& xf, Color fill,
              Color outline = Color::Black());
    // Draws the block at a design position with a pivot ((0, 0) = top-left,
    // (0.5, 0.5) = centred) and an optional rotation in degrees (clockwise).
    void DrawAt(std::string_view text, const TextStyle& style, Vec2 at, Vec2 pivot, Color fill,
                Color outline = Color::Black(), float degrees = 0);

    size_t CachedEntries() const { return entries_.size(); }
    size_t CachedBytes() const { return bytes_; }
    void ClearCache();

private:
    struct Fonts;
    struct Entry {
        std::string key;
        TextImage image;
        size_t bytes = 0;
    };
    void* FontFor(const TextStyle& style, int outline);
    void Evict();

    RenderDevice& device_;
    TextOptions options_;
    bool ok_ = false;
    bool ttf_ = false;
    std::unique_ptr<Fonts> fonts_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    std::string keyScratch_;
};

}  // namespace ke
