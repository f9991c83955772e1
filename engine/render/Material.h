#pragma once
// Materials as the drawing needs them: a name, the painter that draws shape
// sprites with it, and a set of named colour properties. Renderers share a
// material by name; writing through Renderer::material() gives that renderer
// its own copy, and a property block overrides single properties of one
// renderer without touching any material.
//
// What the properties do when drawn (SpriteRenderer):
//   _MainColor   multiplies the renderer's colour
//   _BaseColor   replaces the colour's red, green and blue (alpha multiplies)
// and what the painters of shape sprites read:
//   Glass        see-through glass in the renderer's colour (the default)
//   GlassShadow  the soft drop shadow of glass: _GlassColor (times the
//                renderer's colour), outlined with _BorderColor
//   Wood         opaque wood in the renderer's colour, with growth rings in
//                _GrainColor
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ke {

enum class ShapePainter : int { Glass = 0, GlassShadow = 1, Wood = 2 };
std::string_view ToString(ShapePainter p);
bool TryParse(std::string_view text, ShapePainter& out);

// Named colours, in the order they were first set.
class ColorProperties {
public:
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    // Clear (0, 0, 0, 0) for a property that was never set.
    Color GetColor(std::string_view name) const;
    bool TryGetColor(std::string_view name, Color& out) const;
    void SetColor(std::string_view name, Color c);
    void Clear() { colors_.clear(); }
    bool Empty() const { return colors_.empty(); }
    const std::vector<std::pair<std::string, Color>>& Colors() const { return colors_; }

private:
    const Color* Find(std::string_view name) const;
    std::vector<std::pair<std::string, Color>> colors_;
};

class Material : public ColorProperties {
public:
    Material() = default;
    explicit Material(std::string name, ShapePainter painter = ShapePainter::Glass)
        : name_(std::move(name)), painter_(painter) {}
    const std::string& name() const { return name_; }
    ShapePainter painter() const { return painter_; }
    void SetPainter(ShapePainter painter) { painter_ = painter; }

private:
    std::string name_;
    ShapePainter painter_ = ShapePainter::Glass;
};

// Per-renderer overrides (see Renderer::SetPropertyBlock).
class MaterialPropertyBlock : public ColorProperties {};

using MaterialRef = std::shared_ptr<const Material>;

// The shared materials templates name: "Sprite" (the default, no
// properties, glass) and those the game adds at start-up. Process-wide: a
// material is a project asset, the same for every engine, and no engine
// changes one (renderers write to their own copies).
class Materials {
public:
    static MaterialRef Default();
    // Null for an unknown name.
    static MaterialRef Find(std::string_view name);
    // Adds or replaces a shared material (renderers holding the old one keep it).
    // The game adds its materials before any template is read.
    static void Add(Material material);
};

// Material fields in templates are material names; null is the default.
template <>
struct FieldIO<MaterialRef> {
    static void Read(const Json& j, MaterialRef& v, ReadContext& ctx);
    static Json Write(const MaterialRef& v, WriteContext&) { return v ? Json(v->name()) : Json(); }
};

}  // namespace ke
