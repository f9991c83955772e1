// The game binary: window, game loop and command line.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/art/GameContent.h"
#include "game/scenes/StartScenes.h"

namespace {

using namespace kelvorn::app;

// A long stall (a dragged window, a breakpoint) must not become one huge step.
constexpr float kMaxFrameDelta = 0.1f;
constexpr float kScreenshotStep = 1.0f / 60.0f;

int RunScreenshot(ke::Engine& engine, const AppOptions& opt) {
    auto device = ke::CreateOffscreenDevice();
    if (!device) return 1;
    ke::TextRenderer text(*device);
    ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
    const int steps = std::max(1, static_cast<int>(std::lround(opt.after / kScreenshotStep)));
    for (int i = 0; i < steps; ++i) engine.Step(kScreenshotStep);
    ke::RenderFrame(ctx);
    device->Present();
    if (!device->SaveScreenshot(opt.screenshot)) return 1;
    ke::Log::Info("app: frame at {:.2f} s saved to {}", engine.ScaledTime(), opt.screenshot);
    return 0;
}

// True when the app should quit. The pointer's events go to the input module.
// A window that loses focus or is minimised may be closed from outside
// without asking, so the player's store goes to disk then.
bool PumpEvents(ke::PrefStore& store) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) return true;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED))
            store.Flush();
        ke::FeedSdlPointerEvent(e);
    }
    return false;
}

int RunWindow(ke::Engine& engine, const AppOptions& opt, ke::PrefStore& store) {
    std::unique_ptr<ke::RenderDevice> device = ke::CreateWindowDevice();
    bool windowed = device != nullptr;
    if (!windowed) {
        // A bounded run (a smoke test) goes on without a display.
        if (opt.frames == 0) return 1;
        ke::Log::Warn("app: no window; running {} frames offscreen", opt.frames);
        device = ke::CreateOffscreenDevice();
        if (!device) return 1;
    }
    ke::TextRenderer text(*device);
    ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; opt.frames == 0 || frame < opt.frames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (windowed && PumpEvents(store)) break;
        float dt = static_cast<float>((start - last) / freq);
        last = start;
        // Offscreen frames have no clock worth following.
        if (!windowed) dt = 1.0f / 60.0f;
        engine.Step(std::clamp(dt, 0.0f, kMaxFrameDelta));
        ke::RenderFrame(ctx);
        device->Present();
        const int fps = ke::Application::TargetFrameRate();
        if (windowed && fps > 0) {
            double spent = (SDL_GetPerformanceCounter() - start) / freq, frameTime = 1.0 / fps;
            if (spent < frameTime) SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000.0));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions opt;
    std::string error;
    if (!ParseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "kelvorn: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (opt.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    kelvorn::RegisterGameContent();

    // The player's store opens before anything can read it.
    ke::PrefStore store;
    const std::filesystem::path dataDir = ke::ResolveDataDir(opt.dataDir);
    store.Open(dataDir);
    ke::Prefs::Install(&store);

    // The phone SDK stand-ins: the game's defaults, then sdk.json, then the command line.
    ke::SdkSettings sdk = ke::SdkSettings::ForGame(dataDir);
    sdk.ApplyFile(dataDir / "sdk.json");
    for (const std::string& arg : opt.sdkArgs) {
        std::string ignored;  // checked when the command line was read
        sdk.ApplyArgument(arg, ignored);
    }
    if (opt.offline) sdk.network = ke::NetworkMode::Offline;
    ke::SdkSettings::Install(sdk);

    int rc = 0;
    {
        ke::EngineOptions eo;
        eo.randomSeed = opt.seed;
        ke::Engine engine(eo);
        kelvorn::StartGame();
        rc = opt.screenshot.empty() ? RunWindow(engine, opt, store) : RunScreenshot(engine, opt);
    }

    store.Flush();
    ke::Prefs::Install(nullptr);
    return rc;
}
