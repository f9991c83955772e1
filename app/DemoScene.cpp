/*
 * Builds a fixed board out of plain game objects and sprites, with no game logic behind it. Build
 * sets up the camera and backdrop, then calls MakeLayer for each glass layer, bottom first, and
 * adds the toolboxes, the temporary row and a particle effect. Child and AddSprite are the two
 * steps nearly all of it is made from, and MakeScrew serves the board, the toolboxes and the row
 * alike. What covers what rests on the sorting layer names and orders, so these have to be changed
 * together.
 */
#include "app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace kelvorn::app {
namespace {

using namespace ke;

// Takes 0xRRGGBB; alpha is separate. 0xFF8A3D gives 255, 138 and 61, so about 1, 0.54 and 0.24.
constexpr Color Rgb(int hex, float a = 1) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, a};
}

SpriteRenderer* AddSprite(GameObject* go, const char* sprite, const std::string& layer, int order,
                          Color colour = Color::White()) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = DefaultSprites().Get(sprite);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    r->color = colour;
    return r;
}

// Position, scale and angle are all relative to the parent, so a parent's scale carries down to
// its children.
GameObject* Child(const char* name, Transform* parent, Vec3 at = {}, float scale = 1, float degrees = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1});
    go->transform()->SetLocalEulerAngles({0, 0, degrees});
    return go;
}

// A screw from its parts, as the screw template lays them out.
void MakeScrew(Transform* parent, Vec2 at, Color colour, const std::string& layer, bool star, float patternDeg) {
    // The parts use orders 100 to 105, above the slot hole at 99 and the toolbox parts at 10 to
    // 30. The 0.56 multiplies with the parent's scale: in a toolbox of scale 0.62 a screw comes
    // out at about 0.35.
    GameObject* screw = Child("Screw", parent, {at.x, at.y, 0}, 0.56f);
    Transform* t = screw->transform();
    AddSprite(Child("screw_Shadow", t, {0.07f, -0.11f, 0}, 0.92f), "shadow", layer, 100, Color(1, 1, 1, 0.75f));
    GameObject* body = Child("screw_Body", t);
    GameObject* shaft = Child("screw_Shaft", body->transform(), {0, 0, 0});
    shaft->transform()->SetLocalScale({0.62f, 0.1f, 1});
    AddSprite(shaft, "screw_shaft", layer, 101, colour);
    SpriteRenderer* top = AddSprite(Child("screw_Top", body->transform()), "screw_top", layer, 102, colour);
    // The material is assigned before its colour is set; the other way round the colour would go
    // to the material being replaced.
    top->SetSharedMaterial(Materials::Find("ScrewTop"));
    top->material().SetColor("_BaseColor", colour);
    AddSprite(Child("screw_Pattern", t, {}, 1, patternDeg), star ? "screw_pattern_star" : "screw_pattern_plus", layer,
              103);
    AddSprite(Child("screw_Shine", t), "screw_shine", layer, 104);
    GameObject* bounce = Child("screw_BounceIndication", t, {}, 1.25f);
    AddSprite(bounce, "ring", layer, 105, Color(1, 1, 1, 0.8f));
    bounce->SetActive(false);
}

// screws runs parallel to shape.holes: screws[i] sits in holes[i]. The holes are in the panel's
// own space and turn with it, while at is in the layer's space.
struct PanelLayout {
    ShapeDesc shape;
    Vec2 at;
    float degrees;
    Color colour;
    std::vector<Color> screws;
};

// One layer: its panels in "L{i+1}", their holes and screws in "L{i+2}".
void MakeLayer(Transform* board, int index, const std::vector<PanelLayout>& panels) {
    GameObject* layer = Child(fmt::format("{}", index).c_str(), board, {0, 0, -static_cast<float>(index)});
    // Neighbouring layers share a sorting layer on purpose. The screws of layer 0 and the panels
    // of layer 1 are both in L2, where the panels' 998 and 1000 beat the screws' 99 to 105, so an
    // upper panel covers the screws below it.
    const std::string panelLayer = fmt::format("L{}", index + 1), screwLayer = fmt::format("L{}", index + 2);
    int n = 0;
    for (const PanelLayout& p : panels) {
        GameObject* panel = Child(fmt::format("Panel_{}", n++).c_str(), layer->transform(), {p.at.x, p.at.y, 0}, 1, p.degrees);
        SpriteRef sprite = MakeShapeSprite(p.shape);
        Color glass = p.colour.WithAlpha(0.7f);
        GameObject* shadow = Child("Shadow", panel->transform());
        // The light's offset, down and to the left, fixed in the world.
        shadow->transform()->SetPosition(panel->transform()->position() + Vec3{-0.061f, -0.122f, 0});
        SpriteRenderer* sr = AddSprite(shadow, "white", panelLayer, 998);
        // "white" was just a placeholder for AddSprite. Shadow and body share the one sprite made
        // from the shape, so their outlines and holes match.
        sr->sprite = sprite;
        sr->SetSharedMaterial(Materials::Find("PanelShadow"));
        sr->material().SetColor("_GlassColor", glass);
        sr->material().SetColor("_BorderColor", Color(0.5f, 0.5f, 0.5f, 0.4f));
        SpriteRenderer* body = AddSprite(Child("Body", panel->transform()), "white", panelLayer, 1000, glass);
        body->sprite = sprite;
        for (size_t h = 0; h < p.shape.holes.size(); ++h) {
            Vec2 local = p.shape.holes[h];
            // Works out to twice the hole radius: 0.34 / 0.52 * 1.04 = 0.68.
            GameObject* slot = Child("Slot", panel->transform(), {local.x, local.y, 0}, p.shape.holeRadius / 0.52f * 1.04f);
            AddSprite(slot, "slot_hole", screwLayer, 99);
            // Screws hang under the layer, not the panel.
            Vec3 at = layer->transform()->InverseTransformPoint(slot->transform()->position());
            // A hole beyond the end of screws stays an empty slot. The position has gone through
            // world space to take in the panel's turn: on the bar at (0.3, -1.3), turned 26
            // degrees, the hole at (2.65, 0) lands near (2.68, -0.14) in the layer. The star test
            // picks h = 3 in layer 0 and h = 1 in layer 2.
            if (h < p.screws.size())
                MakeScrew(layer->transform(), {at.x, at.y}, p.screws[h], screwLayer, (h + index) % 4 == 3,
                          17.0f * static_cast<float>(h * 3 + index * 5));
        }
    }
}

void MakeToolbox(Transform* parent, Vec2 at, Color colour, int filled, float scale) {
    GameObject* box = Child("ToolBox", parent, {at.x, at.y, 0}, scale);
    SpriteRenderer* shadow =
        AddSprite(Child("Shadow", box->transform(), {0, -0.12f, 0}), "panel_shadow", "L16", 10, Color(1, 1, 1, 0.5f));
    shadow->drawMode = SpriteDrawMode::Sliced;
    shadow->size = {3.0f, 2.0f};
    AddSprite(Child("Box", box->transform()), "toolbox", "L16", 20, colour);
    for (int i = 0; i < 3; ++i) {
        // The three places are at x = -0.72, 0 and 0.72, filled from the left; filled = 2 leaves
        // the right one empty.
        Vec2 p{-0.72f + 0.72f * static_cast<float>(i), -0.04f};
        AddSprite(Child("Slot", box->transform(), {p.x, p.y, 0}, 0.62f), "toolbox_place", "L16", 30);
        if (i < filled) MakeScrew(box->transform(), p, colour, "L16", false, 30.0f * static_cast<float>(i));
    }
    // The full-box punch, as the toolbox template carries it.
    auto* anim = box->AddComponent<Animator>();
    AnimatorState full;
    full.name = "BOX_FULL";
    AnimationTrack punch;
    punch.path = "";
    punch.property = AnimatedProperty::LocalScale;
    // The keys replace the local scale rather than multiply it, so each one carries the box's own
    // scale. At 0.62 the punch runs 0.62, 0.69, 0.60, 0.62; bare factors would blow the small box
    // up to full size. First and last key are equal, so the box ends as it began.
    punch.keys = {{0, {scale}}, {0.12f, {scale * 1.12f}}, {0.3f, {scale * 0.96f}}, {0.42f, {scale}}};
    full.tracks.push_back(punch);
    anim->states.push_back(full);
}

void Build(Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Rgb(0x2B2F6B);

    // A soft vertical gradient behind everything.
    GameObject* sky = Child("Background", nullptr, {0, 2.0f, 0});
    sky->transform()->SetLocalScale({70, 12, 1});
    AddSprite(sky, "gradient", "Default", -100, Rgb(0x6C8CFF, 0.55f));
    GameObject* tray = Child("Tray", nullptr, {0, -1.6f, 0});
    SpriteRenderer* trayR = AddSprite(tray, "rounded_rect_48", "Default", -50, Color(0.04f, 0.05f, 0.16f, 0.28f));
    // Sliced drawing with a size keeps the rounded corners in shape, where scaling the object
    // would stretch them.
    trayR->drawMode = SpriteDrawMode::Sliced;
    trayR->size = {9.8f, 11.4f};

    // The board: three layers of glass, bottom first.
    GameObject* board = GameObject::Create("Board");
    // Same centre as the tray, so the two have to move together.
    board->transform()->SetPosition({0, -1.6f, 0});
    ShapeDesc plate;
    plate.size = {7.2f, 3.6f};
    plate.cornerRadius = 0.55f;
    // Measured from the panel's centre. The order matters, as the screw colours given to MakeLayer
    // follow it: the fifth hole gets orange.
    plate.holes = {{-2.9f, 1.1f}, {2.9f, 1.1f}, {-2.9f, -1.1f}, {2.9f, -1.1f}, {0.6f, 0.9f}};
    plate.holeRadius = 0.34f;
    ShapeDesc bar;
    bar.size = {6.6f, 1.25f};
    // Just under half the height of 1.25, which makes the ends almost half circles.
    bar.cornerRadius = 0.62f;
    bar.holes = {{-2.65f, 0}, {2.65f, 0}};
    bar.holeRadius = 0.34f;
    ShapeDesc disc;
    disc.radius = 1.45f;
    disc.holes = {{0, 0.72f}, {0, -0.72f}};
    disc.holeRadius = 0.34f;
    ShapeDesc tall;
    tall.size = {1.6f, 4.6f};
    tall.cornerRadius = 0.5f;
    tall.holes = {{0, 1.7f}, {0, -1.7f}};
    tall.holeRadius = 0.34f;

    const Color red = Rgb(0xFF4A5A), yellow = Rgb(0xFFC83D), blue = Rgb(0x3EA0FF), green = Rgb(0x4CD964),
                purple = Rgb(0xB46CFF), orange = Rgb(0xFF8A3D);
    // The index sets depth, sorting layers and screw patterns, so it must go up by one per layer
    // for the covering to work out.
    MakeLayer(board->transform(), 0,
              {{plate, {0, -2.4f}, 0, Rgb(0x38B6FF), {red, yellow, green, purple, orange}},
               {tall, {-3.1f, 2.4f}, 0, Rgb(0xFF6FB5), {blue, orange}}});
    MakeLayer(board->transform(), 1,
              {{bar, {0.3f, -1.3f}, 26, Rgb(0xFFD23F), {blue, red}},
               {tall, {3.0f, 2.6f}, 0, Rgb(0x7ED957), {yellow, purple}}});
    MakeLayer(board->transform(), 2, {{disc, {-1.9f, 1.1f}, -20, Rgb(0xA27BFF), {orange, green}}});

    // The toolbox queue and the temporary row above the board.
    MakeToolbox(nullptr, {0.6f, 7.2f}, red, 2, 1.0f);
    MakeToolbox(nullptr, {-3.3f, 7.35f}, blue, 0, 0.62f);
    for (int i = 0; i < 5; ++i) {
        // Five slots 1.3 apart, from x = -2.6 to 2.6, centred on the screen's middle; only the
        // first holds a screw.
        GameObject* slot = Child("TempSlot", nullptr, {-2.6f + 1.3f * static_cast<float>(i), 5.0f, 0}, 0.9f);
        AddSprite(slot, "slot", "L16", 10);
        if (i == 0) MakeScrew(slot->transform(), {0, 0}, yellow, "L16", false, 40);
    }

    // Sparkles over the toolbox, as its completion effect gives them.
    GameObject* fx = Child("VFX_Complete", nullptr, {0.6f, 7.3f, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->sprite = DefaultSprites().Get("sparkle");
    ps->SetSortingLayerName("OG");
    ps->looping = true;
    ps->duration = 1.6f;
    ps->burstCount = 14;
    // The longest life, 1.1 s, is shorter than the 1.6 s loop, so one burst is gone before the
    // next appears.
    ps->startLifetime = {0.6f, 1.1f};
    ps->startSpeed = {1.5f, 3.2f};
    ps->startSize = {0.25f, 0.5f};
    ps->angularVelocity = {-120, 120};
    ps->gravity = {0, -3.0f};
    ps->drag = 1.2f;
    ps->radius = 0.6f;
    ps->startColor = Rgb(0xFFF3B0);
}

}  // namespace

// Build is handed over as a callback, and the objects come into being when the engine calls it.
void RegisterDemoScene(Engine& engine) { engine.RegisterScene(kDemoSceneName, Build); }

}  // namespace kelvorn::app
