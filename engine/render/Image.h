#pragma once
// An RGBA image in memory: straight (not premultiplied) alpha, rows top to
// bottom, four bytes per pixel in R, G, B, A order.
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ke {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    // Clamps each channel to 0..1 and rounds.
    static Rgba8 From(Color c) {
        auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    // A fully transparent image.
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba8 At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Rgba8 c) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
    // Largest alpha in the image (0 for an empty one).
    uint8_t MaxAlpha() const;

    // Loads a PNG (any format SDL_image reads); logs and returns nothing on failure.
    static std::optional<Image> LoadPng(const std::string& path);
    // Writes a PNG; logs and returns false on failure.
    bool SavePng(const std::string& path) const;
};

// How two images differ, for screenshot comparisons with a tolerance.
struct ImageDiff {
    bool sameSize = false;
    int differing = 0;  // pixels with a channel differing by more than the tolerance
    int maxDelta = 0;   // largest channel difference found
    bool Matches() const { return sameSize && differing == 0; }
};
ImageDiff CompareImages(const Image& a, const Image& b, int tolerance = 0);

}  // namespace ke
