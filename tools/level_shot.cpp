// Renders a level as the player sees it, headless, into a PNG:
//   level_shot OUT.png [--level N] [--wooden | --special] [--after SECONDS]
//                      [--toast TEXT] [--message TITLE TEXT] [--data-dir DIR]
// The player's level counter decides the features in play, as in the game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Text.h"
#include "game/core/InfoMaster.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_StatsData.h"
#include "game/core/QZ_ToastManager.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: level_shot OUT.png [--level N] [--wooden|--special] [--after S] [--toast TEXT] [--message TITLE TEXT]\n",
                   stderr);
        return 2;
    }
    std::string out = argv[1], toast, title, text;
    int level = 1;
    bool wooden = false, special = false;
    float after = 1.5f;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--level") level = std::atoi(next().c_str());
        else if (a == "--wooden") wooden = true;
        else if (a == "--special") special = true;
        else if (a == "--after") after = static_cast<float>(std::atof(next().c_str()));
        else if (a == "--toast") toast = next();
        else if (a == "--message") {
            title = next();
            text = next();
        }
    }
    ke::Log::SetPrintLevel(ke::LogLevel::Warning);
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    int rc = 0;
    {
        ke::Engine engine;
        engine.UseManualClock();
        kelvorn::BuildGameHost();
        if (special) {
            kelvorn::QZ_StatsData::_SplLevelOn(level);
        } else if (wooden) {
            kelvorn::QZ_StatsData::_WoodenLevelOn(level);
        } else {
            kelvorn::QZ_StatsData::_LevelOn(level);
        }
        kelvorn::InfoMaster* info = kelvorn::InfoMaster::instance.Get();
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(special  ? info->scene_special
                                                              : wooden ? info->scene_wooden
                                                                       : info->scene_game);
        const float dt = 1.0f / 60.0f;
        int frames = static_cast<int>(after / dt);
        for (int i = 0; i < frames; ++i) {
            if (i == frames - 40) {
                if (!toast.empty()) kelvorn::QZ_ToastManager::instance->ShowToast(toast, kelvorn::TOAST_COLOR::GREEN);
                if (!title.empty())
                    kelvorn::Popup_Message::instance->ShowMessage(title, text, "OK", kelvorn::MESSAGE_ACTIONS::NONE);
            }
            engine.Step(dt);
        }
        auto device = ke::CreateOffscreenDevice();
        if (!device) return 1;
        ke::TextRenderer textRenderer(*device);
        ke::RenderContext ctx{*device, textRenderer, ke::DefaultSprites()};
        ke::RenderFrame(ctx);
        device->Present();
        rc = device->SaveScreenshot(out) ? 0 : 1;
    }
    ke::Prefs::Install(nullptr);
    return rc;
}
