// One frame of the game's largest shipped level at its busiest: several
// screws in flight, a full toolbox leaving and freed panels falling, stepped
// headless (logic, tweens, physics; nothing drawn). The automatic player
// brings the board there, then 30 frames of 1/60 s are timed in CPU time.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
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
#include "tests/support/AutoPlayer.h"

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The normal level with the most screw holes.
int LargestLevel() {
    int best = 1;
    size_t most = 0;
    for (int n = 1; n <= 100; ++n) {
        std::ifstream f(fmt::format("{}/resources/Ni/Ni{}.json", KE_ASSETS_DIR, n));
        if (!f) continue;
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        size_t holes = 0;
        for (size_t at = 0; (at = text.find("\"QZ_Slot\"", at)) != std::string::npos; ++at) ++holes;
        if (holes > most) most = holes, best = n;
    }
    return best;
}

struct Busy {
    int flying = 0, leaving = 0, falling = 0;
    int Score() const { return flying + 3 * leaving + 2 * falling; }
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

void BM_BusiestFrameOfTheLargestLevel(benchmark::State& state) {
    ke::Log::SetPrintLevel(ke::LogLevel::Error);
    const int level = LargestLevel();
    constexpr int kFrames = 30;
    Busy at;
    int screws = 0;
    for (auto _ : state) {
        ke::PrefStore store;
        store.OpenInMemory();
        ke::Prefs::Install(&store);
        {
            ke::Engine engine;
            engine.UseManualClock();
            kelvorn::BuildGameHost();
            kelvorn::QZ_StatsData::_LevelOn(level);
            kelvorn::QZ_SceneManager::instance->LoadSceneAdditive(kelvorn::InfoMaster::instance->scene_game);
            // Tap by tap until the board is at its busiest for a while.
            ke::test::AutoPlayOptions one;
            one.maxTaps = 1;
            Busy best;
            for (int taps = 0; taps < 400; ++taps) {
                ke::test::AutoPlayResult r = ke::test::PlayLoadedLevel(one);
                if (r.reason != "stopped") break;
                Busy b = Measure();
                if (b.flying >= 3 && b.leaving >= 1 && b.falling >= 1) {
                    best = b;
                    break;
                }
            }
            at = best.Score() > 0 ? best : Measure();
            screws = static_cast<int>(kelvorn::QZ_ScrewsManager::instance->screwsList.size());
            double t0 = CpuSeconds();
            for (int i = 0; i < kFrames; ++i) engine.Step(1.0f / 60.0f);
            double t1 = CpuSeconds();
            state.SetIterationTime((t1 - t0) / kFrames);
            ke::Input::Reset();
        }
        ke::Prefs::Install(nullptr);
    }
    state.SetLabel(fmt::format("Ni{}: {} screws; {} flying, {} box leaving, {} panels falling", level, screws, at.flying, at.leaving,
                               at.falling));
}
BENCHMARK(BM_BusiestFrameOfTheLargestLevel)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

}  // namespace
