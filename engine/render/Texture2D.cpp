#include "engine/render/Texture2D.h"

#include <atomic>

namespace ke {
namespace {
std::atomic<uint64_t> gNextTextureId{1};
}

Texture2D::Texture2D(Image pixels, TextureFilter filter)
    : pixels_(std::move(pixels)), filter_(filter), id_(gNextTextureId.fetch_add(1)) {}

void Texture2D::SetPixels(Image pixels) {
    pixels_ = std::move(pixels);
    ++version_;
}

}  // namespace ke
