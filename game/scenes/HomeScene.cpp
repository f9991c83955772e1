/*
 * Builds the home scene in one pass: shared services first, then the world art, the hub, and the
 * home canvas with its screens. The screens are stored on the hub, and the menu row's buttons are
 * wired to hub handlers by their path in the home template. The order matters, because later steps
 * look up the message box, camera, quest manager and roadmap that earlier ones made. The listeners
 * look the hub up again when they fire instead of holding a pointer to it.
 */
#include "game/scenes/HomeScene.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Popup_Message.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/QZ_CanvasBg.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_SpecialLevel.h"
#include "game/screens/QZ_Popup_SpecialLevels.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_SpriteBg.h"
#include "game/screens/QZ_SubMenu.h"
#include "game/services/ConnectionChecker.h"

namespace kelvorn {

namespace {

// The position goes through SetPosition after parenting, so callers pass world coordinates
// whatever the parent is. Sliced mode goes with the explicit size, which sets the extent of the
// art instead of a scale on the transform.
ke::SpriteRenderer* WorldSprite(const char* name, ke::Transform* parent, const char* sprite, ke::Vec3 at, ke::Vec2 size,
                                ke::Color color, int order) {
    ke::GameObject* go = ke::GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<ke::SpriteRenderer>();
    r->sprite = ke::DefaultSprites().Get(sprite);
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(order);
    r->color = color;
    r->drawMode = ke::SpriteDrawMode::Sliced;
    r->size = size;
    return r;
}

// Behind both views: a light and a dark backdrop spanning the play area and
// the home view, so the pan between them never shows an edge.
void BuildBackdrop() {
    ke::GameObject* root = ke::GameObject::Create("QZ_CanvasBg");
    ke::Transform* t = root->transform();
    auto* bg = root->AddComponent<QZ_CanvasBg>();
    ke::GameObject* light = ke::GameObject::Create("Light", t);
    // x 12.5 is midway between the play area at 0 and the home view at 25. A width of 60 therefore
    // covers x -17.5 to 42.5, leaving 17.5 units beyond each view's centre.
    WorldSprite("Base", light->transform(), "white", {12.5f, 0, 0}, {60, 24}, ke::Color::FromBytes(0x30, 0x2C, 0x7A), -200);
    WorldSprite("Sky", light->transform(), "gradient", {12.5f, 4, 0}, {60, 16}, ke::Color{0.55f, 0.42f, 0.95f, 0.85f}, -199);
    ke::GameObject* dark = ke::GameObject::Create("Dark", t);
    WorldSprite("Base", dark->transform(), "white", {12.5f, 0, 0}, {60, 24}, ke::Color::FromBytes(0x12, 0x12, 0x2A), -200);
    // Light and Dark are separate objects so that QZ_CanvasBg can be given each as a whole. A
    // sprite added to either mode belongs under its object, not under the root.
    bg->lightModeBg = light;
    bg->darkModeBg = dark;
}

// The home view's own background at world x 25, with a slow moving layer.
void BuildHomeBackground() {
    ke::GameObject* root = ke::GameObject::Create("QZ_SpriteBg");
    ke::Transform* t = root->transform();
    auto* sbg = root->AddComponent<QZ_SpriteBg>();
    ke::GameObject* bg = ke::GameObject::Create("Bg", t);
    float x = QZ_Commons::kHomeX;
    WorldSprite("Glow", bg->transform(), "glow", {x, 5.5f, 0}, {16, 12}, ke::Color{1, 0.72f, 0.4f, 0.45f}, -190);
    // The circle is centred far below the view: at y -19 with a height of 22 its top edge reaches
    // y -8, so just its upper curve can rise into the bottom of the picture.
    WorldSprite("Hill", bg->transform(), "circle", {x, -19, 0}, {30, 22}, ke::Color{0.22f, 0.2f, 0.55f, 0.9f}, -189);
    ke::GameObject* moving = ke::GameObject::Create("Moving", t);
    const ke::Vec3 sparkles[] = {{x - 4.2f, 6.8f, 0}, {x + 3.9f, 4.6f, 0}, {x - 3.1f, -2.0f, 0}, {x + 4.4f, -4.5f, 0}, {x - 4.6f, 2.6f, 0}};
    for (const ke::Vec3& p : sparkles)
        WorldSprite("Sparkle", moving->transform(), "sparkle", p, {0.7f, 0.7f}, ke::Color{1, 1, 1, 0.5f}, -188);
    sbg->_bg = bg;
    sbg->movingBg = moving;
}

// Gives null both when the template cannot be instantiated and when its root has no T, so callers
// have to allow for a missing screen.
template <class T>
T* Screen(const char* path, ke::Transform* canvas) {
    ke::GameObject* go = ke::Instantiate(path, canvas);
    return go ? go->GetComponent<T>() : nullptr;
}

// The path is resolved once, at build time, relative to root. A null root, an unknown path or an
// object without a Button leaves the click unwired and logs nothing here, so renaming a node in
// the template means changing the path passed in as well.
void OnClick(ke::GameObject* root, std::string_view path, void (QZ_Commons::*handler)()) {
    ke::Transform* t = root ? root->transform()->Find(path) : nullptr;
    ke::Button* b = t ? t->gameObject()->GetComponent<ke::Button>() : nullptr;
    if (!b) return;
    b->onClick.AddListener([handler] {
        if (QZ_Commons* hub = QZ_Commons::instance.Get()) (hub->*handler)();
    });
}

}  // namespace

void BuildHomeScene(ke::Scene&, const StandIns& standIns) {
    // This has to come first: it creates the main camera and, through the feedback layer, the
    // message box, and both are looked up below.
    BuildHomeServices(QZ_Commons::kHomeX, standIns);
    if (Popup_Message* box = Popup_Message::instance.Get())
        box->OnOpenShop.AddListener([] {
            if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Click_Shop();
        });
    BuildBackdrop();
    BuildHomeBackground();

    QZ_Commons* hub = BuildHub(standIns, true);
    hub->_camera = ke::Camera::main();

    ke::GameObject* canvas = ke::GameObject::CreateUI("HomeCanvas");
    // Order 10 keeps the home screen under the top bar at 20, the level banners at 50 and the
    // popups at 60.
    canvas->AddComponent<ke::Canvas>()->sortingOrder = 10;
    ke::Transform* c = canvas->transform();
    QZ_Home* home = Screen<QZ_Home>("UI/Home/Home", c);
    hub->_menu_Home = home;
    hub->popupSpecialLevels = Screen<QZ_Popup_SpecialLevels>("UI/Home/SpecialLevels", c);
    hub->popupSpecialLevel = Screen<QZ_Popup_SpecialLevel>("UI/Home/SpecialLevel", c);
    hub->_subMenu = Screen<QZ_SubMenu>("UI/Home/SubMenu", c);
    // The offline indicator follows every change the watcher sees.
    if (ConnectionChecker* watcher = ConnectionChecker::instance.Get())
        watcher->setWifiIndicator.AddListener([] {
            if (QZ_Commons* hub = QZ_Commons::instance.Get())
                if (QZ_Home* menu = hub->_menu_Home.Get()) menu->SetWifiIndicator();
        });
    // A missing home screen becomes a null h, which OnClick and the lookups below accept, so the
    // rest of the scene is still built.
    ke::GameObject* h = home ? home->gameObject() : nullptr;
    // The menu row sits in the home screen's safe area, above the banner band.
    OnClick(h, "SafeArea/MenuRow/Shop", &QZ_Commons::Click_Shop);
    OnClick(h, "SafeArea/MenuRow/Quests", &QZ_Commons::Click_Quests);
    // BuildHub has already added the quest manager, so this lookup has to follow it. The button
    // and its dot are bound separately: a row without a Dot still gives the manager its button.
    if (QZ_QuestManager* quests = QZ_QuestManager::instance.Get())
        if (ke::Transform* btn = h ? h->transform()->Find("SafeArea/MenuRow/Quests") : nullptr) {
            quests->_questBtn = btn->gameObject();
            if (ke::Transform* dot = btn->Find("Dot")) quests->_indicator = dot->gameObject();
        }
    OnClick(h, "SafeArea/MenuRow/Roadmap", &QZ_Commons::Click_RoadMap);
    // The roadmap button's dot tells of a step that pays at this level.
    if (QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get())
        if (ke::Transform* dot = h ? h->transform()->Find("SafeArea/MenuRow/Roadmap/Dot") : nullptr) roadmap->_indicator = dot->gameObject();
    OnClick(h, "SafeArea/MenuRow/Spin", &QZ_Commons::Click_SpinWheel);
    OnClick(h, "SafeArea/MenuRow/Menu", &QZ_Commons::Click_Menu);
}

}  // namespace kelvorn
