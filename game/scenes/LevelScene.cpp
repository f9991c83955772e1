/*
 * Builds the level scenes in code, from the tray and the row of places to the loader that brings
 * the level in. BuildBoard serves the normal, wooden, special and editor scenes, which differ in
 * tint, loader config, screw wall and HUD. Small builders hang their objects under a shared root
 * and hand the managers pointers to what they made. The loader is woken last, once the rest is in
 * place. RegisterGameScenes ties the scene names to these builders.
 */
#include "game/scenes/LevelScene.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Config.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "game/board/QZ_BombManager.h"
#include "game/board/QZ_Camera.h"
#include "game/board/QZ_GenericSlotsManager.h"
#include "game/board/QZ_IceManager.h"
#include "game/board/QZ_LevelLoader.h"
#include "game/board/QZ_LevelProgress.h"
#include "game/board/QZ_LockKeyManager.h"
#include "game/board/QZ_RopeManager.h"
#include "game/board/QZ_ScrewSorter.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_ShutterManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_SlotAd.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/board/TheDestroyer.h"
#include "game/core/InfoMaster.h"

namespace kelvorn {
namespace {

// Board layout, in world units (metres), for the portrait camera of size 9.6.
constexpr float kToolBoxY = 7.2f;
constexpr float kRowY = 5.0f;
constexpr float kRowSpacing = 1.15f;
constexpr float kKillZoneY = -16.0f;
// The strip of fallen panels runs along the bottom of the tray.
constexpr float kStripY = -6.95f;
constexpr int kStripCells = 8;
constexpr float kStripSpacing = 1.12f;
// Below the feedback layer (toasts, message box) and the hub's banners and popups.
constexpr int kHudSortingOrder = 10;

// The position is set in world space after parenting, so a child does not give an offset from its
// parent. The strip's cells repeat kStripY for this reason, and the plus repeats the ad place's
// own coordinates to land on its centre.
ke::GameObject* Point(const char* name, ke::Transform* parent, ke::Vec3 at) {
    ke::GameObject* go = ke::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go;
}

ke::SpriteRenderer* Sprite(ke::GameObject* go, const char* sprite, const char* layer, int order, ke::Color color = ke::Color::White()) {
    auto* r = go->AddComponent<ke::SpriteRenderer>();
    r->sprite = ke::DefaultSprites().Get(sprite);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    r->color = color;
    return r;
}

// Every place of the row shares kRowY, scale and sorting order, and is marked TEMP; the caller
// chooses just the name and x, and which of the manager's lists the slot joins.
QZ_Slot* RowPlace(ke::Transform* parent, const std::string& name, float x) {
    ke::GameObject* go = Point(name.c_str(), parent, {x, kRowY, 0});
    go->transform()->SetLocalScale({0.82f, 0.82f, 1});
    auto* slot = go->AddComponent<QZ_Slot>();
    slot->slotType = SLOT_TYPE::TEMP;
    Sprite(go, "slot", "Default", 10);
    return slot;
}

// The first four points run from right to left along one height, x 8, 2.1, -1.5 and -8.5, while
// the two powered points lie evenly about the centre at 1.75 and -1.75.
void BuildToolBoxQueue(ke::Transform* root) {
    ke::GameObject* go = ke::GameObject::Create("QZ_ToolBoxManager", root);
    auto* tbm = ke::AddConfiguredComponent<QZ_ToolBoxManager>(go, "QZ_ToolBoxManager");
    ke::Transform* t = go->transform();
    tbm->spawnPoint = Point("SpawnPoint", t, {8.0f, kToolBoxY, 0})->transform();
    tbm->preactivePoint = Point("PreactivePoint", t, {2.1f, kToolBoxY, 0})->transform();
    tbm->activePoint = Point("ActivePoint", t, {-1.5f, kToolBoxY, 0})->transform();
    tbm->endPoint = Point("EndPoint", t, {-8.5f, kToolBoxY, 0})->transform();
    tbm->poweredPoint1 = Point("PoweredPoint1", t, {1.75f, kToolBoxY, 0})->transform();
    tbm->poweredPoint2 = Point("PoweredPoint2", t, {-1.75f, kToolBoxY, 0})->transform();
}

void BuildTemporaryRow(ke::Transform* root) {
    ke::GameObject* go = ke::GameObject::Create("QZ_GenericSlotsManager", root);
    auto* row = go->AddComponent<QZ_GenericSlotsManager>();
    // Subtracting 2 centres the five places on x 0: they land at -2.3, -1.15, 0, 1.15 and 2.3. A
    // different count needs a different offset, and the extra places at 3 and 4 spacings would
    // have to move too.
    for (int i = 0; i < 5; ++i)
        row->slotsList.push_back(RowPlace(go->transform(), fmt::format("TempSlot_{}", i), kRowSpacing * (static_cast<float>(i) - 2)));
    // Extra places grow the row at its ends; continue places outside them.
    row->tempSlotList.push_back(RowPlace(go->transform(), "ExtraSlot_0", kRowSpacing * 3));
    row->tempSlotList.push_back(RowPlace(go->transform(), "ExtraSlot_1", -kRowSpacing * 3));
    row->preSlots.push_back(RowPlace(go->transform(), "ContinueSlot_0", kRowSpacing * 4));
    row->preSlots.push_back(RowPlace(go->transform(), "ContinueSlot_1", -kRowSpacing * 4));
    // The ad place takes the same spot and scale as ExtraSlot_0, x 3.45, so moving one means
    // moving the other.
    ke::GameObject* ad = Point("SlotAd", go->transform(), {kRowSpacing * 3, kRowY, 0});
    ad->transform()->SetLocalScale({0.82f, 0.82f, 1});
    Sprite(ad, "slot", "Default", 10, {1, 0.92f, 0.6f, 1});
    auto* plus = Point("Plus", ad->transform(), {kRowSpacing * 3, kRowY, 0});
    // This scale is applied on top of the parent's 0.82, so the plus ends up at about 0.37 of its
    // art's size.
    plus->transform()->SetLocalScale({0.45f, 0.45f, 1});
    Sprite(plus, "plus_button", "Default", 11);
    auto* tap = ad->AddComponent<ke::CircleCollider2D>();
    tap->SetRadius(0.55f);
    tap->SetIsTrigger(true);
    ad->AddComponent<QZ_SlotAd>()->genericSlotsManager = row;
}

// The obstacle managers share one object, each filled from the config entry named after its own
// type.
void BuildObstacleManagers(ke::Transform* root) {
    ke::GameObject* go = ke::GameObject::Create("Obstacles", root);
    ke::AddConfiguredComponent<QZ_ShutterManager>(go, "QZ_ShutterManager");
    ke::AddConfiguredComponent<QZ_IceManager>(go, "QZ_IceManager");
    ke::AddConfiguredComponent<QZ_BombManager>(go, "QZ_BombManager");
    ke::AddConfiguredComponent<QZ_RopeManager>(go, "QZ_RopeManager");
    ke::AddConfiguredComponent<QZ_LockKeyManager>(go, "QZ_LockKeyManager");
}

void BuildKillZone(ke::Transform* root) {
    ke::GameObject* go = Point("TheDestroyer", root, {0, kKillZoneY, 0});
    auto* zone = go->AddComponent<ke::PolygonCollider2D>();
    // The rectangle is 6 high about y -16, so it reaches from -19 up to -13, well below the strip
    // at -6.95, and its width of 60 also catches panels that drift far sideways. As a trigger it
    // detects them without stopping their fall.
    ke::PolygonShapeDesc d;
    d.kind = "rect";
    d.size = {60, 6};
    zone->SetShapeDesc(d);
    zone->SetIsTrigger(true);
    go->AddComponent<TheDestroyer>();
}

// Cells are added to the progress list from left to right. With eight cells 1.12 apart, the offset
// of 3.5 centres them from x -3.92 to 3.92, and the backing strip is 1.12 * 8 + 0.2 = 9.16 wide.
void BuildLevelProgress(ke::Transform* root, QZ_LevelProgress* progress) {
    ke::GameObject* strip = Point("LevelProgress", root, {0, kStripY, 0});
    auto* back = Sprite(strip, "rounded_rect_48", "Default", -45, {0.02f, 0.03f, 0.12f, 0.35f});
    back->drawMode = ke::SpriteDrawMode::Sliced;
    back->size = {kStripSpacing * kStripCells + 0.2f, 1.0f};
    for (int i = 0; i < kStripCells; ++i) {
        float x = kStripSpacing * (static_cast<float>(i) - (kStripCells - 1) * 0.5f);
        ke::GameObject* cell = Point(fmt::format("Cell_{}", i).c_str(), strip->transform(), {x, kStripY, 0});
        cell->transform()->SetLocalScale({0.2f, 0.2f, 1});
        // Fallen panels show as soft silhouettes: their body art is white, tinted by their own renderer.
        auto* r = Sprite(cell, "white", "Default", 0, {0.74f, 0.84f, 1.0f, 0.9f});
        // Sprite() sets up the layer, order and tint but also assigns a picture; clearing it
        // leaves the cell blank.
        r->sprite = nullptr;
        progress->_spritesList.push_back(r);
        // The cell is hidden after its renderer has joined the list, so the progress component
        // holds all the cells though none is active yet.
        cell->SetActive(false);
    }
}

// The level's HUD on its own canvas; it goes with the level scene.
void BuildInGameHud() {
    ke::GameObject* canvas = ke::GameObject::CreateUI("InGameCanvas");
    canvas->AddComponent<ke::Canvas>()->sortingOrder = kHudSortingOrder;
    ke::Instantiate("UI/QZ_InGame", canvas->transform());
}

void BuildCameraPreset(ke::Transform* root) {
    ke::GameObject* go = ke::GameObject::Create("QZ_Camera", root);
    auto* preset = ke::AddConfiguredComponent<QZ_Camera>(go, "QZ_Camera");
    // The level makes no camera of its own and takes the main one here, so the home services that
    // create it have to be built before a level scene.
    preset->cam = ke::Camera::main();
}

// The kind changes just the tint. The tray spans y -7.5 to 4.3, which holds the strip along its
// bottom edge and leaves the row at y 5 above it; order -50 keeps it behind the strip's backing at
// -45.
void BuildBackdrop(ke::Transform* root, LevelKind kind) {
    ke::Color tint = kind == LevelKind::Wooden    ? ke::Color{0.36f, 0.22f, 0.12f, 0.35f}
                     : kind == LevelKind::Special ? ke::Color{0.35f, 0.05f, 0.18f, 0.32f}
                                                  : ke::Color{0.04f, 0.05f, 0.16f, 0.28f};
    ke::GameObject* tray = Point("Tray", root, {0, -1.6f, 0});
    auto* r = Sprite(tray, "rounded_rect_48", "Default", -50, tint);
    r->drawMode = ke::SpriteDrawMode::Sliced;
    r->size = {10.2f, 11.8f};
}

// All kinds use the same loader component and differ in the config it is filled from. A kind
// without a case of its own falls back to the normal config.
const char* LoaderConfig(LevelKind kind) {
    switch (kind) {
        case LevelKind::Wooden: return "QZ_LevelLoader_Wooden";
        case LevelKind::Special: return "QZ_LevelLoader_Special";
        default: return "QZ_LevelLoader_Normal";
    }
}

void BuildBoard(LevelKind kind, bool withHud) {
    ke::GameObject* root = ke::GameObject::Create("Level");
    ke::Transform* t = root->transform();
    BuildBackdrop(t, kind);
    ke::GameObject* managers = ke::GameObject::Create("Board", t);
    ke::AddConfiguredComponent<QZ_ScrewsManager>(managers, "QZ_ScrewsManager");
    managers->AddComponent<QZ_ScrewSorter>();
    // The component sits on the managers' object, while the strip it fills hangs under the level
    // root.
    BuildLevelProgress(t, managers->AddComponent<QZ_LevelProgress>());
    BuildToolBoxQueue(t);
    BuildTemporaryRow(t);
    BuildObstacleManagers(t);
    BuildKillZone(t);
    BuildCameraPreset(t);
    // The editor shows the template as authored: no HUD, so no level start.
    if (withHud) BuildInGameHud();
    // Stays null for the other kinds, and the loader is handed that null as its screwWall.
    ke::GameObject* special = nullptr;
    if (kind == LevelKind::Special) {
        // The wall covers y 3.85 to 4.35, across the tray's top edge and below the row of places.
        special = Point("ScrewWall", t, {0, 4.1f, 0});
        auto* r = Sprite(special, "rounded_rect_24", "L16", 900, {0.9f, 0.75f, 0.3f, 1});
        r->drawMode = ke::SpriteDrawMode::Sliced;
        r->size = {9.6f, 0.5f};
    }
    // The loader goes last: it places the level's copy as it wakes, and the
    // board's set-up finds the managers above when the copy starts.
    ke::GameObject* loaderObj = ke::GameObject::Create("QZ_LevelLoader", t);
    // Kept inactive while the component is added and filled, so that it wakes at SetActive(true)
    // with its config and screwWall already set. Added to an active object, it could wake before
    // either was in place.
    loaderObj->SetActive(false);
    auto* loader = ke::AddConfiguredComponent<QZ_LevelLoader>(loaderObj, LoaderConfig(kind));
    loader->screwWall = special;
    loaderObj->SetActive(true);
}

}  // namespace

void BuildLevelScene(ke::Scene&, LevelKind kind) { BuildBoard(kind, true); }

// The editor gets the normal board, with its tint and loader config.
void BuildLevelEditorScene(ke::Scene&) { BuildBoard(LevelKind::Normal, false); }

void RegisterGameScenes() {
    ke::Engine& e = ke::Engine::Current();
    // The scene names are read from InfoMaster, so BuildStartupServices, which creates it, has to
    // run before this, as it does in BuildGameHost. The editor's name is a fixed string instead.
    InfoMaster* info = InfoMaster::Instance();
    e.RegisterScene(info->scene_game, [](ke::Scene& s) { BuildLevelScene(s, LevelKind::Normal); });
    e.RegisterScene(info->scene_wooden, [](ke::Scene& s) { BuildLevelScene(s, LevelKind::Wooden); });
    e.RegisterScene(info->scene_special, [](ke::Scene& s) { BuildLevelScene(s, LevelKind::Special); });
    e.RegisterScene("LevelEditor", BuildLevelEditorScene);
}

}  // namespace kelvorn
