// The world pass on a full board: 15 layers of 4 glass panels each (body and
// shadow), 180 screws of 7 sprite parts with their hole pictures, as the
// game's biggest levels stack them.
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>

namespace {

using namespace ke;

// Adds a child object with one sprite renderer. The renderer is returned so that callers can
// replace the sprite, colour or scale afterwards. The scale given here applies to x and y, and z
// stays 1.
SpriteRenderer* Part(Transform* parent, const char* name, const char* sprite, const std::string& layer, int order,
                     float scale = 1) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = DefaultSprites().Get(sprite);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

// The member initialiser creates the engine together with the board, and the board owns it. Both
// must outlive any use of the scene's objects.
struct Board {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    int renderers = 0;
};

std::unique_ptr<Board> MakeBoard() {
    // The board, and with it the engine, has to exist before the first GameObject::Create, which
    // is not told which engine to use.
    auto b = std::make_unique<Board>();
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    const Color colours[6] = {{1, 0.3f, 0.35f, 0.7f}, {1, 0.8f, 0.25f, 0.7f}, {0.25f, 0.6f, 1, 0.7f},
                              {0.3f, 0.85f, 0.4f, 0.7f}, {0.7f, 0.45f, 1, 0.7f}, {1, 0.55f, 0.25f, 0.7f}};
    for (int l = 0; l < 15; ++l) {
        GameObject* layer = GameObject::Create(fmt::format("{}", l));
        layer->transform()->SetPosition({0, 0, -static_cast<float>(l)});
        // Screws go one sorting layer above their own panels, which they share with the next board
        // layer's panels. For l = 0 the panels are in L1 and the screws in L2 at orders 99 to 106;
        // the panels of l = 1 are also in L2, but at 998 and 1000. Sorted by layer and then order,
        // a panel therefore covers the screws of the layer beneath it.
        const std::string panelLayer = fmt::format("L{}", l + 1), screwLayer = fmt::format("L{}", l + 2);
        for (int p = 0; p < 4; ++p) {
            // k numbers the panels from 0 to 59 and varies their size, colour and angle. Panel 7
            // is 4 wide (3 + 7 % 3) and 2.2 high (1.3 + 0.3 * 3).
            int k = l * 4 + p;
            ShapeDesc d;
            d.size = {3.0f + static_cast<float>(k % 3), 1.3f + 0.3f * static_cast<float>(k % 4)};
            d.cornerRadius = 0.4f;
            // The outer holes lie 0.5 in from each end: a panel 4 wide has them at x = -1.5, 0 and
            // 1.5. With radius 0.32 they stay inside the outline.
            d.holes = {{-d.size.x * 0.5f + 0.5f, 0}, {0, 0}, {d.size.x * 0.5f - 0.5f, 0}};
            d.holeRadius = 0.32f;
            // One shape sprite is made per panel and shared by its shadow and its body, so both
            // have the same outline and holes.
            SpriteRef shape = MakeShapeSprite(d);
            GameObject* panel = GameObject::Create("Panel", layer->transform());
            // p % 2 picks the column and the integer division p / 2 the row, while l shifts the
            // whole group so that the layers overlap unevenly. For l = 4 and p = 3, x is -2.6 +
            // 5.2 + 0.4 = 3.0 and y is -6.5 + 4.2 + 2.2 = -0.1.
            panel->transform()->SetLocalPosition({-2.6f + 5.2f * static_cast<float>(p % 2) + 0.4f * static_cast<float>(l % 3),
                                                  -6.5f + 4.2f * static_cast<float>(p / 2) + 0.55f * static_cast<float>(l), 0});
            // Angles fall between -45 and 44 degrees. For panel 7, 259 % 90 = 79 gives 34.
            panel->transform()->SetLocalEulerAngles({0, 0, static_cast<float>((k * 37) % 90 - 45)});
            // "white" only fills the parameter of Part: the panel's shape replaces it on the next
            // line, and the same goes for the body.
            SpriteRenderer* shadow = Part(panel->transform(), "Shadow", "white", panelLayer, 998);
            shadow->sprite = shape;
            // The material is chosen before the colour is set, so that the colour lands on the
            // shadow material and not on the one the renderer started with.
            shadow->SetSharedMaterial(Materials::Find("PanelShadow"));
            shadow->material().SetColor("_GlassColor", colours[k % 6]);
            shadow->transform()->SetLocalPosition({-0.06f, -0.12f, 0});
            SpriteRenderer* body = Part(panel->transform(), "Body", "white", panelLayer, 1000);
            body->sprite = shape;
            body->color = colours[k % 6];
            b->renderers += 2;
            for (Vec2 h : d.holes) {
                GameObject* slot = GameObject::Create("Slot", panel->transform());
                slot->transform()->SetLocalPosition({h.x, h.y, 0});
                Part(slot->transform(), "Hole", "slot_hole", screwLayer, 99, 0.64f);
                GameObject* screw = GameObject::Create("Screw", layer->transform());
                // The screw hangs under the layer, not the panel, so it takes over the slot's
                // world position but not the panel's rotation. The panel must already be placed
                // and turned, and the slot placed, when this is read.
                screw->transform()->SetPosition(slot->transform()->position());
                screw->transform()->SetLocalScale({0.56f, 0.56f, 1});
                Transform* t = screw->transform();
                Part(t, "screw_Shadow", "shadow", screwLayer, 100);
                // The scale set here replaces the 1 that Part gave the object, squeezing the shaft
                // to 0.6 by 0.1.
                Part(t, "screw_Shaft", "screw_shaft", screwLayer, 101)->transform()->SetLocalScale({0.6f, 0.1f, 1});
                // The offset of 2 gives the screw another colour than its panel, and alpha 1 makes
                // it opaque where the panel's glass is 0.7.
                Part(t, "screw_Top", "screw_top", screwLayer, 102)->color = colours[(k + 2) % 6].WithAlpha(1);
                Part(t, "screw_Pattern", "screw_pattern_plus", screwLayer, 103);
                Part(t, "screw_Shine", "screw_shine", screwLayer, 104);
                // This part and the next have alpha 0: they add nothing visible, yet they are
                // renderers the system has to handle.
                Part(t, "screw_Bounce", "ring", screwLayer, 105)->color = Color(1, 1, 1, 0);
                Part(t, "screw_Body", "circle", screwLayer, 106)->color = Color(1, 1, 1, 0);
                // One hole picture and seven screw parts make 8. Over the board that is 60 * 2 +
                // 180 * 8 = 1560 renderers.
                b->renderers += 8;
            }
        }
    }
    // One frame runs here, so that the work of a new scene's first step is done before any
    // benchmark starts timing.
    b->engine->Step(1.0f / 60);
    return b;
}

// Arg 0: everything; 1: the glass only; 2: the screws and holes only.
void BM_WorldFrameOffscreen(benchmark::State& state) {
    auto board = MakeBoard();
    // The inner test compares "has a shape" with "glass wanted". Arg 1 therefore switches off the
    // renderers without a shape, and Arg 2 those with one.
    if (state.range(0) != 0)
        for (SpriteRenderer* r : board->engine->FindObjectsOfType<SpriteRenderer>())
            if ((r->sprite && r->sprite->shape) != (state.range(0) == 1)) r->SetEnabled(false);
    auto device = CreateOffscreenDevice();
    TextRenderer text(*device);
    // The context refers to the device and the text renderer, so both are declared before it and
    // live through the loop.
    RenderContext ctx{*device, text, DefaultSprites()};
    auto& rs = board->engine->GetSystem<RenderSystem>();
    for (auto _ : state) {
        RenderFrame(ctx);
        device->Present();
    }
    state.counters["renderers"] = static_cast<double>(rs.RendererCount());
    state.counters["drawn"] = rs.LastWorldStats().drawn;
    state.counters["triangles"] = device->Stats().triangles;
}
BENCHMARK(BM_WorldFrameOffscreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Collecting and sorting alone: what the frame costs the CPU before any pixel.
void BM_WorldCollectAndSort(benchmark::State& state) {
    auto board = MakeBoard();
    auto& rs = board->engine->GetSystem<RenderSystem>();
    // Nothing moves or changes between passes, so each one asks for the order of the same scene.
    // Using the data pointer keeps the call from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(rs.SortedRenderers().data());
    state.counters["renderers"] = static_cast<double>(rs.RendererCount());
}
BENCHMARK(BM_WorldCollectAndSort)->Unit(benchmark::kMicrosecond);

// The draw calls' geometry with nothing on screen: transforms, culling and
// glass strips built, without the rasteriser.
void BM_WorldFrameAllCulled(benchmark::State& state) {
    auto board = MakeBoard();
    // The panels lie within a few units of x = 0, so a camera at x = 500 has none of them in view.
    Camera::main()->transform()->SetPosition({500, 0, -10});
    auto device = CreateOffscreenDevice();
    TextRenderer text(*device);
    RenderContext ctx{*device, text, DefaultSprites()};
    for (auto _ : state) RenderFrame(ctx);
}
BENCHMARK(BM_WorldFrameAllCulled)->Unit(benchmark::kMicrosecond);

void BM_MakeShapeSprite(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        ShapeDesc d;
        // Each pass makes the shape 0.001 wider, so no description repeats and a stored result for
        // an equal shape could not shorten the work. The holes stay fixed: the outer ones reach x
        // = 1.82, inside the smallest half width of 2.
        d.size = {4.0f + 0.001f * static_cast<float>(i++), 2};
        d.cornerRadius = 0.5f;
        d.holes = {{-1.5f, 0}, {0, 0}, {1.5f, 0}};
        d.holeRadius = 0.32f;
        benchmark::DoNotOptimize(MakeShapeSprite(d));
    }
}
BENCHMARK(BM_MakeShapeSprite)->Unit(benchmark::kMicrosecond);

}  // namespace
