// Level load and set-up of the largest board the game allows: 15 layers, 60
// panels, 180 screws. Times the template parse, the copy and every frame up
// to the last layer's completion; the 0.1 s the set-up waits costs nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/LevelAuthoring.h"
#include "game/screens/QZ_SceneManager.h"

namespace {

namespace fs = std::filesystem;

kelvorn::LevelPlan BigBoard() {
    kelvorn::LevelPlan plan;
    for (int layer = 0; layer < 15; ++layer) {
        std::vector<kelvorn::PanelPlan> panels;
        float y = -5.0f + 0.55f * static_cast<float>(layer);
        for (int i = 0; i < 4; ++i) {
            float x = -3.6f + 2.4f * static_cast<float>(i);
            panels.push_back({{x, y + (i % 2) * 1.2f}, {2.3f, 1.0f}, 0.4f, 0, {{-0.76f, 0}, {0, 0}, {0.76f, 0}}});
        }
        plan.layers.push_back(panels);
    }
    return plan;
}

void BM_LevelLoadAndSetUp(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / "kelvorn-bench-board";
    fs::create_directories(dir / "Ni");
    std::ofstream(dir / "Ni" / "Ni4.json") << kelvorn::LevelTemplate(BigBoard()).dump();
    ke::Resources::SetOverlayFolder(dir);
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    size_t screws = 0;
    double load = 0, setup = 0, rest = 0;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<ke::Engine>();
        kelvorn::BuildGameHost();
        kelvorn::QZ_StatsData::_LevelOn(4);
        ke::Resources::ClearCache();
        state.ResumeTiming();
        auto t0 = Clock::now();
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
        auto t1 = Clock::now();
        engine->Step(0.02f);
        auto t2 = Clock::now();
        for (int i = 0; i < 7; ++i) engine->Step(0.02f);
        auto t3 = Clock::now();
        load += ms(t1 - t0);
        setup += ms(t2 - t1);
        rest += ms(t3 - t2);
        state.PauseTiming();
        screws = kelvorn::QZ_ScrewsManager::instance->screwsList.size();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["screws"] = static_cast<double>(screws);
    double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / n;
    state.counters["setup_ms"] = setup / n;
    state.counters["complete_ms"] = rest / n;
    ke::Prefs::Install(nullptr);
    ke::Resources::SetOverlayFolder(std::nullopt);
}
BENCHMARK(BM_LevelLoadAndSetUp)->Unit(benchmark::kMillisecond);

}  // namespace
