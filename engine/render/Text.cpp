/*
 * Turns strings into textures with SDL_ttf and draws them as quads on the device. Render does the
 * work: it looks up a key made of style and text, and on a miss rasterises a white fill and, if
 * wanted, a white outline. Draw and DrawAt go through it, as does Measure for multi-line text.
 * entries_ runs from most to least recently used, index_ points into it and bytes_ is its total
 * size, so the three must change together. A returned image may be evicted by a later Render, so
 * use it before then.
 */
#include "engine/render/Text.h"

#include "engine/core/Log.h"
#include "engine/render/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

namespace ke {

// SDL_RWFromConstMem does not copy, so the file bytes must stay put while a font is open. The
// destructor body closes the fonts before the members, and with them the bytes, are destroyed.
struct TextRenderer::Fonts {
    std::vector<char> files[2];  // regular, bold; fonts read from memory
    std::map<std::tuple<int, int, int>, TTF_Font*> open;
    ~Fonts() {
        for (auto& [k, f] : open) TTF_CloseFont(f);
    }
};

namespace {

bool ReadFile(const std::string& path, std::vector<char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}


bool MultiLine(std::string_view text, const TextStyle& style) {
    return style.wrapWidth > 0 || text.find('\n') != std::string_view::npos;
}

}  // namespace

TextRenderer::TextRenderer(RenderDevice& device, TextOptions options)
    : device_(device), options_(std::move(options)), fonts_(std::make_unique<Fonts>()) {
    ttf_ = sdl::AcquireTtf();
    if (!ttf_) return;
    bool regular = ReadFile(options_.regularFont, fonts_->files[0]);
    bool bold = ReadFile(options_.boldFont, fonts_->files[1]);
    if (!regular) Log::Error("render: cannot read font {}", options_.regularFont);
    if (!bold) Log::Error("render: cannot read font {}", options_.boldFont);
    // Both files are needed: if either is unreadable, no text is drawn at all.
    ok_ = regular && bold;
}

// Order matters: textures go back to the device, which must still exist, and fonts close before
// the library is released.
TextRenderer::~TextRenderer() {
    ClearCache();
    fonts_.reset();
    if (ttf_) sdl::ReleaseTtf();
}

void* TextRenderer::FontFor(const TextStyle& style, int outline) {
    if (!ok_) return nullptr;
    int w = style.weight == FontWeight::Bold ? 1 : 0;
    int size = std::clamp(style.size, 1, 1000);
    // The outline is part of the key because SDL_ttf keeps it as state of the font object, so fill
    // and outline use separate ones.
    auto key = std::make_tuple(w, size, outline);
    auto it = fonts_->open.find(key);
    if (it != fonts_->open.end()) return it->second;
    const std::vector<char>& file = fonts_->files[w];
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // The 1 hands rw to SDL_ttf, which closes it on failure too.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!font) {
        Log::Error("render: cannot open the font at size {}: {}", size, TTF_GetError());
        // Later calls now return early, so the error is not logged again on each draw.
        ok_ = false;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_->open[key] = font;
    return font;
}

int TextRenderer::LineHeight(const TextStyle& style) {
    auto* font = static_cast<TTF_Font*>(FontFor(style, 0));
    return font ? TTF_FontLineSkip(font) : style.size;
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {};
    if (!MultiLine(text, style)) {
        auto* font = static_cast<TTF_Font*>(FontFor(style, 0));
        int w = 0, h = 0;
        std::string s(text);
        if (font && TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0) {
            // A 100 by 30 text with outline 2 measures 104 by 34, without making a texture.
            // Multi-line text, or a failed measurement, goes through Render and its cache.
            int o = std::max(0, style.outline);
            return {static_cast<float>(w + 2 * o), static_cast<float>(h + 2 * o)};
        }
    }
    const TextImage* img = Render(text, style);
    return img ? img->size : Vec2{};
}

const TextImage* TextRenderer::Render(std::string_view text, const TextStyle& style) {
    if (text.empty() || !ok_) return nullptr;
    const int outline = std::max(0, style.outline);
    // The text comes last, after a fixed number of fields, so a '|' in it cannot make two keys
    // equal. Colours are left out because the images are white and tinted when drawn.
    keyScratch_ = fmt::format("{}|{}|{}|{}|{}|", static_cast<int>(style.weight), style.size, outline,
                              style.wrapWidth, static_cast<int>(style.align));
    keyScratch_.append(text);
    auto found = index_.find(keyScratch_);
    if (found != index_.end()) {
        // splice moves the node without invalidating the iterator index_ holds.
        entries_.splice(entries_.begin(), entries_, found->second);
        return &entries_.front().image;
    }

    std::string s(text);
    const SDL_Color white{255, 255, 255, 255};
    const bool multi = MultiLine(text, style);
    auto render = [&](TTF_Font* font) -> SDL_Surface* {
        if (!multi) return TTF_RenderUTF8_Blended(font, s.c_str(), white);
        // Alignment is state of the shared font, so it is set before every wrapped render.
        TTF_SetFontWrappedAlign(font, style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_LEFT);
        // A wrap width of 0 breaks only at newlines.
        return TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white, static_cast<Uint32>(std::max(0, style.wrapWidth)));
    };

    auto* fillFont = static_cast<TTF_Font*>(FontFor(style, 0));
    if (!fillFont) return nullptr;
    SDL_Surface* fill = render(fillFont);
    if (!fill) {
        Log::Warn("render: cannot render text \"{}\": {}", s, TTF_GetError());
        return nullptr;
    }
    Entry e;
    e.key = keyScratch_;
    Image fillImg = sdl::ImageFromSurface(fill);
    SDL_FreeSurface(fill);
    e.image.fill = device_.CreateTexture(fillImg);
    e.image.fillSize = {static_cast<float>(fillImg.width), static_cast<float>(fillImg.height)};
    e.image.size = e.image.fillSize;
    e.bytes = fillImg.rgba.size();
    if (outline > 0) {
        // If the outline cannot be made, the entry is kept with its fill alone.
        if (auto* outFont = static_cast<TTF_Font*>(FontFor(style, outline))) {
            if (SDL_Surface* out = render(outFont)) {
                Image outImg = sdl::ImageFromSurface(out);
                SDL_FreeSurface(out);
                e.image.outline = device_.CreateTexture(outImg);
                e.image.outlinePx = outline;
                e.image.size = {static_cast<float>(outImg.width), static_cast<float>(outImg.height)};
                e.bytes += outImg.rgba.size();
            }
        }
    }
    entries_.push_front(std::move(e));
    index_[entries_.front().key] = entries_.begin();
    bytes_ += entries_.front().bytes;
    Evict();
    return &entries_.front().image;
}

void TextRenderer::Evict() {
    // Drops the least recently used entries from the back. The last one stays even if it exceeds
    // maxBytes by itself, since Render returns a pointer to it.
    while (entries_.size() > 1 && (entries_.size() > options_.maxEntries || bytes_ > options_.maxBytes)) {
        Entry& e = entries_.back();
        device_.DestroyTexture(e.image.fill);
        device_.DestroyTexture(e.image.outline);
        bytes_ -= e.bytes;
        index_.erase(e.key);
        entries_.pop_back();
    }
}

void TextRenderer::ClearCache() {
    for (Entry& e : entries_) {
        device_.DestroyTexture(e.image.fill);
        device_.DestroyTexture(e.image.outline);
    }
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void TextRenderer::Draw(std::string_view text, const TextStyle& style, const Affine2& xf, Color fill,
                        Color outline) {
    const TextImage* img = Render(text, style);
    if (!img) return;
    // The block's local space is y-down from its top-left corner; quads
    // take y-up rectangles, hence the flip.
    Affine2 m = xf * Affine2::Scale({1, -1});
    // Outline first, so the fill lies on top of it.
    if (img->outline != 0 && outline.a > 0)
        device_.DrawQuad(img->outline, m, {0, -img->size.y, img->size.x, img->size.y}, {}, outline);
    if (img->fill != 0 && fill.a > 0) {
        float o = static_cast<float>(img->outlinePx);
        // With outline 2 and a fill 30 high, y runs from -32 to -2; the flip turns that into 2 to
        // 32 below the top, which insets the fill by the outline's width.
        device_.DrawQuad(img->fill, m, {o, -o - img->fillSize.y, img->fillSize.x, img->fillSize.y}, {}, fill);
    }
}

void TextRenderer::DrawAt(std::string_view text, const TextStyle& style, Vec2 at, Vec2 pivot, Color fill,
                          Color outline, float degrees) {
    const TextImage* img = Render(text, style);
    if (!img) return;
    Vec2 offset{-img->size.x * pivot.x, -img->size.y * pivot.y};
    // Read right to left: shift the pivot to the origin, rotate, then move to at. A 100 by 20
    // block with pivot (0.5, 0.5) is shifted by (-50, -10).
    Affine2 xf = Affine2::Translate(at) * Affine2::Rotate(degrees) * Affine2::Translate(offset);
    Draw(text, style, xf, fill, outline);
}

}  // namespace ke
