/*
 * Turns painters and materials into names and back, and keeps the table of shared materials.
 * Colour properties sit in a short list searched from the front, which the getters and the setter
 * share as their rule for a match. Default, Find and Add all go through one table, created on
 * first use with "Sprite" already in it. Reading a template field ends in the same lookup.
 */
#include "engine/render/Material.h"

#include <map>

namespace ke {

std::string_view ToString(ShapePainter p) {
    switch (p) {
        case ShapePainter::GlassShadow: return "GlassShadow";
        case ShapePainter::Wood: return "Wood";
        case ShapePainter::Glass: break;
    }
    return "Glass";
}

// Matching is case-sensitive, and out keeps its value when the text is unknown.
bool TryParse(std::string_view text, ShapePainter& out) {
    if (text == "Glass") out = ShapePainter::Glass;
    else if (text == "GlassShadow") out = ShapePainter::GlassShadow;
    else if (text == "Wood") out = ShapePainter::Wood;
    else return false;
    return true;
}

// The pointer goes into the vector, so use it before the next SetColor or Clear.
const Color* ColorProperties::Find(std::string_view name) const {
    for (const auto& [n, c] : colors_)
        if (n == name) return &c;
    return nullptr;
}

Color ColorProperties::GetColor(std::string_view name) const {
    const Color* c = Find(name);
    return c ? *c : Color::Clear();
}

bool ColorProperties::TryGetColor(std::string_view name, Color& out) const {
    const Color* c = Find(name);
    if (c) out = *c;
    return c != nullptr;
}

// Overwrites in place, so a property keeps the position of its first setting.
void ColorProperties::SetColor(std::string_view name, Color c) {
    for (auto& [n, v] : colors_)
        if (n == name) {
            v = c;
            return;
        }
    colors_.emplace_back(std::string(name), c);
}

namespace {

std::map<std::string, MaterialRef, std::less<>>& Table() {
    static std::map<std::string, MaterialRef, std::less<>> table = [] {
        std::map<std::string, MaterialRef, std::less<>> t;
        t["Sprite"] = std::make_shared<const Material>("Sprite");
        return t;
    }();
    return table;
}

}  // namespace

MaterialRef Materials::Default() {
    // Looked up once: replacing "Sprite" after the first call changes what Find returns, not this.
    static const MaterialRef def = Find("Sprite");
    return def;
}

MaterialRef Materials::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

void Materials::Add(Material material) {
    // Copied before the move below, which takes the material's string with it.
    std::string name = material.name();
    Table()[name] = std::make_shared<const Material>(std::move(material));
}

// A wrong JSON type leaves v as it was; an unknown name leaves it null. Both report through ctx.
void FieldIO<MaterialRef>::Read(const Json& j, MaterialRef& v, ReadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.Fail("expected a material name, found " + detail::JsonKind(j));
        return;
    }
    std::string name = j.get<std::string>();
    v = Materials::Find(name);
    if (!v) ctx.Fail("no material is named '" + name + "'");
}

}  // namespace ke
