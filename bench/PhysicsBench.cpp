// Physics of the largest board: 15 layers of 4 panels, three holes and three
// screws per panel (60 panels, 180 screws), a kill zone below. Where a figure
// has one, its floor is printed beside it from the same run: the same bodies
// and pieces in bare Box2D, split over worlds as the engine splits them
// ("floor_us"), and all in one world as before the split ("oneWorld_us").
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BareBox2D.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace ke;

constexpr float kDt = 0.02f;
constexpr int kLayers = 15;
constexpr int kFirstLayer = 6;
constexpr int kPanelsPerLayer = 4;
constexpr float kScrewRadius = 0.2f;
constexpr float kHoleRadius = 0.25f;

struct BoardPanel {
    BodyId body;
    ColliderId collider;
    std::vector<BodyId> screws;
};

struct BigBoard {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>();
    std::vector<BoardPanel> panels;
    std::vector<Vec2> screwPositions;
    std::vector<int> screwLayers;
    std::vector<ColliderId> colliders;  // every one, for the bare copies
};

PolygonWithHoles PanelShape(int layer, int index, int holeSegments, std::vector<Vec2>& holes) {
    // 1.8 to 3.4 m wide, 1.4 to 2.2 m tall: neighbours in 4 x 3 m cells never meet.
    float w = 2.6f + 0.8f * std::sin(1.7f * static_cast<float>(layer * 4 + index));
    float h = 1.8f + 0.4f * std::cos(1.3f * static_cast<float>(layer * 4 + index));
    holes = {{-w / 2 + 0.45f, h / 2 - 0.4f}, {w / 2 - 0.45f, h / 2 - 0.4f}, {0, -h / 2 + 0.4f}};
    PolygonWithHoles s;
    s.outline = (index % 2 == 0) ? MakeRoundedRectanglePath({0, 0}, {w, h}, 0.25f, 4) : MakeRectanglePath({0, 0}, {w, h});
    for (Vec2 c : holes) s.holes.push_back(MakeCirclePath(c, kHoleRadius, holeSegments));
    return s;
}

// holeSegments: sides of the polygon standing for a round hole; each side
// costs one convex piece around the hole, so this drives the fixture count.
// fullMatrix: every layer pair makes contacts and only the force overrides
// keep layers apart; otherwise each board layer meets only itself (and the
// kill zone's layer 0).
BigBoard BuildBoard(bool fullMatrix, int holeSegments) {
    BigBoard b;
    PhysicsWorld& w = *b.world;
    if (!fullMatrix) {
        CollisionMatrix m;
        for (int i = kFirstLayer; i < kFirstLayer + kLayers; ++i)
            for (int j = kFirstLayer; j < kFirstLayer + kLayers; ++j) m.Set(i, j, i == j);
        w.SetCollisionMatrix(m);
    }
    for (int l = 0; l < kLayers; ++l) {
        int layer = kFirstLayer + l;
        for (int i = 0; i < kPanelsPerLayer; ++i) {
            // A 2 x 2 grid of 4 x 3 m cells, each layer shifted a little.
            Vec2 pos{(i % 2 == 0 ? -2.0f : 2.0f) + 0.3f * std::sin(static_cast<float>(l)),
                     (i < 2 ? 1.5f : -1.5f) + 0.2f * std::cos(static_cast<float>(l))};
            std::vector<Vec2> holes;
            PolygonWithHoles shape = PanelShape(l, i, holeSegments, holes);
            BodyDesc bd;
            bd.type = BodyType::Dynamic;
            bd.position = pos;
            BoardPanel p;
            p.body = w.CreateBody(bd);
            ColliderDesc cd;
            cd.layer = layer;
            cd.overrides.forceSendLayers = LayerBit(layer);
            cd.overrides.forceReceiveLayers = LayerBit(layer);
            cd.overrides.contactCaptureLayers = LayerBit(0);
            cd.overrides.callbackLayers = kNoLayers;
            p.collider = w.AddPolygon(p.body, shape, cd);
            b.colliders.push_back(p.collider);
            for (Vec2 h : holes) {
                BodyDesc sd;
                sd.position = pos + h;
                BodyId s = w.CreateBody(sd);
                ColliderDesc sc;
                sc.layer = layer;
                b.colliders.push_back(w.AddCircle(s, {0, 0}, kScrewRadius, sc));
                p.screws.push_back(s);
                b.screwPositions.push_back(pos + h);
                b.screwLayers.push_back(layer);
            }
            b.panels.push_back(p);
        }
    }
    BodyId kill = w.CreateBody({});
    ColliderDesc kd;
    kd.trigger = true;
    b.colliders.push_back(w.AddPolygon(kill, {MakeRectanglePath({0, -20}, {40, 2}), {}}, kd));
    return b;
}

void Settle(BigBoard& b, int steps) {
    for (int i = 0; i < steps; ++i) b.world->Step(kDt);
}

// Every panel awake and hanging on its screws (sleeping off): the steady cost.
void BM_BoardStepAwake(benchmark::State& state) {
    BigBoard b = BuildBoard(state.range(1) != 0, static_cast<int>(state.range(0)));
    b.world->SetSleepingEnabled(false);
    Settle(b, 50);
    for (auto _ : state) b.world->Step(kDt);
}
BENCHMARK(BM_BoardStepAwake)
    ->ArgNames({"holeSegments", "fullMatrix"})
    ->Args({16, 0})
    ->Args({12, 0})
    ->Args({16, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The board at rest with sleeping on: what most frames of a level cost.
void BM_BoardStepAsleep(benchmark::State& state) {
    BigBoard b = BuildBoard(false, 16);
    Settle(b, 200);
    for (auto _ : state) b.world->Step(kDt);
}
BENCHMARK(BM_BoardStepAsleep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two screws taken from every panel: 60 panels swinging at once on the last.
void BM_BoardStepAllSwinging(benchmark::State& state) {
    BigBoard b = BuildBoard(false, static_cast<int>(state.range(0)));
    Settle(b, 50);
    for (BoardPanel& p : b.panels) {
        b.world->DestroyBody(p.screws[0]);
        b.world->DestroyBody(p.screws[2]);
    }
    auto split = bench::CopyToBare(*b.world, b.colliders, bench::BareLayout::SameWorlds);
    auto one = bench::CopyToBare(*b.world, b.colliders, bench::BareLayout::OneWorld);
    double splitUs = 0, oneUs = 0;
    for (auto _ : state) {
        b.world->Step(kDt);
        state.PauseTiming();
        splitUs += bench::MicrosecondsOf([&] { split->Step(kDt); });
        oneUs += bench::MicrosecondsOf([&] { one->Step(kDt); });
        state.ResumeTiming();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = splitUs / n;
    state.counters["oneWorld_us"] = oneUs / n;
    state.counters["worlds"] = b.world->SolverWorldCount();
}
BENCHMARK(BM_BoardStepAllSwinging)->ArgName("holeSegments")->Arg(16)->Arg(12)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

// What play looks like: the board at rest with sleeping on, while four panels
// swing on their last screw and two fall through the layers below them.
void BM_BoardStepFewMoving(benchmark::State& state) {
    BigBoard b = BuildBoard(false, static_cast<int>(state.range(0)));
    Settle(b, 200);
    for (int i : {58, 50, 41, 33}) {
        b.world->DestroyBody(b.panels[static_cast<size_t>(i)].screws[0]);
        b.world->DestroyBody(b.panels[static_cast<size_t>(i)].screws[2]);
    }
    for (int i : {56, 45})
        for (BodyId s : b.panels[static_cast<size_t>(i)].screws) b.world->DestroyBody(s);
    for (auto _ : state) b.world->Step(kDt);
}
BENCHMARK(BM_BoardStepFewMoving)->ArgName("holeSegments")->Arg(16)->Arg(12)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

// The covered test of every screw: a circle of 1.75 screw radii against the
// layers above it.
void BM_CoveredTestAllScrews(benchmark::State& state) {
    BigBoard b = BuildBoard(false, 16);
    Settle(b, 50);
    std::vector<LayerMask> masks;
    for (int layer : b.screwLayers) {
        LayerMask m = 0;
        for (int k = layer + 1; k < kFirstLayer + kLayers; ++k) m |= LayerBit(k);
        masks.push_back(m);
    }
    ColliderId hit[1];
    int covered = 0;
    for (auto _ : state) {
        covered = 0;
        for (size_t i = 0; i < masks.size(); ++i)
            covered += b.world->OverlapCircle(b.screwPositions[i], kScrewRadius * 1.75f, masks[i], hit);
        benchmark::DoNotOptimize(covered);
    }
    state.counters["covered"] = covered;
    state.counters["queries"] = static_cast<double>(masks.size());
}
BENCHMARK(BM_CoveredTestAllScrews)->Unit(benchmark::kMicrosecond);

// The exact test alone, one circle against one panel of three holes, for
// circles inside a hole, across a rim and in the glass.
void BM_ExactCircleAgainstPanel(benchmark::State& state) {
    std::vector<Vec2> holes;
    PreparedShape s = PrepareShape(CleanShape(PanelShape(0, 1, 16, holes)));
    const Vec2 probes[] = {holes[0], holes[1] + Vec2{0.1f, 0}, {0.3f, 0.1f}, {-0.5f, -0.2f}};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CircleOverlapsShape(s, probes[i & 3], kScrewRadius * 1.75f));
        ++i;
    }
}
BENCHMARK(BM_ExactCircleAgainstPanel);

void BM_DecomposePanel(benchmark::State& state) {
    std::vector<Vec2> holes;
    PolygonWithHoles shape = PanelShape(0, 0, static_cast<int>(state.range(0)), holes);
    size_t pieces = 0;
    for (auto _ : state) {
        auto out = DecomposeConvex(shape);
        pieces = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_DecomposePanel)->ArgName("holeSegments")->Arg(16)->Arg(12)->Unit(benchmark::kMicrosecond);

// The board made and its first step taken, as a level's set-up ends: the
// world's work (decomposition included) beside the floor, the same finished
// pieces made into bare bodies and stepped once.
void BM_BoardSetUpAndFirstStep(benchmark::State& state) {
    const bool cold = state.range(0) != 0;  // every shape finished anew, as at a level's first load
    double floorUs = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            PhysicsWorld::ForgetFinishedShapes();
            state.ResumeTiming();
        }
        BigBoard b = BuildBoard(false, 16);
        b.world->Step(kDt);
        state.PauseTiming();
        BigBoard twin = BuildBoard(false, 16);
        twin.world->SolverWorldCount();  // settled, so the copy splits as the engine does
        floorUs += bench::MicrosecondsOf([&] {
            auto bare = bench::CopyToBare(*twin.world, twin.colliders, bench::BareLayout::SameWorlds);
            bare->Step(kDt);
        });
        state.ResumeTiming();
    }
    state.counters["floor_us"] = floorUs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BoardSetUpAndFirstStep)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Bodies and colliders of the whole board as given: shapes are finished, and
// bodies enter the solver, only at the first step (BM_BoardSetUpAndFirstStep
// times that).
void BM_BuildBoard(benchmark::State& state) {
    for (auto _ : state) {
        BigBoard b = BuildBoard(false, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(b.world.get());
    }
}
BENCHMARK(BM_BuildBoard)->ArgName("holeSegments")->Arg(16)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
