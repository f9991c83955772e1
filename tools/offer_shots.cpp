// Renders the home screen's offer popups offscreen to PNG files, to judge
// their look: the bundle popup in each of its three layouts, the festive pass
// and the remove-ads popup, each showing the shipped catalogue's offer over a
// bright backdrop.
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PopupSlide.h"
#include "engine/ui/UIImage.h"
#include "game/art/GameContent.h"
#include "game/authoring/offline/ToolArgs.h"
#include "game/core/QZ_StatsData.h"
#include "game/data/ShopData.h"
#include "game/scenes/FeedbackUI.h"
#include "game/screens/QZ_FestivePass.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_RemoveAds.h"

namespace {

using namespace ke;
using kelvorn::ShopData;

void Img(Transform* parent, Vec2 centre, Vec2 size, const char* sprite, Color c) {
    RectTransform* rt = GameObject::CreateUI("Deco", parent)->transform()->AsRect();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    UIImage* img = rt->gameObject()->AddComponent<UIImage>();
    if (sprite) img->sprite = DefaultSprites().Get(sprite);
    img->type = sprite && std::string(sprite).starts_with("rounded") ? ImageType::Sliced : ImageType::Simple;
    img->color = c;
}

// A bright home-like backdrop with a few tiles, standing in for the home view.
Transform* Canvas() {
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<ke::Canvas>();
    Transform* c = root->transform();
    Img(c, {0, 0}, {1080, 1920}, nullptr, Color::FromBytes(74, 128, 214));
    Img(c, {0, 260}, {1500, 1500}, "glow", Color(1, 1, 1, 0.35f));
    const Color tiles[] = {Color::FromBytes(255, 96, 124), Color::FromBytes(255, 204, 72), Color::FromBytes(92, 222, 146)};
    for (int i = 0; i < 6; ++i)
        Img(c, {-380.0f + 150 * i, -830.0f + (i % 2) * 40}, {130, 130}, "rounded_rect_32", tiles[i % 3].WithAlpha(0.8f));
    return c;
}

// One shot: a fresh engine, the popup's template under the canvas with its
// behaviour on the root (as the hub builds it), `open` shows it, `seconds`
// of frames pass, the frame goes to `out`.
template <class Popup>
bool Shot(const std::string& out, const char* path, float seconds, std::function<void(Popup*, const ShopData&)> open) {
    Engine engine;
    Application::SetScreenSize({Application::kDesignWidth, Application::kDesignHeight});
    auto device = CreateOffscreenDevice();
    if (!device) return false;
    TextRenderer text(*device);
    auto data = Resources::Load<ShopData>(std::string(ShopData::kPath));
    if (!data) {
        fmt::print(stderr, "offer_shots: no catalogue at {}\n", ShopData::kPath);
        return false;
    }
    Transform* c = Canvas();
    // Toasts over the popups, as in the game.
    kelvorn::BuildFeedbackCanvas(100);
    GameObject* go = Instantiate(path, c);
    if (!go) return false;
    Popup* popup = go->AddComponent<Popup>();
    go->SetActive(false);
    open(popup, *data);
    const int frames = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    RenderContext ctx{*device, text, DefaultSprites()};
    RenderFrame(ctx);
    if (!device->SaveScreenshot(out)) return false;
    fmt::print("{}\n", out);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = ".";
    kelvorn::ToolArgs args("offer_shots", "offer_shots [DIR]\n  writes offer_pro.png, offer_starter.png, offer_saver.png, offer_short.png,\n"
                                          "  offer_festive.png and offer_removeads.png into DIR (default: here)");
    args.Word("DIR", dir, false);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    std::filesystem::create_directories(dir);
    auto file = [&dir](const char* name) { return (std::filesystem::path(dir) / name).string(); };
    using kelvorn::QZ_Popup_Bundle;
    bool ok = Shot<QZ_Popup_Bundle>(file("offer_pro.png"), "UI/Popups/Bundle", 0.1f, [](QZ_Popup_Bundle* p, const ShopData& d) {
        p->ShowBundle(d.starterBundle1, "PRO BUNDLE", "x5", true, false);
    });
    ok = ok && Shot<QZ_Popup_Bundle>(file("offer_starter.png"), "UI/Popups/Bundle", 0.1f, [](QZ_Popup_Bundle* p, const ShopData& d) {
        p->ShowBundle(d.basicBundle1, "STARTER PACK", "x3", false, true);
    });
    ok = ok && Shot<QZ_Popup_Bundle>(file("offer_saver.png"), "UI/Popups/Bundle", 0.1f, [](QZ_Popup_Bundle* p, const ShopData& d) {
        if (!d.checkPointBundles.empty()) p->ShowBundle(d.checkPointBundles[0], "SAVER PACK", "x7", false, false);
    });
    // A coin-priced bundle tapped without the coins: the refusal over the open popup.
    ok = ok && Shot<QZ_Popup_Bundle>(file("offer_short.png"), "UI/Popups/Bundle", 0.5f, [](QZ_Popup_Bundle* p, const ShopData& d) {
        for (const kelvorn::ShopOffersItem& offer : d.bundleItems)
            if (offer._cost._type == kelvorn::RESOURCE_TYPE::COIN && offer._rewardBundles.size() >= 4) {
                kelvorn::QZ_StatsData::_Coins(0);
                p->ShowBundle(offer, "STARTER PACK", "x3", false, true);
                p->Click_Action();
                return;
            }
    });
    ok = ok && Shot<kelvorn::QZ_FestivePass>(file("offer_festive.png"), "UI/Popups/FestivePass", 0.1f,
                                             [](kelvorn::QZ_FestivePass* p, const ShopData& d) { p->Show(d.christmasBundle); });
    // The remove-ads popup slides in; its price shows once the slide has ended.
    ok = ok && Shot<kelvorn::QZ_Popup_RemoveAds>(file("offer_removeads.png"), "UI/Popups/RemoveAds", 0.6f,
                                                 [](kelvorn::QZ_Popup_RemoveAds* p, const ShopData& d) {
                                                     ke::PopupSlide::PlaceOffscreen(p->transform());
                                                     p->_itemData = d.removeAds;
                                                     p->Show();
                                                 });
    return ok ? 0 : 1;
}
