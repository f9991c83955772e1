#pragma once
// Pixels that devices draw from. A texture belongs to no device: each device
// uploads it on first use and again whenever its version changes, and drops
// its copy once the last owner lets the texture go.
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>

namespace ke {

// A region of a texture in 0..1 coordinates: (u0, v0) is its top-left
// corner. A reversed range mirrors the image along that axis.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    constexpr bool operator==(const UvRect&) const = default;
};

enum class TextureFilter : int { Linear = 0, Nearest = 1 };

class Texture2D {
public:
    explicit Texture2D(Image pixels, TextureFilter filter = TextureFilter::Linear);
    // Pixels of a known size painted when first asked for: pictures that
    // most runs never look at cost nothing until one does.
    Texture2D(int width, int height, std::function<Image()> paint, TextureFilter filter = TextureFilter::Linear);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    const Image& pixels() const;
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFilter filter() const { return filter_; }
    // Unique for the process's lifetime; never reused.
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }

    // Replaces the pixels (any size); devices upload again on next use.
    void SetPixels(Image pixels);

private:
    // Painted on the engine's thread, like every other use of a texture.
    mutable Image pixels_;
    mutable std::function<Image()> paint_;
    mutable int width_ = 0, height_ = 0;
    TextureFilter filter_;
    uint64_t id_;
    uint32_t version_ = 1;
};

}  // namespace ke
