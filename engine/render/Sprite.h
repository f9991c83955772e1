#pragma once
// Named sprites: a region of a texture with its size in world units, a pivot
// and an optional nine-slice border. Pixels are device-independent; devices
// upload them on first draw, so every device shares one registry.
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ke {

struct ShapeMesh;
class SpriteRegistry;

// Paints sprites of its own names into a registry.
using SpriteRecipe = std::function<void(SpriteRegistry&)>;

// Nine-slice border in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    // Region of the texture in pixels (x, y = top-left corner).
    Rect rect;
    float pixelsPerUnit = 100.0f;
    // Normalised within the rect; (0, 0) is the bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    // Set for sprites made from a shape (ShapeSprite.h): drawn as geometry,
    // the texture being only a small picture of it.
    std::shared_ptr<const ShapeMesh> shape;

    Vec2 PixelSize() const { return {rect.width, rect.height}; }
    // Size in local units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    bool Sliced() const { return !border.Empty(); }
    // The local rectangle the sprite covers (pivot at the origin, y-up).
    Rect LocalRect() const;
    // The texture coordinates of the rect.
    UvRect Uv() const;

    // A sprite covering a whole new texture made from the pixels.
    static std::shared_ptr<Sprite> FromImage(std::string name, Image pixels, Vec2 pivot = {0.5f, 0.5f},
                                            SpriteBorder border = {}, float pixelsPerUnit = 100.0f);
};

class SpriteRegistry {
public:
    // Adds or replaces the sprite of that name.
    void Add(std::shared_ptr<Sprite> sprite);
    // Adds or replaces the sprite `name` with one the recipe paints (adding
    // it to the registry it is given) when the name is first asked for: a
    // start paints only the sprites it shows.
    void AddLater(std::string name, SpriteRecipe recipe);
    // Null when no sprite has that name.
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    // Like Find, but logs a warning the first time a name is missing.
    std::shared_ptr<Sprite> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end() || later_.find(name) != later_.end(); }
    // Names in alphabetical order, painted or not.
    std::vector<std::string> Names() const;
    size_t Size() const { return sprites_.size() + later_.size(); }

    // Every *.png below the folder becomes the sprite named by its path
    // relative to the folder, without extension ("ui/button" for
    // ui/button.png). A PNG replacing a sprite keeps that sprite's pivot and
    // pixels per unit, and its border scaled to the new size. Unreadable
    // files are logged and skipped. Returns how many sprites were loaded.
    int LoadFolder(const std::string& folder);

    // Registers a recipe that AddGeneratedSprites runs into every registry
    // it fills. The game adds its art this way at start-up, before the first
    // registry is made. Recipes are process-wide: they only paint pixels, the
    // same for every engine.
    static void AddRecipe(SpriteRecipe recipe);

private:
    std::shared_ptr<Sprite> Paint(std::string_view name) const;
    // Painting on first ask fills these from const lookups; the engine asks
    // on one thread only.
    mutable std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    mutable std::map<std::string, SpriteRecipe, std::less<>> later_;
    mutable std::map<std::string, bool, std::less<>> warned_;
};

// How components hold sprites: shared, so a replaced registry entry never dangles.
using SpriteRef = std::shared_ptr<const Sprite>;

// The process-wide registry components and templates name sprites in: the
// generated set plus PNG overrides from the assets folder, made on first use.
SpriteRegistry& DefaultSprites();

// The engine's basic shapes (see SpriteArt.cpp), then every registered recipe.
void AddGeneratedSprites(SpriteRegistry& registry);

// Generated sprites, then PNG overrides from <assetsDir>/sprites when present.
SpriteRegistry CreateDefaultSprites(const std::string& assetsDir);

// Sprite fields in templates and records are sprite names ("circle"), or a
// shape ({"shape": {...}}, see ShapeSprite.h); null is none.
template <>
struct FieldIO<SpriteRef> {
    // Sprites do not change once made: later copies of a template share the
    // sprite its first copy found.
    static constexpr bool kPlainValue = true;
    static void Read(const Json& j, SpriteRef& v, ReadContext& ctx);
    static Json Write(const SpriteRef& v, WriteContext&);
};

}  // namespace ke
