/*
 * Reads and writes PNG files through SDL_image and measures how far two pixel buffers differ.
 * Loading passes through a temporary SDL surface that is converted to an Image and then freed;
 * saving wraps the Image's own bytes in a surface instead of copying them. Comparison works
 * straight on the bytes and touches no SDL.
 */
#include "engine/render/Image.h"

#include "engine/render/SdlRuntime.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

namespace ke {

uint8_t Image::MaxAlpha() const {
    uint8_t m = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) m = std::max(m, rgba[i]);
    return m;
}

ImageDiff CompareImages(const Image& a, const Image& b, int tolerance) {
    ImageDiff d;
    d.sameSize = a.width == b.width && a.height == b.height && a.rgba.size() == b.rgba.size();
    if (!d.sameSize) return d;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        // A pixel counts once, by its worst channel: with tolerance 2, differences of 1, 0, 3, 0
        // give 3 and add one to differing.
        for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        d.maxDelta = std::max(d.maxDelta, worst);
        if (worst > tolerance) ++d.differing;
    }
    return d;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("render: cannot read image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    Image img = sdl::ImageFromSurface(loaded);
    SDL_FreeSurface(loaded);
    if (img.width == 0) {
        Log::Error("render: cannot convert image {}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    return img;
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("render: cannot save an empty image to {}", path);
        return false;
    }
    // The surface borrows rgba, so freeing it leaves the pixels alone, and rgba must not be
    // resized before then.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("render: cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("render: cannot save {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace ke
