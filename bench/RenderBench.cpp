// Offscreen frame cost with the software renderer: translucent panels,
// sprites and labels, as a busy board with its HUD draws them.
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace {

using namespace ke;

// A rounded panel outline with a round hole, as a strip between two rings.
void AddPanel(std::vector<Vertex>& v, std::vector<uint32_t>& idx, Vec2 c, float w, float h, float hole, Rgba8 col) {
    // 32 directions give 64 vertices and 64 triangles, which is 192 indices for each panel.
    const int n = 32;
    // Indices count from the vertices already in v, so a panel can be appended to a filled list.
    // MakeScene passes empty lists, where base is 0.
    uint32_t base = static_cast<uint32_t>(v.size());
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        // d is a unit direction. The outer point takes the square root of each component's size
        // and copysign puts the sign back, since pow of a negative number to 0.5 is NaN. At 45
        // degrees 0.707 becomes 0.841, which pushes the corners out beyond an ellipse.
        Vec2 d{std::cos(a), std::sin(a)};
        // A squircle-ish outer edge.
        Vec2 outer{c.x + w * 0.5f * std::copysign(std::pow(std::fabs(d.x), 0.5f), d.x),
                   c.y + h * 0.5f * std::copysign(std::pow(std::fabs(d.y), 0.5f), d.y)};
        // Outer and hole points alternate, so direction i owns vertices base + 2i (outer) and base
        // + 2i + 1 (hole). The index loop below depends on this order.
        v.push_back({outer, col, {}});
        v.push_back({c + d * hole, col, {}});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        // The modulo joins the last direction back to the first: for i = 31, j is 0, which closes
        // the ring.
        uint32_t j = (i + 1) % n;
        idx.insert(idx.end(), {base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i, base + 2 * j + 1, base + 2 * i + 1});
    }
}

struct Scene {
    std::vector<std::vector<Vertex>> panelVerts;
    std::vector<std::vector<uint32_t>> panelIdx;
    std::vector<std::string> labels;
};

Scene MakeScene() {
    Scene s;
    for (int i = 0; i < 200; ++i) {
        std::vector<Vertex> v;
        std::vector<uint32_t> idx;
        // Multiplying by a step and taking the remainder scatters the panels without a random
        // generator, so each run draws the same scene. For i = 10, 1370 % 880 = 490 gives x = 590
        // and 2510 % 1400 = 1110 gives y = 1310.
        float x = 100 + (i * 137) % 880, y = 200 + (i * 251) % 1400;
        // The remainders keep each channel at 249 or below, so the casts to uint8_t lose nothing.
        // Alpha 110 of 255 makes overlapping panels blend.
        Rgba8 c{static_cast<uint8_t>(60 + (i * 40) % 190), static_cast<uint8_t>(80 + (i * 70) % 170),
                static_cast<uint8_t>(90 + (i * 110) % 160), 110};
        AddPanel(v, idx, {x, y}, 260, 160, 30, c);
        s.panelVerts.push_back(std::move(v));
        s.panelIdx.push_back(std::move(idx));
    }
    for (int i = 0; i < 30; ++i) s.labels.push_back(fmt::format("Level {}", i + 1));
    return s;
}

void BM_OffscreenFrame(benchmark::State& state) {
    auto device = CreateOffscreenDevice();
    SpriteRegistry sprites;
    AddGeneratedSprites(sprites);
    TextRenderer text(*device);
    Scene scene = MakeScene();
    const char* names[] = {"screw_top", "screw_pattern_plus", "screw_shine", "coin", "toolbox_place"};
    std::vector<const Sprite*> quads;
    // The sprites are looked up once here, so the timed loop does not include finding them by
    // name.
    for (const char* n : names) quads.push_back(sprites.Get(n).get());
    const TextStyle style{FontWeight::Bold, 40, 2};
    int frame = 0;
    // Parts drawn: 1 panels, 2 sprites, 4 labels.
    const int64_t parts = state.range(0);
    for (auto _ : state) {
        device->BeginFrame(Color(0.2f, 0.3f, 0.5f, 1));
        if (parts & 1)
            for (size_t i = 0; i < scene.panelVerts.size(); ++i)
                device->DrawGeometry(0, scene.panelVerts[i], scene.panelIdx[i]);
        // The part bit sits in the loop condition, so a cleared bit ends the loop before its first
        // pass.
        for (int i = 0; i < 200 && (parts & 2); ++i) {
            Vec2 at{60.0f + (i * 97) % 960, 150.0f + (i * 173) % 1600};
            // Every fourth sprite is turned, and by one more degree each frame; the other 150 stay
            // upright. Sprite 4 starts at 28 degrees in frame 0, and the remainder keeps the angle
            // below 360.
            float deg = (i % 4 == 0) ? static_cast<float>((i * 7 + frame) % 360) : 0.0f;
            Affine2 xf = Affine2::Translate(at) * Affine2::Rotate(deg) * Affine2::Scale({60, -60});
            device->DrawSprite(*quads[i % quads.size()], xf, Color(1, 0.6f, 0.4f, 1));
        }
        for (int i = 0; i < 30 && (parts & 4); ++i)
            text.DrawAt(scene.labels[i], style, {540, 60.0f + i * 60}, {0.5f, 0.5f}, Color::White(), Color::Black());
        device->Present();
        ++frame;
    }
    const FrameStats& st = device->Stats();
    state.counters["draws"] = st.drawCalls;
    state.counters["triangles"] = st.triangles;
}
// The argument is a bit mask: 7 draws everything, 0 only clears and presents, and 1, 2 and 4 draw
// one kind of part each. The result for 0 is the base to subtract from the others.
BENCHMARK(BM_OffscreenFrame)->Arg(7)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// painted 0: a registry filled as at start-up (sprites are painted when
// first asked for); 1: every sprite asked for, so all are painted.
void BM_GenerateSprites(benchmark::State& state) {
    const bool painted = state.range(0) != 0;
    for (auto _ : state) {
        // The registry is built anew on each pass, so sprites painted in one pass cannot serve the
        // next. Its destruction falls inside the timed part too.
        SpriteRegistry sprites;
        AddGeneratedSprites(sprites);
        if (painted)
            for (const std::string& name : sprites.Names()) benchmark::DoNotOptimize(sprites.Find(name));
        benchmark::DoNotOptimize(sprites.Size());
    }
}
BENCHMARK(BM_GenerateSprites)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TextCacheMiss(benchmark::State& state) {
    auto device = CreateOffscreenDevice(256, 256);
    TextRenderer text(*device);
    const TextStyle style{FontWeight::Bold, 40, 2};
    int i = 0;
    // The counter gives each pass a text that this renderer has not been asked for before, so an
    // earlier result cannot be reused. Formatting the string is part of the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(text.Render(fmt::format("{} coins", i++), style));
}
BENCHMARK(BM_TextCacheMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
