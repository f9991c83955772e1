/*
 * Builds sprites from pixels, keeps them by name and reads or writes them as JSON. A name sits
 * either in sprites_, painted, or in later_, as a recipe; Find moves it from the second to the
 * first by running the recipe. CreateDefaultSprites queues the generated recipes and then loads
 * PNGs over them, and DefaultSprites keeps one such registry, in which JSON names are looked up.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ShapeSprite.h"
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ke {

// 200 by 100 pixels at 100 per unit with pivot (0.5, 0) gives {-1, 0, 2, 1}.
Rect Sprite::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

UvRect Sprite::Uv() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {};
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    return {rect.x / tw, rect.y / th, rect.xMax() / tw, rect.yMax() / th};
}

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, Image pixels, Vec2 pivot, SpriteBorder border,
                                          float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // Take the dimensions before the next line moves pixels into the texture.
    s->rect = {0, 0, static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    s->texture = std::make_shared<Texture2D>(std::move(pixels));
    s->pivot = pivot;
    s->border = border;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

// Dropping a waiting recipe keeps the name in one map only; Size and Names add the two maps up and
// rely on that.
void SpriteRegistry::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    std::string name = sprite->name;
    if (auto later = later_.find(name); later != later_.end()) later_.erase(later);
    sprites_[name] = std::move(sprite);
}

void SpriteRegistry::AddLater(std::string name, SpriteRecipe recipe) {
    if (!recipe) return;
    if (auto made = sprites_.find(name); made != sprites_.end()) sprites_.erase(made);
    later_[std::move(name)] = std::move(recipe);
}

std::shared_ptr<Sprite> SpriteRegistry::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? Paint(name) : it->second;
}

std::shared_ptr<Sprite> SpriteRegistry::Paint(std::string_view name) const {
    auto later = later_.find(name);
    if (later == later_.end()) return nullptr;
    // The recipe leaves later_ before it runs, so it is not run twice. If it paints no sprite of
    // this name, the error is logged once and later lookups simply find nothing.
    const SpriteRecipe recipe = std::move(later->second);
    later_.erase(later);
    // A scratch registry takes whatever the recipe adds. Only the sprite asked for is carried
    // over, so extra ones do not replace entries here.
    SpriteRegistry painted;
    recipe(painted);
    std::shared_ptr<Sprite> made = painted.Find(name);
    if (!made) {
        Log::Error("render: the recipe of sprite \"{}\" painted no sprite of that name", name);
        return nullptr;
    }
    sprites_.emplace(std::string(name), made);
    return made;
}

std::shared_ptr<Sprite> SpriteRegistry::Get(std::string_view name) const {
    auto s = Find(name);
    if (!s && warned_.emplace(std::string(name), true).second) Log::Warn("render: no sprite named \"{}\"", name);
    return s;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(Size());
    for (const auto& [n, s] : sprites_) names.push_back(n);
    for (const auto& [n, r] : later_) names.push_back(n);
    std::sort(names.begin(), names.end());
    return names;
}

int SpriteRegistry::LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".png") files.push_back(it->path());
    }
    if (ec) Log::Warn("render: could not list every sprite in {}: {}", folder, ec.message());
    // Directory order is unspecified; sorting makes the outcome repeatable when two files give one
    // name, as a.PNG and a.png do: the later path wins.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const fs::path& file : files) {
        std::optional<Image> img = Image::LoadPng(file.string());
        if (!img) continue;
        std::string name = fs::relative(file, folder, ec).replace_extension().generic_string();
        if (ec || name.empty()) name = file.stem().string();
        auto sprite = Sprite::FromImage(name, std::move(*img));
        // Find paints a sprite still waiting as a recipe, because its rect, pivot and border are
        // needed here.
        if (auto old = Find(name)) {
            // Keep the replaced sprite's size in the world and its slicing.
            float sx = sprite->rect.width / std::max(1.0f, old->rect.width);
            float sy = sprite->rect.height / std::max(1.0f, old->rect.height);
            sprite->pivot = old->pivot;
            // A 256-pixel PNG over a 128-pixel sprite at 100 per unit: sx is 2, the scale becomes
            // 200, and the width stays 1.28 units. The width alone sets the scale, so a different
            // aspect ratio changes the height.
            sprite->pixelsPerUnit = old->pixelsPerUnit * sx;
            sprite->border = {old->border.left * sx, old->border.bottom * sy, old->border.right * sx,
                              old->border.top * sy};
        }
        Add(std::move(sprite));
        ++loaded;
    }
    return loaded;
}

SpriteRegistry CreateDefaultSprites(const std::string& assetsDir) {
    SpriteRegistry registry;
    // Generated sprites go first, so LoadFolder can find the ones it replaces and take over their
    // scale.
    AddGeneratedSprites(registry);
    int n = registry.LoadFolder((std::filesystem::path(assetsDir) / "sprites").string());
    if (n > 0) Log::Info("render: {} sprites loaded from {}/sprites", n, assetsDir);
    return registry;
}

SpriteRegistry& DefaultSprites() {
    // Made once for the process: the sprites are the same for every engine.
    static SpriteRegistry registry = CreateDefaultSprites(Resources::InstalledAssetsRoot());
    return registry;
}

void FieldIO<SpriteRef>::Read(const Json& j, SpriteRef& v, ReadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (j.is_object() && j.contains("shape")) {
        if (j.size() != 1) {
            ctx.Fail("a shape sprite takes only the key \"shape\"");
            return;
        }
        ShapeDesc desc;
        ReadFields(RecordInfo<ShapeDesc>(), &desc, j["shape"], ctx);
        if (ctx.Failed()) return;
        std::string problem;
        v = MakeShapeSprite(desc, &problem);
        if (!v) ctx.Fail(problem);
        return;
    }
    if (!j.is_string()) {
        ctx.Fail("expected a sprite name or {\"shape\": ...}, found " + detail::JsonKind(j));
        return;
    }
    std::string name = j.get<std::string>();
    // Find rather than Get: a missing name is reported through ctx, not as a log warning.
    v = DefaultSprites().Find(name);
    if (!v) ctx.Fail("no sprite is named '" + name + "'");
}

Json FieldIO<SpriteRef>::Write(const SpriteRef& v, WriteContext&) {
    if (!v) return Json();
    // Shape first: Read rebuilds such a sprite from its description and does not look its name up.
    if (v->shape) return Json{{"shape", WriteRecord(v->shape->desc)}};
    return Json(v->name);
}

}  // namespace ke
