// Renders the settings popup and the star-rating popup over the home screen
// of a fresh game offscreen to PNG files, to judge their look.
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/sdk/SdkSettings.h"
#include "game/art/GameContent.h"
#include "game/authoring/offline/ToolArgs.h"
#include "game/core/BoolPrefs.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/Popup_Feedback.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "game/screens/QZ_RateUsManager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void Steps(ke::Engine& engine, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) engine.Step(kStep);
}

// A later launch up to the home screen, `open` runs, `seconds` later `then`
// runs, and the next frame goes to `out`.
bool Shot(const std::string& out, float seconds, const std::function<void()>& open,
          const std::function<void()>& then = {}) {
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    ke::SdkSettings sdk;
    sdk.ads = ke::AdFill::NoFill;
    sdk.network = ke::NetworkMode::Online;
    ke::SdkSettings::Install(sdk);
    bool ok = false;
    {
        ke::Engine engine;
        auto device = ke::CreateOffscreenDevice();
        if (device) {
            ke::TextRenderer text(*device);
            kelvorn::QZ_StatsData::_LevelOn(7);
            kelvorn::BoolPrefs::SetBool("_SaleBundle1Shown", true);
            // The unlock banners had their turn on an earlier launch.
            for (kelvorn::RESOURCE_TYPE t : {kelvorn::RESOURCE_TYPE::QUEST, kelvorn::RESOURCE_TYPE::SLOTS,
                                             kelvorn::RESOURCE_TYPE::HAMMER, kelvorn::RESOURCE_TYPE::TOOLBOX})
                kelvorn::BoolPrefs::SetBool(kelvorn::QZ_Commons::UnlockedKey(t), true);
            kelvorn::StartGame();
            Steps(engine, 1.5f);
            open();
            Steps(engine, seconds);
            if (then) {
                then();
                engine.Step(kStep);
            }
            ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
            ke::RenderFrame(ctx);
            device->Present();
            ok = device->SaveScreenshot(out);
        }
    }
    ke::SdkSettings::Install({});
    ke::Prefs::Install(nullptr);
    if (ok) fmt::print("{}\n", out);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = ".";
    kelvorn::ToolArgs args("settings_shots", "settings_shots [DIR]\n  writes settings.png, settings_off.png and rating.png into DIR (default: here)");
    args.Word("DIR", dir, false);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    std::filesystem::create_directories(dir);
    auto file = [&dir](const char* name) { return (std::filesystem::path(dir) / name).string(); };
    using kelvorn::QZ_Commons;
    bool ok = Shot(file("settings.png"), 1.0f, [] { QZ_Commons::instance->popupSettings->Show(); });
    // Sound turned down, reminders off: the switch half-way along its slide.
    ok = ok && Shot(file("settings_off.png"), 0.6f, [] {
        kelvorn::QZ_Popup_Settings* s = QZ_Commons::instance->popupSettings.Get();
        kelvorn::QZ_StatsData::_SfxVolume(0.3f);
        s->Show();
        s->ToggleNotifications();
    });
    // Three stars picked after the popup opened on five.
    ok = ok && Shot(
                   file("rating.png"), 1.0f, [] { kelvorn::QZ_RateUsManager::instance->_popup->Show(); },
                   [] { kelvorn::QZ_RateUsManager::instance->_popup->Click_Star(3); });
    return ok ? 0 : 1;
}
