// The largest shipped level played to its end by the automatic player with
// every frame drawn, as the game draws it: through the window renderer
// (--window; needs a display, e.g. Xvfb with GL) or the offscreen software
// one (--offscreen). Each frame is timed in wall time from the end of the
// one before: the step (logic, tweens, physics), the draw and the present;
// the window's vertical sync is off, so a frame costs what it does. Prints
// one line of JSON ("won" is also true when --seconds ended the play in
// time): the frames, their mean, 99th percentile and worst, the
// worst after the level's set-up (its first 0.2 s), and the process's peak
// resident memory; beside them the floors: a frame with an empty world
// (cleared and presented) and the peak memory before the level loads.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/LargestLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "game/art/GameContent.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    // --seconds S: the first S simulated seconds of the level only.
    float seconds = 0;
    if (argc == 4 && std::strcmp(argv[2], "--seconds") == 0) seconds = std::strtof(argv[3], nullptr);
    if ((argc != 2 && !(argc == 4 && seconds > 0)) || (!window && std::strcmp(argv[1], "--offscreen") != 0)) {
        std::fputs("usage: bench_play_drawn --window|--offscreen [--seconds S]\n", stderr);
        return 2;
    }
    kelvorn::RegisterGameContent();
    ke::Log::SetPrintLevel(ke::LogLevel::Error);
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    const int level = bench::LargestLevel();

    std::vector<double> frames;
    bool won = false;
    double emptyFrameMs = 0, rssBeforeLevelMb = 0;
    {
        ke::Engine engine;
        engine.UseManualClock();
        std::unique_ptr<ke::RenderDevice> device;
        if (window) {
            ke::WindowOptions wo;
            wo.vsync = false;
            device = ke::CreateWindowDevice(wo);
        } else {
            device = ke::CreateOffscreenDevice();
        }
        if (!device) {
            std::fputs("bench_play_drawn: no render device\n", stderr);
            return 1;
        }
        ke::TextRenderer text(*device);
        ke::RenderContext ctx{*device, text, ke::DefaultSprites()};
        {
            // The floor: frames with nothing in the world, cleared and presented.
            using Clock = std::chrono::steady_clock;
            constexpr int kEmpty = 120;
            engine.Step(1.0f / 60.0f);
            const Clock::time_point t0 = Clock::now();
            for (int i = 0; i < kEmpty; ++i) {
                if (window) SDL_PumpEvents();
                engine.Step(1.0f / 60.0f);
                ke::RenderFrame(ctx);
                device->Present();
            }
            emptyFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kEmpty;
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            rssBeforeLevelMb = static_cast<double>(before.ru_maxrss) / 1024.0;
        }
        kelvorn::BuildGameHost();
        kelvorn::QZ_StatsData::_LevelOn(level);
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);

        using Clock = std::chrono::steady_clock;
        Clock::time_point last = Clock::now();
        kelvorn::AutoPlayOptions options;
        options.step = 1.0f / 60.0f;
        if (seconds > 0) options.limitSeconds = seconds;
        options.afterFrame = [&] {
            if (window) SDL_PumpEvents();
            ke::RenderFrame(ctx);
            device->Present();
            const Clock::time_point now = Clock::now();
            frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        kelvorn::AutoPlayResult r = kelvorn::PlayLoadedLevel(options);
        won = r.won || (seconds > 0 && r.reason == "time limit");
    }
    ke::Prefs::Install(nullptr);
    if (frames.empty()) return 1;

    constexpr size_t kSetUpFrames = 12;  // 0.2 s at 60 frames a second
    double sum = 0, worstAfterSetUp = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        sum += frames[i];
        if (i >= kSetUpFrames) worstAfterSetUp = std::max(worstAfterSetUp, frames[i]);
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double mean = sum / static_cast<double>(frames.size());
    const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    const size_t over = static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 1000.0 / 60.0; }));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "{\"level\": %d, \"won\": %s, \"frames\": %zu, \"mean_ms\": %.3f, \"fps\": %.1f, \"p99_ms\": %.3f, \"worst_ms\": %.3f, "
        "\"worst_after_setup_ms\": %.3f, \"frames_over_16_7ms\": %zu, \"peak_rss_mb\": %.1f, \"empty_frame_ms\": %.3f, "
        "\"rss_before_level_mb\": %.1f}\n",
        level, won ? "true" : "false", frames.size(), mean, 1000.0 / mean, p99, sorted.back(), worstAfterSetUp, over,
        static_cast<double>(usage.ru_maxrss) / 1024.0, emptyFrameMs, rssBeforeLevelMb);
    return won ? 0 : 1;
}
