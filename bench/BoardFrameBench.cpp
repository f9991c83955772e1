// One frame of the game's largest shipped level at its busiest: several
// screws in flight, a full toolbox leaving and freed panels falling, stepped
// headless (logic, tweens, physics; nothing drawn). The automatic player
// brings the board to the tap that sets the most going, then the next 2 s
// of frames of 1/60 s are timed in CPU time: the mean and the worst frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BareBox2D.h"
#include "bench/LargestLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewsManager.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_ToolBoxController.h"
#include "game/board/QZ_ToolBoxManager.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/authoring/offline/AutoPlayer.h"

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Busy {
    int flying = 0, leaving = 0, falling = 0;
    // All three at once first, then the most of them.
    int Score() const { return (flying >= 2 && leaving >= 1 && falling >= 1 ? 100 : 0) + flying + 3 * leaving + 2 * falling; }
};

Busy Measure() {
    Busy b;
    if (auto* sm = kelvorn::QZ_ScrewsManager::instance.Get())
        for (const auto& r : sm->screwsList)
            if (auto* s = r.Get(); s && s->_clicked)
                if (auto* d = s->slot.Get(); d && d->isBooked && !d->isOccupied) ++b.flying;
    if (auto* tbm = kelvorn::QZ_ToolBoxManager::instance.Get())
        for (const auto& r : tbm->toolBoxList)
            if (auto* box = r.Get(); box && box->isFilled && box->gameObject()->activeInHierarchy()) ++b.leaving;
    for (auto* p : ke::Engine::Current().FindObjectsOfType<kelvorn::QZ_PanelController>())
        if (auto* rb = p->GetComponent<ke::Rigidbody2D>(); rb && rb->velocity().y < -1.0f) ++b.falling;
    return b;
}

// A fresh game on the level, played by the automatic player for `taps` taps
// (all of them when negative); gives the busiest tap seen when scanning.
struct Run {
    ke::PrefStore store;
    std::unique_ptr<ke::Engine> engine;
    explicit Run(int level) {
        store.OpenInMemory();
        ke::Prefs::Install(&store);
        engine = std::make_unique<ke::Engine>();
        engine->UseManualClock();
        kelvorn::BuildGameHost();
        kelvorn::QZ_StatsData::_LevelOn(level);
        kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
    }
    ~Run() {
        engine.reset();
        ke::Prefs::Install(nullptr);
    }
    // Taps one at a time; false once the level is over.
    bool Tap() {
        kelvorn::AutoPlayOptions one;
        one.maxTaps = 1;
        return kelvorn::PlayLoadedLevel(one).reason == "stopped";
    }
};

int BusiestTap(int level) {
    Run run(level);
    int best = 0, bestScore = -1;
    for (int taps = 1; taps < 400 && run.Tap(); ++taps) {
        // What the next moments hold: look a few frames on, then go on from there.
        Busy b = Measure();
        if (b.Score() > bestScore) bestScore = b.Score(), best = taps;
    }
    return best;
}

// The floor below any game frame: an engine with nothing in it, one frame.
double EmptyEngineFrameSeconds() {
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    double total = 0;
    constexpr int kFrames = 2000;
    {
        ke::Engine engine;
        engine.Step(1.0f / 60.0f);
        for (int i = 0; i < kFrames; ++i) {
            double f0 = CpuSeconds();
            engine.Step(1.0f / 60.0f);
            total += CpuSeconds() - f0;
        }
    }
    ke::Prefs::Install(nullptr);
    return total / kFrames;
}

void BM_BusiestFrameOfTheLargestLevel(benchmark::State& state) {
    ke::Log::SetPrintLevel(ke::LogLevel::Error);
    const int level = bench::LargestLevel();
    const int tap = BusiestTap(level);
    const double emptyFrame = EmptyEngineFrameSeconds();
    constexpr int kFrames = 120;  // 2 s: the flights land, the box fills and leaves
    int screws = 0;
    double worst = 0, bare = 0;
    Busy peak;
    for (auto _ : state) {
        Run run(level);
        for (int t = 0; t < tap; ++t) run.Tap();
        screws = static_cast<int>(kelvorn::QZ_ScrewsManager::instance->screwsList.size());
        {
            // The same bodies as they are at the tap, stepped by Box2D alone
            // over the same 2 s at the engine's fixed step: the physics floor
            // of these frames, per frame.
            ke::PhysicsSystem& physics = ke::PhysicsSystem::Get();
            std::vector<ke::ColliderId> ids;
            for (ke::Collider2D* c : physics.Colliders()) ids.push_back(physics.ColliderIdOf(c));
            auto copy = bench::CopyToBare(physics.World(), ids, bench::BareLayout::SameWorlds);
            double t = 0;
            const int steps = static_cast<int>(kFrames / 60.0f / ke::Engine::kFixedDeltaTime + 0.5f);
            for (int i = 0; i < steps; ++i) t += bench::MicrosecondsOf([&] { copy->Step(ke::Engine::kFixedDeltaTime); });
            bare += t / kFrames;
        }
        double total = 0;
        for (int i = 0; i < kFrames; ++i) {
            double f0 = CpuSeconds();
            run.engine->Step(1.0f / 60.0f);
            double f = CpuSeconds() - f0;
            total += f;
            worst = std::max(worst, f);
            Busy b = Measure();
            peak.flying = std::max(peak.flying, b.flying);
            peak.leaving = std::max(peak.leaving, b.leaving);
            peak.falling = std::max(peak.falling, b.falling);
        }
        state.SetIterationTime(total / kFrames);
    }
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["floor_empty_us"] = emptyFrame * 1e6;
    state.counters["floor_bare_us"] = bare / static_cast<double>(state.iterations());
    state.SetLabel(fmt::format("Ni{} ({} screws), 2 s from tap {}: up to {} flying, {} box leaving, {} panels falling", level, screws,
                               tap, peak.flying, peak.leaving, peak.falling));
}
BENCHMARK(BM_BusiestFrameOfTheLargestLevel)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

}  // namespace
