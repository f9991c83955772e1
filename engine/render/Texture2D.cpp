/*
 * Keeps an image that is either handed over or painted on the first pixels() call, and numbers
 * each texture from one process-wide counter.
 */
#include "engine/render/Texture2D.h"

#include <atomic>

namespace ke {
namespace {
std::atomic<uint64_t> gNextTextureId{1};
}

Texture2D::Texture2D(Image pixels, TextureFilter filter)
    : pixels_(std::move(pixels)), width_(pixels_.width), height_(pixels_.height), filter_(filter),
      id_(gNextTextureId.fetch_add(1)) {}

Texture2D::Texture2D(int width, int height, std::function<Image()> paint, TextureFilter filter)
    : paint_(std::move(paint)), width_(width), height_(height), filter_(filter), id_(gNextTextureId.fetch_add(1)) {}

const Image& Texture2D::pixels() const {
    if (paint_) {
        // Taken first: a painter that looks at its own texture finds it blank, not painting again.
        auto paint = std::move(paint_);
        paint_ = nullptr;
        pixels_ = paint();
        // The painted image's own size replaces the one announced to the constructor.
        width_ = pixels_.width;
        height_ = pixels_.height;
    }
    return pixels_;
}

void Texture2D::SetPixels(Image pixels) {
    // A painter still waiting would otherwise overwrite these pixels at the next pixels() call.
    paint_ = nullptr;
    pixels_ = std::move(pixels);
    width_ = pixels_.width;
    height_ = pixels_.height;
    ++version_;
}

}  // namespace ke
