/*
 * Turns a LevelPlan into the JSON object template of a level. LevelTemplate walks the layers from
 * the bottom up and calls Panel for each plan in them, which writes the body, shadow, slots,
 * collider and controller of one panel. The size, corner radius and hole radius are shared between
 * the drawn shape and the collider, so what is seen and what collides stay in step.
 */
#include "game/scenes/LevelAuthoring.h"

namespace kelvorn {

namespace {

Json Vec(Vec2 v) { return Json::array({v.x, v.y}); }

Json Panel(const PanelPlan& p, int index) {
    constexpr float kHole = 0.34f;
    // Made as an array up front, so a panel without holes still writes an empty list.
    Json holes = Json::array();
    for (Vec2 h : p.holes) holes.push_back(Vec(h));
    Json shape = {{"size", Vec(p.size)}, {"cornerRadius", p.cornerRadius}, {"holes", holes}, {"holeRadius", kHole}};
    Json children = Json::array();
    children.push_back({{"name", "Body"},
                        {"components",
                         {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"shape", shape}}}, {"sortingOrder", 1000}}}},
                          {{"type", "SpriteMask"},
                           {"fields", {{"sprite", {{"shape", shape}}}, {"isCustomRangeActive", true}}}}}}});
    children.push_back({{"name", "Shadow"},
                        {"components",
                         {{{"type", "QZ_PanelShadow"}},
                          {{"type", "SpriteRenderer"},
                           {"fields", {{"sprite", {{"shape", shape}}}, {"material", "PanelShadow"}, {"sortingOrder", 998}}}}}}});
    for (Vec2 h : p.holes) {
        // The slot art is scaled to the hole radius: 0.34 / 0.52 is about 0.65 on x and y.
        // Changing kHole resizes the slots along with the holes.
        float s = kHole / 0.52f;
        // The collider below refers to "Slot" in holesFrom, so this name and that string have to
        // change together.
        children.push_back({{"name", "Slot"},
                            {"transform", {{"position", Vec(h)}, {"scale", Json::array({s, s, 1})}}},
                            {"components",
                             {{{"type", "QZ_Slot"}},
                              {{"type", "SpriteRenderer"}, {"fields", {{"sprite", "slot_hole"}, {"sortingOrder", 99}}}},
                              {{"type", "SpriteMask"}, {"fields", {{"sprite", "slot_mask"}}}}}}});
    }
    Json fields = Json::object();
    // Overrides are written when set and left out otherwise, so a plain panel gets an empty fields
    // object.
    if (p.colorOverride) {
        fields["_Color_Override"] = true;
        fields["assignedColor"] = "#FF0000";
    }
    if (p.textureOverride) fields["_Texture_Override"] = true;
    return {{"name", "Panel" + std::to_string(index)},
            {"transform", {{"position", Vec(p.center)}, {"rotation", p.rotation}}},
            {"components",
             {{{"type", "Rigidbody2D"}},
              {{"type", "PolygonCollider2D"},
               {"fields",
                {{"shape",
                  {{"kind", "roundedRect"}, {"size", Vec(p.size)}, {"cornerRadius", p.cornerRadius}, {"holesFrom", "Slot"},
                   {"holeRadius", kHole}}}}}},
              {{"type", "QZ_PanelController"}, {"fields", fields}}}},
            {"children", children}};
}

}  // namespace

Json LevelTemplate(const LevelPlan& plan) {
    Json layers = Json::array();
    // The index runs on across layers, which keeps panel names unique in the level: layers of 3
    // and 2 panels give Panel0 to Panel2, then Panel3 and Panel4.
    int panelIndex = 0;
    for (size_t i = 0; i < plan.layers.size(); ++i) {
        Json panels = Json::array();
        for (const PanelPlan& p : plan.layers[i]) panels.push_back(Panel(p, panelIndex++));
        layers.push_back({{"name", "Layer" + std::to_string(i)}, {"components", {{{"type", "QZ_Layer"}}}}, {"children", panels}});
    }
    // The level's root has the same y, -1.6, as the centre of the tray in LevelScene.cpp; moving
    // one without the other would shift the panels off the tray.
    Json root = {{"name", "Level"},
                 {"transform", {{"position", Json::array({0, -1.6, 0})}}},
                 {"components",
                  {{{"type", "QZ_LayersManager"}, {"fields", {{"hasTimer", plan.hasTimer}, {"timerTime", plan.timerTime}}}}}},
                 {"children", layers}};
    return {{"format", 1}, {"root", root}};
}

}  // namespace kelvorn
