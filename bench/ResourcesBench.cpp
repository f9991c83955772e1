// Template parse and copy cost for a level-sized tree: 64 objects, 300
// components with numbers, colours, text, point lists and references.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/ObjectTemplate.h"

namespace ke {
namespace {

// The names given to Field are the keys under "fields" in the JSON. They must match what Sprite()
// writes, and the registered type name must match its "type" entry.
struct BenchSprite : Component {
    Color color;
    std::string sprite;
    int order = 0;
    static void Reflect(TypeBuilder<BenchSprite>& t) {
        t.Field("color", &BenchSprite::color).Field("sprite", &BenchSprite::sprite).Field("order", &BenchSprite::order);
    }
};
KE_REGISTER_COMPONENT(BenchSprite);

// Panels fill in both fields, with 24 points each. Slots give only a radius, so the template
// covers components with some fields left out.
struct BenchShape : Component {
    std::vector<Vec2> points;
    float radius = 0;
    static void Reflect(TypeBuilder<BenchShape>& t) { t.Field("points", &BenchShape::points).Field("radius", &BenchShape::radius); }
};
KE_REGISTER_COMPONENT(BenchShape);

// Both kinds of reference are used: target names an object by path alone, while sprite names a
// path and the component type wanted on that object.
struct BenchLink : Component {
    Ref<GameObject> target;
    Ref<BenchSprite> sprite;
    static void Reflect(TypeBuilder<BenchLink>& t) { t.Field("target", &BenchLink::target).Field("sprite", &BenchLink::sprite); }
};
KE_REGISTER_COMPONENT(BenchLink);

struct BenchMarker : Component {
    int id = 0;
    bool flag = false;
    static void Reflect(TypeBuilder<BenchMarker>& t) { t.Field("id", &BenchMarker::id).Field("flag", &BenchMarker::flag); }
};
KE_REGISTER_COMPONENT(BenchMarker);

// The flag is true for even ids, so the markers carry a mix of both values: id 4 gives true and id
// 5 gives false.
Json Marker(int id) { return {{"type", "BenchMarker"}, {"fields", {{"id", id}, {"flag", id % 2 == 0}}}}; }
Json Sprite(const std::string& name, int order) {
    return {{"type", "BenchSprite"}, {"fields", {{"color", "#40A0FFC0"}, {"sprite", name}, {"order", order}}}};
}

// Root (3) > 3 layers (3 each) > 4 panels (5) > Body (4) and 3 Slots (5 each).
std::string LevelText() {
    // The total is 1 root, 3 layers, 12 panels, 12 bodies and 36 slots, or 64 objects. Components
    // come to 3 + 9 + 60 + 48 + 180 = 300. Ids follow building order, children first: the first
    // panel's body takes 1 and 2, its slots 3 to 8, and the panel itself 9 to 11.
    int id = 0;
    Json layers = Json::array();
    for (int l = 0; l < 3; ++l) {
        Json panels = Json::array();
        for (int p = 0; p < 4; ++p) {
            // The path starts below the root, so "Level" is not in it. Its parts must stay equal
            // to the names given to the layers and panels further down, or the references would
            // point at nothing.
            std::string path = fmt::format("Layer{}/Panel{}", l, p);
            Json children = Json::array();
            children.push_back({{"name", "Body"},
                                {"components", {Sprite("panel", 997), Marker(++id), Marker(++id), Sprite("mask", 998)}}});
            for (int s = 0; s < 3; ++s) {
                // The three slots sit at x = -0.5, 0 and 0.5. Their links lead up to their own
                // panel and across to its Body, so references cross between branches of the tree.
                children.push_back(
                    {{"name", "Slot"},
                     {"transform", {{"position", {s * 0.5 - 0.5, 0.25, 0}}}},
                     {"components",
                      {Sprite("slot_hole", 99), Marker(++id), Marker(++id),
                       {{"type", "BenchLink"},
                        {"fields", {{"target", {{"ref", path}}}, {"sprite", {{"ref", path + "/Body"}, {"component", "BenchSprite"}}}}}},
                       {{"type", "BenchShape"}, {"fields", {{"radius", 0.2}}}}}}});
            }
            Json outline = Json::array();
            // The points run round a unit circle in steps of 0.26 radians. The last one is at 23 *
            // 0.26 = 5.98, short of a full turn of 6.28, so the first point is not repeated.
            for (int k = 0; k < 24; ++k) outline.push_back({std::cos(k * 0.26), std::sin(k * 0.26)});
            // The panels of a layer stand at x = -2, -0.5, 1 and 2.5, turned by 0, 15, 30 and 45
            // degrees about z. The children array must be complete by now, because it is copied
            // into the panel's entry here.
            panels.push_back({{"name", fmt::format("Panel{}", p)},
                              {"transform", {{"position", {p * 1.5 - 2, l * 0.3, 0}}, {"rotation", {0, 0, p * 15}}}},
                              {"components",
                               {{{"type", "BenchShape"}, {"fields", {{"points", outline}, {"radius", 1.0}}}},
                                {{"type", "BenchLink"},
                                 {"fields", {{"target", {{"ref", path + "/Body"}}},
                                             {"sprite", {{"ref", path + "/Body"}, {"component", "BenchSprite"}}}}}},
                                Marker(++id), Marker(++id), Marker(++id)}},
                              {"children", children}});
        }
        // The layer's own markers are numbered after all its panels. Each panel uses 11 ids, so
        // the first layer's markers get 45, 46 and 47.
        layers.push_back({{"name", fmt::format("Layer{}", l)},
                          {"layer", 6 + l},
                          {"components", {Marker(++id), Marker(++id), Marker(++id)}},
                          {"children", panels}});
    }
    // The root's markers have fixed ids 0 to 2, so 1 and 2 occur again on the first Body. The ids
    // are sample data, not unique keys.
    Json doc = {{"format", 1},
                {"root", {{"name", "Level"}, {"components", {Marker(0), Marker(1), Marker(2)}}, {"children", layers}}}};
    return doc.dump();
}

const std::string& Text() {
    // The text is built on the first call and kept until the program ends, so all benchmarks here
    // read the same string and the returned reference stays valid.
    static const std::string text = LevelText();
    return text;
}

// The JSON text alone, to tell the library's share from the template reading.
void BM_TemplateJsonOnly(benchmark::State& state) {
    for (auto _ : state) {
        Json j = Json::parse(Text());
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_TemplateJsonOnly)->Unit(benchmark::kMicrosecond);

void BM_TemplateParse(benchmark::State& state) {
    for (auto _ : state) {
        // This time includes Json::parse. Subtracting the result of BM_TemplateJsonOnly leaves the
        // share of the template reading.
        auto tpl = ObjectTemplate::Parse(Json::parse(Text()), "bench");
        benchmark::DoNotOptimize(tpl);
    }
    // The templates made in the loop are gone by now, so one more is parsed, outside the timing,
    // to report its counts.
    auto tpl = ObjectTemplate::Parse(Json::parse(Text()), "bench");
    state.counters["objects"] = tpl->ObjectCount();
    state.counters["components"] = tpl->ComponentCount();
    state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_TemplateParse)->Unit(benchmark::kMicrosecond);

void BM_TemplateInstantiate(benchmark::State& state) {
    Engine engine;
    auto tpl = ObjectTemplate::Parse(Json::parse(Text()), "bench");
    for (auto _ : state) {
        GameObject* copy = Instantiate(*tpl);
        benchmark::DoNotOptimize(copy);
        // Removing the copy and stepping the engine run with the timer stopped, so only the
        // copying counts and the scene does not grow from pass to pass.
        state.PauseTiming();
        engine.Destroy(copy);
        engine.Step(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["objects"] = tpl->ObjectCount();
    state.counters["components"] = tpl->ComponentCount();
}
BENCHMARK(BM_TemplateInstantiate)->Unit(benchmark::kMicrosecond);

void BM_TemplateParseAndInstantiate(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        // The template lives for one pass and is released after the timer resumes, so its
        // destruction is part of the result, while that of the copy is not.
        auto tpl = ObjectTemplate::Parse(Json::parse(Text()), "bench");
        GameObject* copy = Instantiate(*tpl);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine.Destroy(copy);
        engine.Step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TemplateParseAndInstantiate)->Unit(benchmark::kMicrosecond);

void BM_TemplateSerialize(benchmark::State& state) {
    Engine engine;
    auto tpl = ObjectTemplate::Parse(Json::parse(Text()), "bench");
    // One copy serves all passes, as it is only read. Both the parsing and the copying stay
    // outside the timed loop.
    GameObject* copy = Instantiate(*tpl);
    for (auto _ : state) {
        Json j = Serialize(copy);
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_TemplateSerialize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ke
