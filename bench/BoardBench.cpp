// Level load and set-up of the largest board the game allows (15 layers, 60
// panels, 180 screws) and of the largest shipped levels. Times, in CPU time
// of the game's thread, the template parse, the copy and every frame up to
// the first fixed step after the last layer's completion; the 0.1 s the
// set-up waits costs only its idle frames.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "bench/BareBox2D.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ShapeSprite.h"
#include "engine/resources/Resources.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/LevelAuthoring.h"
#include "game/screens/QZ_SceneManager.h"

namespace {

namespace fs = std::filesystem;

// Milliseconds of CPU this thread has spent: the game runs on one thread,
// and a busy machine then does not count against the load.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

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

// level 0: the synthetic board above; otherwise the shipped level of that
// number (Ni98 and Ni99 are the largest). cold 0: the level's first visit
// after others: its file is read and parsed, while the templates every level
// shares (screws, toolboxes, the HUD) and its glass and physics shapes are
// kept from an earlier load. cold 1: the first load in the process: every
// template parsed, every distinct shape's glass and physics made. Frames: the load call (the
// frame the game makes it in), then each fixed step until the layers are
// complete and have had a step. "total_ms" is their sum, "worst_ms" the
// dearest of them, "floor_ms" the physics floor of the level: its finished
// bodies and pieces made into bare Box2D bodies and stepped once.
void BM_LevelLoadAndSetUp(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const bool cold = state.range(1) != 0;
    const std::string levelPath = fmt::format("Ni/Ni{}", level == 0 ? 4 : level);
    fs::path dir = fs::temp_directory_path() / "kelvorn-bench-board";
    if (level == 0) {
        fs::create_directories(dir / "Ni");
        std::ofstream(dir / "Ni" / "Ni4.json") << kelvorn::LevelTemplate(BigBoard()).dump();
    }
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    if (!cold) {
        // An untimed load first fills what later loads keep.
        auto engine = std::make_unique<ke::Engine>();
        if (level == 0) ke::Resources::SetOverlayFolder(dir);
        kelvorn::BuildGameHost();
        kelvorn::QZ_StatsData::_LevelOn(level == 0 ? 4 : level);
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
        for (int i = 0; i < 8; ++i) engine->Step(0.02f);
    }
    size_t screws = 0;
    double load = 0, setup = 0, rest = 0, worst = 0, floor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<ke::Engine>();
        if (level == 0) ke::Resources::SetOverlayFolder(dir);
        kelvorn::BuildGameHost();
        kelvorn::QZ_StatsData::_LevelOn(level == 0 ? 4 : level);
        if (cold) ke::Resources::ClearCache();
        else ke::Resources::ForgetTemplate(levelPath);
        if (cold) {
            ke::PhysicsWorld::ForgetFinishedShapes();
            ke::ForgetKeptShapeSprites();
        }
        state.ResumeTiming();
        const double t0 = CpuMs();
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
        const double t1 = CpuMs();
        double frameWorst = t1 - t0;
        engine->Step(0.02f);
        const double t2 = CpuMs();
        frameWorst = std::max(frameWorst, t2 - t1);
        double prev = t2;
        for (int i = 0; i < 7; ++i) {
            engine->Step(0.02f);
            const double now = CpuMs();
            frameWorst = std::max(frameWorst, now - prev);
            prev = now;
        }
        load += t1 - t0;
        setup += t2 - t1;
        rest += prev - t2;
        worst += frameWorst;
        state.PauseTiming();
        screws = kelvorn::QZ_ScrewsManager::instance->screwsList.size();
        ke::PhysicsSystem& physics = ke::PhysicsSystem::Get();
        std::vector<ke::ColliderId> ids;
        for (ke::Collider2D* c : physics.Colliders()) ids.push_back(physics.ColliderIdOf(c));
        floor += bench::MicrosecondsOf([&] {
                     auto bare = bench::CopyToBare(physics.World(), ids, bench::BareLayout::SameWorlds);
                     bare->Step(0.02f);
                 }) / 1000.0;
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["screws"] = static_cast<double>(screws);
    double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / n;
    state.counters["setup_ms"] = setup / n;
    state.counters["complete_ms"] = rest / n;
    state.counters["total_ms"] = (load + setup + rest) / n;
    state.counters["worst_ms"] = worst / n;
    state.counters["floor_ms"] = floor / n;
    ke::Prefs::Install(nullptr);
}
BENCHMARK(BM_LevelLoadAndSetUp)->ArgNames({"level", "cold"})->Args({0, 0})->Args({98, 0})->Args({99, 0})->Args({98, 1})->Args({99, 1})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The copies of one template a level makes: the shipped screw, as many times
// as the largest levels hold, each copy woken and then left in the scene.
void BM_ScrewCopies(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<ke::Engine>();
        kelvorn::BuildGameHost();
        auto tpl = ke::Resources::LoadTemplate("Board/Screw");
        state.ResumeTiming();
        for (int i = 0; i < copies; ++i) benchmark::DoNotOptimize(ke::Instantiate(tpl, nullptr, ke::Vec3{0.1f * static_cast<float>(i), 0, 0}));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    ke::Prefs::Install(nullptr);
}
BENCHMARK(BM_ScrewCopies)->Arg(75)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
