// The largest board through the components: 15 layer objects of 4 panels
// (Rigidbody2D + PolygonCollider2D with a compact shape and three "Slot"
// holes), 180 screws (CircleCollider2D, no body) under the layer objects and
// a trigger kill zone below, stepped by the engine at 0.02 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareBox2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace ke;

constexpr float kDt = 0.02f;
constexpr int kLayers = 15;
constexpr int kFirstLayer = 6;
constexpr int kPanelsPerLayer = 4;

struct Board {
    std::vector<GameObject*> panels;
    std::vector<std::vector<GameObject*>> screws;  // per panel
};

LayerOverrides PanelOverrides(int layer) {
    LayerOverrides o;
    o.includeLayers = kNoLayers;
    o.excludeLayers = kNoLayers;
    o.forceSendLayers = LayerBit(layer);
    o.forceReceiveLayers = LayerBit(layer);
    o.contactCaptureLayers = LayerBit(0);
    o.callbackLayers = kNoLayers;
    return o;
}

// withPhysics false builds the same objects without physics components, so
// the difference is physics' share of a level's set-up.
Board BuildBoard(bool withPhysics) {
    Engine& e = Engine::Current();
    Board b;
    for (int l = 0; l < kLayers; ++l) {
        int layer = kFirstLayer + l;
        GameObject* layerObject = GameObject::Create(std::to_string(l));
        layerObject->SetLayer(layer);
        layerObject->transform()->SetPosition({0, 0, -static_cast<float>(l)});
        for (int i = 0; i < kPanelsPerLayer; ++i) {
            float w = 2.6f + 0.8f * std::sin(1.7f * static_cast<float>(l * 4 + i));
            float h = 1.8f + 0.4f * std::cos(1.3f * static_cast<float>(l * 4 + i));
            Vec2 pos{(i % 2 == 0 ? -2.0f : 2.0f) + 0.3f * std::sin(static_cast<float>(l)),
                     (i < 2 ? 1.5f : -1.5f) + 0.2f * std::cos(static_cast<float>(l))};
            std::vector<Vec2> holes = {{-w / 2 + 0.45f, h / 2 - 0.4f}, {w / 2 - 0.45f, h / 2 - 0.4f}, {0, -h / 2 + 0.4f}};
            e.SuspendWake();
            GameObject* panel = GameObject::Create("Panel", layerObject->transform());
            panel->SetLayer(layer);
            panel->transform()->SetLocalPosition({pos, 0});
            GameObject::Create("Body", panel->transform());
            for (Vec2 hole : holes) GameObject::Create("Slot", panel->transform())->transform()->SetLocalPosition({hole, 0});
            if (withPhysics) {
                panel->AddComponent<Rigidbody2D>();
                auto* c = panel->AddComponent<PolygonCollider2D>();
                PolygonShapeDesc d;
                d.kind = (i % 2 == 0) ? "roundedRect" : "rect";
                d.size = {w, h};
                d.cornerRadius = 0.25f;
                d.segments = 16;
                d.holesFrom = "Slot";
                d.holeRadius = 0.25f;
                c->SetShapeDesc(d);
                c->SetLayerOverrides(PanelOverrides(layer));
            }
            e.ResumeWake(panel);
            b.panels.push_back(panel);
            auto& screws = b.screws.emplace_back();
            for (Vec2 hole : holes) {
                GameObject* s = GameObject::Create("Screw", layerObject->transform());
                s->SetLayer(layer);
                s->transform()->SetPosition({pos + hole, -static_cast<float>(l)});
                if (withPhysics) s->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
                screws.push_back(s);
            }
        }
    }
    GameObject* kill = GameObject::Create("KillZone");
    kill->transform()->SetPosition({0, -20, 0});
    if (withPhysics) {
        auto* c = kill->AddComponent<PolygonCollider2D>();
        c->SetPath(0, MakeRectanglePath({0, 0}, {40, 2}));
        c->SetIsTrigger(true);
    }
    return b;
}

struct Fixture {
    Fixture() {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>();
        board = BuildBoard(true);
    }
    ~Fixture() {
        engine.reset();
        Log::SetQuiet(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kDt);
    }
    std::unique_ptr<Engine> engine;
    Board board;
};

// One engine frame of exactly one fixed step: transforms in, the world step,
// poses out, contact events. Sleeping as shipped (the board mostly at rest),
// or off (every panel awake: the steady worst case).
void BM_ComponentBoardFrame(benchmark::State& state) {
    Fixture f;
    if (state.range(0) == 0) PhysicsSystem::Get().World().SetSleepingEnabled(false);
    f.Frames(200);
    for (auto _ : state) f.engine->Step(kDt);
    state.counters["bodies"] = PhysicsSystem::Get().World().BodyCount();
}
BENCHMARK(BM_ComponentBoardFrame)->ArgName("sleeping")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two screws taken from every panel: 60 panels swinging on their last screw,
// every transform written back each step; beside it the floor, a bare Box2D
// step of the same bodies split over worlds as the engine splits them.
void BM_ComponentBoardFrameAllSwinging(benchmark::State& state) {
    Fixture f;
    f.Frames(50);
    for (auto& screws : f.board.screws) {
        Destroy(screws[0]);
        Destroy(screws[2]);
    }
    f.Frames(1);
    PhysicsSystem& physics = PhysicsSystem::Get();
    std::vector<ColliderId> ids;
    for (Collider2D* c : physics.Colliders()) ids.push_back(physics.ColliderIdOf(c));
    auto bare = bench::CopyToBare(physics.World(), ids, bench::BareLayout::SameWorlds);
    double bareUs = 0;
    for (auto _ : state) {
        f.engine->Step(kDt);
        state.PauseTiming();
        bareUs += bench::MicrosecondsOf([&] { bare->Step(kDt); });
        state.ResumeTiming();
    }
    state.counters["floor_us"] = bareUs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ComponentBoardFrameAllSwinging)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

// Play: the board at rest while four panels swing and two fall through the
// layers below.
void BM_ComponentBoardFrameFewMoving(benchmark::State& state) {
    Fixture f;
    f.Frames(200);
    for (size_t i : {58u, 50u, 41u, 33u}) {
        Destroy(f.board.screws[i][0]);
        Destroy(f.board.screws[i][2]);
    }
    for (size_t i : {56u, 45u})
        for (GameObject* s : f.board.screws[i]) Destroy(s);
    f.Frames(1);
    for (auto _ : state) f.engine->Step(kDt);
}
BENCHMARK(BM_ComponentBoardFrameFewMoving)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

// The board's objects with and without their physics components (bodies,
// shape expansion, decomposition and colliders are the difference).
void BM_ComponentBoardSetUp(benchmark::State& state) {
    Log::SetQuiet(true);
    bool physics = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        PhysicsSystem::Get();  // a level loads into a running game: world and settings exist
        state.ResumeTiming();
        Board b = BuildBoard(physics);
        // The layer set-up switches every layer off until it completes.
        if (state.range(1) != 0)
            for (GameObject* p : b.panels) p->transform()->parent()->gameObject()->SetActive(false);
        benchmark::DoNotOptimize(b.panels.data());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_ComponentBoardSetUp)->ArgNames({"physics", "layersOff"})->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
