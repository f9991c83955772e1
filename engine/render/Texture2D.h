#pragma once
// Pixels that devices draw from. A texture belongs to no device: each device
// uploads it on first use and again whenever its version changes, and drops
// its copy once the last owner lets the texture go.
#include "engine/render/Image.h"

#include <cstdint>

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
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    const Image& pixels() const { return pixels_; }
    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }
    TextureFilter filter() const { return filter_; }
    // Unique for the process's lifetime; never reused.
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }

    // Replaces the pixels (any size); devices upload again on next use.
    void SetPixels(Image pixels);

private:
    Image pixels_;
    TextureFilter filter_;
    uint64_t id_;
    uint32_t version_ = 1;
};

}  // namespace ke
