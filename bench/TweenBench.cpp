// One engine frame with 1,000 tweens running (goal: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Each object moves back and forth forever, so every frame writes 1,000 positions.
void BM_Frame_1000PositionTweens(benchmark::State& state) {
    ke::Log::SetQuiet(true);
    ke::Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        auto* t = ke::GameObject::Create("mover " + std::to_string(i))->transform();
        ke::DOMove(t, {static_cast<float>(i % 40), static_cast<float>(i / 40), 0}, 1.0f + (i % 7) * 0.1f)
            .SetLoops(-1, ke::LoopType::Yoyo);
    }
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    state.counters["tweens"] = ke::Tweens::ActiveCount();
}
BENCHMARK(BM_Frame_1000PositionTweens)->Unit(benchmark::kMicrosecond);

// The same under parents, so every write goes through the parent's matrix.
void BM_Frame_1000ChildPositionTweens(benchmark::State& state) {
    ke::Log::SetQuiet(true);
    ke::Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        auto* parent = ke::GameObject::Create("parent")->transform();
        parent->SetPosition({1, 2, 0});
        parent->SetLocalScale({2, 2, 1});
        auto* t = ke::GameObject::Create("child", parent)->transform();
        ke::DOMove(t, {static_cast<float>(i % 40), 3, 0}, 1.0f).SetLoops(-1, ke::LoopType::Yoyo);
    }
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_Frame_1000ChildPositionTweens)->Unit(benchmark::kMicrosecond);

// 1,000 looping sequences of a rise, a move and a callback, like flying screws.
void BM_Frame_1000Sequences(benchmark::State& state) {
    ke::Log::SetQuiet(true);
    ke::Engine engine;
    int calls = 0;
    for (int i = 0; i < kTweens; ++i) {
        auto* t = ke::GameObject::Create("screw")->transform();
        ke::Sequence seq = ke::Tweens::Sequence();
        seq.Append(ke::DOMoveY(t, 1.0f, 0.3f))
            .Join(ke::DOScale(t, 1.2f, 0.2f))
            .Append(ke::DOMove(t, {5, 1, 0}, 0.2f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1, ke::LoopType::Yoyo);
    }
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Frame_1000Sequences)->Unit(benchmark::kMicrosecond);

// The frame without tweens, for comparison.
void BM_Frame_1000ObjectsNoTweens(benchmark::State& state) {
    ke::Log::SetQuiet(true);
    ke::Engine engine;
    for (int i = 0; i < kTweens; ++i) ke::GameObject::Create("still");
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_Frame_1000ObjectsNoTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
