#pragma once
// Materials as the drawing needs them: a name and a set of named colour
// properties ("_GlassColor", "_BorderColor", "_BaseColor", "_MainColor").
// Renderers share a material by name; writing through Renderer::material()
// gives that renderer its own copy, and a property block overrides single
// properties of one renderer without touching any material.
//
// What the properties do when drawn (SpriteRenderer):
//   _MainColor   multiplies the renderer's colour
//   _BaseColor   replaces the colour's red, green and blue (alpha multiplies)
//   _GlassColor and _BorderColor (both present) draw a shape sprite as the
//                soft drop shadow of a glass panel: the glass colour darkened,
//                outlined with the border colour
//   _GrainColor  draws a shape sprite as wood instead of glass: opaque in the
//                renderer's colour, with growth rings in the grain colour
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ke {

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
    explicit Material(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Per-renderer overrides (see Renderer::SetPropertyBlock).
class MaterialPropertyBlock : public ColorProperties {};

using MaterialRef = std::shared_ptr<const Material>;

// The shared materials templates name. Built in: "Sprite" (the default, no
// properties), "PanelShadow" (_GlassColor white at 0.7, _BorderColor
// (0.5, 0.5, 0.5, 0.4)), "ScrewTop" (_BaseColor white), "Tinted" (_MainColor white), "Wood" (_GrainColor
// dark brown, translucent).
class Materials {
public:
    static MaterialRef Default();
    // Null for an unknown name.
    static MaterialRef Find(std::string_view name);
    // Adds or replaces a shared material (renderers holding the old one keep it).
    static void Add(Material material);
};

// Material fields in templates are material names ("PanelShadow"); null is the default.
template <>
struct FieldIO<MaterialRef> {
    static void Read(const Json& j, MaterialRef& v, ReadContext& ctx);
    static Json Write(const MaterialRef& v, WriteContext&) { return v ? Json(v->name()) : Json(); }
};

}  // namespace ke
