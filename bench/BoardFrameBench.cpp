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

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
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

// The normal level with the most screw holes.
int LargestLevel() {
    int best = 1;
    size_t most = 0;
    for (int n = 1; n <= 100; ++n) {
        std::ifstream f(ke::Resources::ResourcesFolder() / fmt::format("Ni/Ni{}.json", n));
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

void BM_BusiestFrameOfTheLargestLevel(benchmark::State& state) {
    ke::Log::SetPrintLevel(ke::LogLevel::Error);
    const int level = LargestLevel();
    const int tap = BusiestTap(level);
    constexpr int kFrames = 120;  // 2 s: the flights land, the box fills and leaves
    int screws = 0;
    double worst = 0;
    Busy peak;
    for (auto _ : state) {
        Run run(level);
        for (int t = 0; t < tap; ++t) run.Tap();
        screws = static_cast<int>(kelvorn::QZ_ScrewsManager::instance->screwsList.size());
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
    state.SetLabel(fmt::format("Ni{} ({} screws), 2 s from tap {}: up to {} flying, {} box leaving, {} panels falling", level, screws,
                               tap, peak.flying, peak.leaving, peak.falling));
}
BENCHMARK(BM_BusiestFrameOfTheLargestLevel)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

}  // namespace
