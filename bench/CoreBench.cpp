// Engine frame costs independent of any game content.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Overrides nothing, so its benchmark shows what a frame costs when objects merely exist.
class IdleComponent : public ke::Component {};

class TickingComponent : public ke::Component {
public:
    int n = 0;

protected:
    // Kept to one increment so the call itself, not its body, dominates the figure.
    void Update() override { ++n; }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    ke::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = ke::GameObject::Create("idle");
        go->AddComponent<IdleComponent>();
    }
    engine.Step(1.0f / 60);  // starts
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTickingComponents(benchmark::State& state) {
    ke::Engine engine;
    for (int i = 0; i < state.range(0); ++i) ke::GameObject::Create("tick")->AddComponent<TickingComponent>();
    // Stepped once outside the timed loop, which keeps first-frame work out of the mean.
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
}
// Same count as the idle run, so their difference over 10000 approximates one Update: 100 us more
// means about 10 ns each.
BENCHMARK(BM_FrameWithTickingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
