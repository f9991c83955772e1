#include "engine/render/Material.h"

#include <map>

namespace ke {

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
        Material shadow("PanelShadow");
        shadow.SetColor("_GlassColor", Color(1, 1, 1, 0.7f));
        shadow.SetColor("_BorderColor", Color(0.5f, 0.5f, 0.5f, 0.4f));
        t["PanelShadow"] = std::make_shared<const Material>(shadow);
        Material top("ScrewTop");
        top.SetColor("_BaseColor", Color::White());
        t["ScrewTop"] = std::make_shared<const Material>(top);
        Material tinted("Tinted");
        tinted.SetColor("_MainColor", Color::White());
        t["Tinted"] = std::make_shared<const Material>(tinted);
        Material wood("Wood");
        wood.SetColor("_GrainColor", Color(0.36f, 0.2f, 0.09f, 0.55f));
        t["Wood"] = std::make_shared<const Material>(wood);
        return t;
    }();
    return table;
}

}  // namespace

MaterialRef Materials::Default() {
    static const MaterialRef def = Find("Sprite");
    return def;
}

MaterialRef Materials::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

void Materials::Add(Material material) {
    std::string name = material.name();
    Table()[name] = std::make_shared<const Material>(std::move(material));
}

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
