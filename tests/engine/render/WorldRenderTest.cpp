// The world pass: renderers drawn through the main camera in sorting-layer,
// order and creation order, glass shapes with real holes, culling.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSprite.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ke {
namespace {

using test::Near;
using test::Str;
using test::StepFrames;

const ::testing::Environment* const kNoDisplay = ::testing::AddGlobalTestEnvironment(new test::NoDisplayEnvironment);

const Color kBackground = Rgba8{200, 200, 200, 255}.ToColor();
const Rgba8 kBackground8{200, 200, 200, 255};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kGlass{0.1f, 0.3f, 1.0f, 0.7f};

// 100 design pixels per world unit, the world origin at the design centre.
Vec2 Px(Vec2 world) { return {540 + world.x * 100, 960 - world.y * 100}; }

class WorldRenderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::UseTestSortingLayers();
        device = CreateOffscreenDevice();
        ASSERT_NE(device, nullptr);
        text = std::make_unique<TextRenderer>(*device);
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        camera->backgroundColor = kBackground;
    }
    void TearDown() override {
        text.reset();
        device.reset();
        EngineTest::TearDown();
    }

    // A solid square of the given side (world units) from the plain "white" sprite.
    SpriteRenderer* Square(const char* name, Vec2 at, float side, Color c, const char* layer, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = DefaultSprites().Get("white");
        r->drawMode = SpriteDrawMode::Sliced;  // a flat fill, no nine-slice edges at this size
        r->size = {side, side};
        r->color = c;
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    SpriteRenderer* Glass(const ShapeDesc& shape, Vec2 at, Color c, const char* layer, int order) {
        GameObject* go = GameObject::Create("Glass");
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = MakeShapeSprite(shape);
        r->color = c;
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    Image Render() {
        RenderContext ctx{*device, *text, DefaultSprites()};
        RenderFrame(ctx);
        device->Present();
        return test::KeepForLook(device->ReadPixels());
    }

    static Rgba8 At(const Image& img, Vec2 world) {
        Vec2 p = Px(world);
        return img.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
    Camera* camera = nullptr;
};

// The drop-shadow material of the suite's own, shared by name.
MaterialRef ShadowMaterial() {
    static const MaterialRef m = [] {
        Material shadow("TestShadow", ShapePainter::GlassShadow);
        shadow.SetColor("_GlassColor", Color(1, 1, 1, 0.7f));
        shadow.SetColor("_BorderColor", Color(0.5f, 0.5f, 0.5f, 0.4f));
        Materials::Add(shadow);
        return Materials::Find("TestShadow");
    }();
    return m;
}

// A plate 4 x 3 with one round hole of radius 0.5 at (1.2, 0).
ShapeDesc PlateWithHole() {
    ShapeDesc d;
    d.size = {4, 3};
    d.cornerRadius = 0.3f;
    d.holes = {{1.2f, 0}};
    d.holeRadius = 0.5f;
    return d;
}

TEST_F(WorldRenderTest, GlassOverSquaresOnALowerLayer) {
    // Made first but in front: the glass on the upper layer.
    Glass(PlateWithHole(), {0, 0}, kGlass, "Front", 1000);
    // A square under the glass and one seen through the hole, both one layer down.
    Square("UnderGlass", {-1.0f, -0.5f}, 0.5f, kRed, "Middle", 100);
    Square("InHole", {1.2f, 0}, 0.4f, kRed, "Middle", 100);
    // Same layer as the glass, lower order: drawn under it.
    Square("LowOrder", {-1.0f, 0.8f}, 0.5f, kGreen, "Front", 5);
    StepFrames(1);
    Image img = Render();

    // The hole shows what is beneath unchanged: the square, and the background round it.
    EXPECT_EQ(At(img, {1.2f, 0}), Rgba8::From(kRed)) << Str(At(img, {1.2f, 0}));
    EXPECT_EQ(At(img, {1.2f + 0.35f, 0}), kBackground8) << Str(At(img, {1.55f, 0}));

    // The glass over the background is a mix of the two: bluer than the
    // background, yet not the glass colour itself.
    Rgba8 overBackground = At(img, {-1.0f, -1.15f});
    EXPECT_GT(overBackground.b, kBackground8.b) << Str(overBackground);
    EXPECT_LT(overBackground.r, kBackground8.r) << Str(overBackground);
    EXPECT_GT(overBackground.r, Rgba8::From(kGlass).r + 20) << Str(overBackground);

    // The square under the glass shows through it, tinted: redder than the
    // glass beside it, far less red than the bare square, and blue.
    Rgba8 under = At(img, {-1.0f, -0.5f});
    EXPECT_GT(under.r, overBackground.r + 10) << Str(under);
    EXPECT_LT(under.r, 200) << Str(under);
    EXPECT_GT(under.b, 120) << Str(under);

    // Lower order in the glass's own layer: under the glass, so tinted too.
    Rgba8 low = At(img, {-1.0f, 0.8f});
    EXPECT_LT(low.g, 230) << Str(low);
    EXPECT_GT(low.b, 120) << Str(low);
    EXPECT_GT(low.g, low.r + 40) << Str(low);
}

TEST_F(WorldRenderTest, DrawOrderIsLayerThenOrderThenCreation) {
    SpriteRenderer* topLayer = Square("Top", {0, 0}, 1, Color(1, 1, 0, 1), "Top", -50);
    SpriteRenderer* topOrder = Square("Front-7", {0, 0}, 1, kGreen, "Front", 7);
    SpriteRenderer* first = Square("Front-2a", {0, 0}, 1, kRed, "Front", 2);
    SpriteRenderer* second = Square("Front-2b", {0, 0}, 1, Color(0, 0, 1, 1), "Front", 2);
    SpriteRenderer* back = Square("Default", {0, 0}, 1, Color(0, 0, 0, 1), "Default", 500);
    StepFrames(1);
    auto& rs = Engine::Current().GetSystem<RenderSystem>();
    std::vector<Renderer*> expected{back, first, second, topOrder, topLayer};
    EXPECT_EQ(rs.SortedRenderers(), expected);

    // Drop the front ones one by one: each time the next in order shows.
    Image img = Render();
    EXPECT_EQ(At(img, {0, 0}), (Rgba8{255, 255, 0, 255}));
    topLayer->SetEnabled(false);
    img = Render();
    EXPECT_EQ(At(img, {0, 0}), (Rgba8{0, 255, 0, 255}));
    topOrder->gameObject()->SetActive(false);
    img = Render();
    EXPECT_EQ(At(img, {0, 0}), (Rgba8{0, 0, 255, 255}));
    Destroy(second->gameObject());
    img = Render();
    EXPECT_EQ(At(img, {0, 0}), (Rgba8{255, 0, 0, 255}));
    // Moving to another layer re-sorts at once.
    back->SetSortingLayerName("Top");
    img = Render();
    EXPECT_EQ(At(img, {0, 0}), (Rgba8{0, 0, 0, 255}));
}

// The rasteriser leaves pixels out where a mesh's triangles meet badly; on
// translucent glass each such pixel shows the background as a dark dot. The
// fill alone, at many angles and sub-pixel offsets, must cover every pixel
// well inside the shape.
TEST(ShapeSpriteTest, FillCoversEveryPixelAtAnyAngle) {
    ShapeDesc disc;
    disc.radius = 1.45f;
    disc.holes = {{0, 0.72f}, {0, -0.72f}};
    disc.holeRadius = 0.34f;
    SpriteRef sprite = MakeShapeSprite(disc);
    ASSERT_NE(sprite, nullptr);
    const ShapeMesh& mesh = *sprite->shape;
    const PreparedShape shape = PrepareShape(mesh.shape);
    auto device = CreateOffscreenDevice(400, 400);
    ASSERT_NE(device, nullptr);
    int gaps = 0;
    std::vector<Vertex> v;
    for (int trial = 0; trial < 40; ++trial) {
        device->BeginFrame(Color::Black());
        const Affine2 xf = Affine2::Translate({200 + 0.137f * trial, 200 + 0.291f * trial}) *
                           Affine2::Rotate(-20.0f + 9.0f * trial) * Affine2::Scale({100, -100});
        v.clear();
        for (Vec2 p : mesh.fillPoints) v.push_back({xf.Apply(p), Rgba8{200, 100, 250, 180}, {}});
        device->DrawGeometry(0, v, mesh.fillIndices);
        const Image img = device->ReadPixels();
        const Affine2 toLocal = xf.Inverse();
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                Rgba8 p = img.At(x, y);
                if (p.r || p.g || p.b) continue;
                bool deep = true;
                for (float dx : {-1.5f, 0.5f, 2.5f})
                    for (float dy : {-1.5f, 0.5f, 2.5f}) deep = deep && PointInShape(shape, toLocal.Apply({x + dx, y + dy}));
                gaps += deep;
            }
    }
    EXPECT_EQ(gaps, 0);
}

// Along a straight edge the rim is one even line: no dropped rows or
// columns where the edge's strips are joined.
TEST_F(WorldRenderTest, StraightEdgesDrawEvenly) {
    ShapeDesc plate;
    plate.size = {6, 3};
    plate.cornerRadius = 0.3f;
    camera->backgroundColor = Color::Black();
    Glass(plate, {0, 0}, kGlass, "Back", 0);
    StepFrames(1);
    Image img = Render();
    auto jump = [](Rgba8 a, Rgba8 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    int worst = 0;
    for (int x : {240, 241, 838, 839})  // the left and right edges, 3 units either side
        for (int y = 846; y < 1075; ++y) worst = std::max(worst, jump(img.At(x, y), img.At(x, y - 1)));
    for (int y : {810, 811, 1108, 1109})  // the top and bottom edges
        for (int x = 276; x < 805; ++x) worst = std::max(worst, jump(img.At(x, y), img.At(x - 1, y)));
    EXPECT_LE(worst, 12);
}

TEST_F(WorldRenderTest, OffScreenRenderersAreCulled) {
    Square("Visible", {0, 0}, 1, kRed, "Back", 0);
    Square("FarRight", {30, 0}, 1, kRed, "Back", 0);
    Glass(PlateWithHole(), {0, -40}, kGlass, "Back", 0);
    // Far too small to see, yet on screen: drawn without harm.
    Glass(PlateWithHole(), {1, 1}, kGlass, "Back", 0)->transform()->SetLocalScale({0.001f, 0.001f, 1});
    StepFrames(1);
    Render();
    const WorldStats& s = Engine::Current().GetSystem<RenderSystem>().LastWorldStats();
    EXPECT_EQ(s.listed, 4);
    EXPECT_EQ(s.drawn, 2);
    EXPECT_EQ(s.culled, 2);
}

TEST_F(WorldRenderTest, CameraPositionAndZoomMoveTheWorld) {
    Square("Red", {2, 1}, 0.5f, kRed, "Back", 0);
    camera->transform()->SetPosition({2, 1, -10});
    camera->orthographicSize = 4.8f;  // 200 pixels per unit
    StepFrames(1);
    Image img = Render();
    EXPECT_EQ(img.At(540, 960), Rgba8::From(kRed));
    EXPECT_EQ(img.At(540 + 40, 960), Rgba8::From(kRed));  // 0.2 units
    EXPECT_EQ(img.At(540 + 60, 960), kBackground8);       // 0.3 units
}

TEST_F(WorldRenderTest, PerspectiveDrawsEachRendererAtItsOwnDepth) {
    camera->orthographic = false;
    camera->fieldOfView = 60;
    // Half a unit apart in x, at distances 10 and 5: the nearer one lands twice as far out.
    Square("Far", {0.5f, 0}, 0.1f, kRed, "Back", 0);
    SpriteRenderer* nearer = Square("Near", {0.5f, 0.5f}, 0.1f, kGreen, "Back", 0);
    nearer->transform()->SetPosition({0.5f, 0.5f, -5});
    StepFrames(1);
    Image img = Render();
    const float ppuFar = camera->PixelsPerUnitAt(10), ppuNear = camera->PixelsPerUnitAt(5);
    EXPECT_EQ(img.At(static_cast<int>(540 + 0.5f * ppuFar), 960), Rgba8::From(kRed));
    EXPECT_EQ(img.At(static_cast<int>(540 + 0.5f * ppuNear), static_cast<int>(960 - 0.5f * ppuNear)), Rgba8::From(kGreen));
    // Behind the camera: not drawn.
    nearer->transform()->SetPosition({0, 0, -20});
    StepFrames(1);
    Render();
    EXPECT_EQ(Engine::Current().GetSystem<RenderSystem>().LastWorldStats().drawn, 1);
}

TEST_F(WorldRenderTest, ShadowMaterialDrawsADarkSoftCopy) {
    SpriteRenderer* shadow = Glass(PlateWithHole(), {0, 0}, Color::White(), "Back", 998);
    shadow->SetSharedMaterial(ShadowMaterial());
    shadow->material().SetColor("_GlassColor", kGlass);
    StepFrames(1);
    Image img = Render();
    Rgba8 inside = At(img, {-1.0f, 0});
    // Darker than the background and not blue like the glass itself.
    EXPECT_LT(inside.r, kBackground8.r - 30) << Str(inside);
    EXPECT_LT(inside.b, kBackground8.b) << Str(inside);
    // The hole stays open; past the edge the softness fades out.
    EXPECT_EQ(At(img, {1.2f, 0}), kBackground8);
    EXPECT_EQ(At(img, {2.6f, 0}), kBackground8);
}

TEST_F(WorldRenderTest, TheMaterialNamesThePainterOfAShape) {
    // Shadow colours on a glass material still draw glass...
    Material glassy("TestGlassy");
    glassy.SetColor("_GlassColor", Color(1, 1, 1, 0.7f));
    glassy.SetColor("_BorderColor", Color(0.5f, 0.5f, 0.5f, 0.4f));
    SpriteRenderer* glass = Glass(PlateWithHole(), {0, 4}, kGlass, "Back", 0);
    glass->SetSharedMaterial(std::make_shared<const Material>(glassy));
    // ...and a wood material draws wood without any property set, unlike
    // the same shape in the default material.
    SpriteRenderer* wood = Glass(PlateWithHole(), {0, -4}, kGlass, "Back", 0);
    wood->SetSharedMaterial(std::make_shared<const Material>("TestWood", ShapePainter::Wood));
    EXPECT_EQ(wood->painter(), ShapePainter::Wood);
    Glass(PlateWithHole(), {0, 0}, kGlass, "Back", 0);
    StepFrames(1);
    Image img = Render();
    Rgba8 seeThrough = At(img, {-1.0f, 4});
    EXPECT_GT(seeThrough.b, kBackground8.b) << Str(seeThrough);
    Rgba8 plank = At(img, {-1.0f, -4}), pane = At(img, {-1.0f, 0});
    EXPECT_FALSE(Near(plank, pane, 8)) << Str(plank) << " " << Str(pane);
}

TEST(MaterialTest, InstancesAndBlocksLeaveTheSharedMaterialAlone) {
    Engine engine;
    auto* r = GameObject::Create("R")->AddComponent<SpriteRenderer>();
    r->SetSharedMaterial(ShadowMaterial());
    EXPECT_FALSE(r->HasMaterialInstance());
    r->material().SetColor("_GlassColor", kRed);
    EXPECT_TRUE(r->HasMaterialInstance());
    EXPECT_EQ(r->material().GetColor("_GlassColor"), kRed);
    EXPECT_EQ(r->painter(), ShapePainter::GlassShadow);
    EXPECT_EQ(ShadowMaterial()->GetColor("_GlassColor"), Color(1, 1, 1, 0.7f));
    EXPECT_TRUE(r->material().HasProperty("_BorderColor"));
    EXPECT_FALSE(r->material().HasProperty("_BaseColor"));

    // _MainColor from a block multiplies the colour; _BaseColor replaces its hue.
    auto* s = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    s->color = Color(1, 1, 1, 0.5f);
    MaterialPropertyBlock block;
    block.SetColor("_MainColor", Color(0.5f, 1, 1, 1));
    s->SetPropertyBlock(block);
    EXPECT_EQ(s->DrawColor(), Color(0.5f, 1, 1, 0.5f));
    s->SetPropertyBlock({});
    Material based("TestBased");
    based.SetColor("_BaseColor", Color::White());
    s->SetSharedMaterial(std::make_shared<const Material>(based));
    s->material().SetColor("_BaseColor", Color(0, 1, 0, 1));
    EXPECT_EQ(s->DrawColor(), Color(0, 1, 0, 0.5f));
}

TEST(SortingLayersTest, NamesBackToFrontAndUnknownNamesOnce) {
    // Default is always the back layer, wherever the list puts it.
    SortingLayers::Set({"Back", "Default", "Front"});
    EXPECT_EQ(SortingLayers::Count(), 3);
    EXPECT_EQ(SortingLayers::IndexOf("Default"), 0);
    EXPECT_EQ(SortingLayers::IndexOf("Back"), 1);
    EXPECT_EQ(SortingLayers::IndexOf("Front"), 2);
    EXPECT_EQ(SortingLayers::NameOf(2), "Front");
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
    LogCapture log;
    EXPECT_EQ(SortingLayers::IndexOf("Beyond"), 0);
    EXPECT_EQ(SortingLayers::IndexOf("Beyond"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    test::UseTestSortingLayers();
}

TEST(ShapeSpriteTest, EqualDescriptionsShareOneSpriteAndBadOnesAreRefused) {
    SpriteRef a = MakeShapeSprite(PlateWithHole());
    SpriteRef b = MakeShapeSprite(PlateWithHole());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    ASSERT_NE(a->shape, nullptr);
    EXPECT_EQ(a->shape->shape.holes.size(), 1u);
    EXPECT_FALSE(a->shape->fillIndices.empty());
    EXPECT_NEAR(a->shape->bounds.width, 4, 1e-4);
    // Its picture covers the shape, so images can show it.
    EXPECT_NEAR(a->LocalRect().center().x, 0, 0.05f);
    EXPECT_GT(a->texture->pixels().MaxAlpha(), 0);

    // A hole outside the outline is dropped with a warning; no outline is an error.
    ShapeDesc stray = PlateWithHole();
    stray.holes.push_back({9, 9});
    LogCapture log;
    SpriteRef c = MakeShapeSprite(stray);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->shape->shape.holes.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(MakeShapeSprite(ShapeDesc{}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(ShapeSpriteTest, ASpriteNobodyHoldsIsKeptForTheNextLoad) {
    // A level loaded again finds its glass ready instead of baking it anew.
    ShapeDesc d = PlateWithHole();
    d.cornerRadius = 0.35f;
    std::weak_ptr<const Sprite> first = MakeShapeSprite(d);
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(MakeShapeSprite(d), first.lock());
    // -0 and 0 describe the same shape.
    ShapeDesc negativeZero = d;
    negativeZero.center = {-0.0f, 0};
    EXPECT_EQ(MakeShapeSprite(negativeZero), first.lock());
}

TEST(ShapeSpriteTest, ManyShapesLaterOnlyTheHeldOnesAreStillKept) {
    auto plate = [](float width) {
        ShapeDesc d;
        d.size = {width, 1};
        return d;
    };
    SpriteRef held = MakeShapeSprite(plate(3.0f));
    std::weak_ptr<const Sprite> dropped = MakeShapeSprite(plate(3.5f));
    for (int i = 0; i < 300; ++i) MakeShapeSprite(plate(1.0f + 0.001f * static_cast<float>(i)));
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(MakeShapeSprite(plate(3.0f)), held);
}

TEST_F(WorldRenderTest, TemplatesNameShapesMaterialsAndMasks) {
    ASSERT_NE(ShadowMaterial(), nullptr);
    std::string error;
    auto tpl = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"name": "Plate", "children": [
        {"name": "Body", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": {"shape": {"size": [4, 3], "cornerRadius": 0.3,
                 "holes": [[1.2, 0]], "holeRadius": 0.5}}, "color": [0.1, 0.3, 1, 0.7],
                 "sortingLayerName": "Front", "sortingOrder": 1000}},
            {"type": "SpriteMask", "fields": {"sprite": "circle", "isCustomRangeActive": true,
                 "frontSortingLayerName": "Front", "frontSortingOrder": 999,
                 "backSortingLayerName": "Front", "backSortingOrder": 997}}]},
        {"name": "Shadow", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": {"shape": {"size": [4, 3], "cornerRadius": 0.3,
                 "holes": [[1.2, 0]], "holeRadius": 0.5}}, "material": "TestShadow",
                 "sortingLayerName": "Front", "sortingOrder": 998}}]}]}})"),
                                     "plate", error);
    ASSERT_NE(tpl, nullptr) << error;
    GameObject* plate = Instantiate(*tpl);
    ASSERT_NE(plate, nullptr);
    auto* body = plate->transform()->Find("Body")->GetComponent<SpriteRenderer>();
    auto* shadow = plate->transform()->Find("Shadow")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(body && shadow);
    EXPECT_EQ(body->sprite, shadow->sprite);
    EXPECT_EQ(body->sprite, MakeShapeSprite(PlateWithHole()));
    EXPECT_EQ(body->sortingLayerID(), 3);
    EXPECT_TRUE(shadow->sharedMaterial().HasProperty("_GlassColor"));
    auto* mask = plate->transform()->Find("Body")->GetComponent<SpriteMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->Affects(3, 998));
    EXPECT_FALSE(mask->Affects(3, 1000));
    EXPECT_FALSE(mask->Affects(3, 997));

    // Saved and read again, the shape comes back as the same sprite.
    Json saved = Serialize(plate);
    auto again = ObjectTemplate::Parse(saved, "saved", error);
    ASSERT_NE(again, nullptr) << error << "\n" << saved.dump(1);
    GameObject* copy = Instantiate(*again);
    EXPECT_EQ(copy->transform()->Find("Body")->GetComponent<SpriteRenderer>()->sprite, body->sprite);

    // A shape with nothing to draw makes the copy fail with one clear error.
    auto bad = ObjectTemplate::Parse(Json::parse(R"({"format": 1, "root": {"components": [
        {"type": "SpriteRenderer", "fields": {"sprite": {"shape": {}}}}]}})"), "bad", error);
    ASSERT_NE(bad, nullptr) << error;
    LogCapture log;
    EXPECT_EQ(Instantiate(*bad), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no usable outline"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace ke
