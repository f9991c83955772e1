// Renders a level offscreen to a PNG, as a player reaching it would see it:
// the board set up for the given main level counter (its feature flags come
// from the game's own feature step), a moment after the load.
//
// Usage: level_shot LEVEL OUT.png [--level-on N] [--all-features] [--after S]
//                   [--taps K] [--overlay DIR]
//   LEVEL   Ni30, WD5 or SP2
//   --after simulated seconds before the frame (default 1.5)
//   --taps  the automatic player's first K taps are made first (a board in play)
//   --zoom X Y H  the camera looks at world (X, Y) with half height H
//   --toast TEXT, --message TITLE TEXT   a toast and the message box over the board
#include <fmt/format.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/authoring/offline/AutoPlayer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: level_shot LEVEL OUT.png [--level-on N] [--all-features] [--after S] [--taps K] [--overlay DIR] [--zoom X Y H] [--toast TEXT] [--message TITLE TEXT]\n");
        return 2;
    }
    std::string level = argv[1], out = argv[2];
    int levelOn = -1, taps = 0;
    bool all = false;
    float after = 1.5f;
    std::optional<std::filesystem::path> overlay;
    std::optional<ke::Vec3> zoom;  // world x, y and the camera's half height
    std::string toast, title, message;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--level-on" && i + 1 < argc) levelOn = std::atoi(argv[++i]);
        else if (a == "--all-features") all = true;
        else if (a == "--after" && i + 1 < argc) after = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--taps" && i + 1 < argc) taps = std::atoi(argv[++i]);
        else if (a == "--overlay" && i + 1 < argc) overlay = std::filesystem::path(argv[++i]);
        else if (a == "--toast" && i + 1 < argc) toast = argv[++i];
        else if (a == "--message" && i + 2 < argc) {
            title = argv[++i];
            message = argv[++i];
        }
        else if (a == "--zoom" && i + 3 < argc) {
            zoom = {static_cast<float>(std::atof(argv[i + 1])), static_cast<float>(std::atof(argv[i + 2])),
                    static_cast<float>(std::atof(argv[i + 3]))};
            i += 3;
        }
    }
    std::string prefix = level.substr(0, 2);
    int number = std::atoi(level.substr(2).c_str());
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    int rc = 0;
    {
        ke::Engine engine;
        engine.UseManualClock();
        ke::Resources::SetOverlayFolder(overlay);
        kelvorn::BuildGameHost();
        using kelvorn::QZ_StatsData;
        auto* info = kelvorn::InfoMaster::instance.Get();
        std::string scene = info->scene_game;
        if (prefix == "WD") {
            QZ_StatsData::_WoodenLevelOn(number);
            scene = info->scene_wooden;
        } else if (prefix == "SP") {
            QZ_StatsData::_SplLevelOn(number);
            scene = info->scene_special;
        }
        QZ_StatsData::_LevelOn(prefix == "Ni" ? number : (levelOn > 0 ? levelOn : 1));
        if (all) {
            kelvorn::TurnOnEveryFeature();
        }
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(scene);
        if (taps > 0) {
            kelvorn::AutoPlayOptions o;
            o.maxTaps = taps;
            kelvorn::PlayLoadedLevel(o);
        }
        const float step = 1.0f / 60.0f;
        const int frames = static_cast<int>(after / step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The feedback appears late enough to be fully grown in the frame.
            if (i == std::max(0, frames - 40)) {
                if (!toast.empty()) kelvorn::QZ_ToastManager::instance->ShowToast(toast, kelvorn::TOAST_COLOR::GREEN);
                if (!title.empty())
                    kelvorn::Popup_Message::instance->ShowMessage(title, message, "OK", kelvorn::MESSAGE_ACTIONS::NONE);
            }
            engine.Step(step);
        }
        if (std::getenv("KE_SHOT_LIST"))
            if (auto* sm = kelvorn::QZ_ScrewsManager::instance.Get())
                for (const auto& r : sm->screwsList)
                    if (auto* s = r.Get(); s && s->_cover != kelvorn::SCREW_COVER::NONE) {
                        ke::Vec3 p = ke::Camera::main()->WorldToScreenPoint(s->transform()->position());
                        ke::Vec3 w = s->transform()->position();
                        std::printf("%s %s at world (%.2f, %.2f), screen (%.0f, %.0f)\n", s->name().c_str(),
                                    kelvorn::ToString(s->_cover).c_str(), w.x, w.y, p.x, 1920 - p.y);
                    }
        if (zoom) {
            ke::Camera* cam = ke::Camera::main();
            cam->transform()->SetPosition({zoom->x, zoom->y, -10});
            cam->orthographicSize = zoom->z;
        }
        auto device = ke::CreateOffscreenDevice();
        if (!device) return 1;
        ke::TextRenderer text(*device);
        ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
        ke::RenderFrame(ctx);
        device->Present();
        if (!device->SaveScreenshot(out)) rc = 1;
        else std::printf("%s saved at %.2f s\n", out.c_str(), engine.ScaledTime());
    }
    ke::Prefs::Install(nullptr);
    return rc;
}
