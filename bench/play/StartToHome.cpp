// A launch of the game as its binary makes it (the store on the data folder,
// the SDK stand-ins offline, the start-up scenes, the window renderer, frames
// at the wall clock's pace with the binary's frame rate) that ends at the
// first frame at which the home screen takes a tap. The cold-start benchmark
// spawns it on a later launch's data folder and takes its wall time, less
// the fixed splash and title waits, which a windowed start spends waiting.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "bench/HomeTakesTap.h"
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
#include "game/scenes/StartScenes.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--data-dir") != 0) {
        std::fputs("usage: bench_start_home --data-dir DIR\n", stderr);
        return 2;
    }
    kelvorn::RegisterGameContent();
    const std::filesystem::path dataDir = argv[2];
    ke::PrefStore store;
    store.Open(dataDir);
    ke::Prefs::Install(&store);
    ke::SdkSettings sdk = ke::SdkSettings::ForGame(dataDir);
    sdk.network = ke::NetworkMode::Offline;
    ke::SdkSettings::Install(sdk);
    int rc = 1;
    {
        ke::Engine engine;
        kelvorn::StartGame();
        std::unique_ptr<ke::RenderDevice> device = ke::CreateWindowDevice();
        if (!device) return 1;
        ke::TextRenderer text(*device);
        ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        for (int frame = 0; frame < 600; ++frame) {
            const Uint64 start = SDL_GetPerformanceCounter();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            const float dt = static_cast<float>((start - last) / freq);
            last = start;
            engine.Step(std::clamp(dt, 0.0f, 0.1f));
            ke::RenderFrame(ctx);
            device->Present();
            if (bench::HomeTakesTap()) {
                rc = 0;
                break;
            }
            const int fps = ke::Application::TargetFrameRate();
            if (fps > 0) {
                double spent = (SDL_GetPerformanceCounter() - start) / freq, frameTime = 1.0 / fps;
                if (spent < frameTime) SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000.0));
            }
        }
    }
    store.Flush();
    ke::Prefs::Install(nullptr);
    return rc;
}
