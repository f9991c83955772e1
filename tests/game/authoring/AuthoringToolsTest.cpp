// The authoring tools: thinning and hexagon holes, duplicate shapes and
// their names, the grid, and the level editor scene leaving a template as
// authored.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "game/authoring/GridMaker.h"
#include "game/authoring/LE_PanelManager.h"
#include "game/authoring/PolygonColliderSimplifier.h"
#include "game/authoring/RemoveDuplicateObjects.h"
#include "game/authoring/offline/AuthoringFiles.h"
#include "game/board/QZ_Layer.h"
#include "game/board/QZ_PanelController.h"
#include "game/board/QZ_ScrewController.h"
#include "game/core/QZ_StatsData.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace kelvorn {
namespace {

using ke::Path2D;
using ke::Vec2;

// Points of a circle, anticlockwise from +x. i stops at n - 1, so the first point isn't repeated
// at the end and the path closes by itself.
Path2D Circle(Vec2 c, float r, int n) {
    Path2D p;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

// An input path with the path expected after thinning at a tolerance of 0.1.
struct ThinCase {
    const char* what;
    Path2D in;
    Path2D out;
};

TEST(PolygonColliderSimplifierTest, ThinsKeepingEndsAndPointsFarFromEitherNeighbour) {
    const ThinCase cases[] = {
        {"two points stay", {{0, 0}, {0.01f, 0}}, {{0, 0}, {0.01f, 0}}},
        {"close runs go, the ends stay",
         {{0, 0}, {0.05f, 0}, {0.1f, 0}, {1, 0}, {1.02f, 0}, {2, 0}},
         {{0, 0}, {0.1f, 0}, {1, 0}, {1.02f, 0}, {2, 0}}},
        {"all within tolerance: only the ends", {{0, 0}, {0.02f, 0}, {0.04f, 0}, {0.06f, 0}}, {{0, 0}, {0.06f, 0}}},
        {"nothing close: unchanged", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    };
    for (const ThinCase& c : cases) {
        Path2D got = PolygonColliderSimplifier::SimplifyPath(c.in, 0.1f);
        // The sizes must agree before the loop below indexes both paths.
        ASSERT_EQ(got.size(), c.out.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.out[i].x) << c.what << " " << i;
            EXPECT_FLOAT_EQ(got[i].y, c.out[i].y) << c.what << " " << i;
        }
    }
}

class SimplifierOnCollider : public ke::test::EngineTest {};

// Path 0 is the outline and the paths after it are holes. Neighbours on the outline are about
// 0.196 apart, more than the tolerance of 0.1; on the holes they are about 0.067 apart, so the
// holes do get thinned before they are replaced.
TEST_F(SimplifierOnCollider, HolesBecomeHexagonsTheOutlineOnlyThins) {
    ke::GameObject* go = ke::GameObject::Create("Panel");
    auto* c = go->AddComponent<ke::PolygonCollider2D>();
    c->SetPathCount(3);
    c->SetPath(0, Circle({0, 0}, 2, 64));
    c->SetPath(1, Circle({1, 0.5f}, 0.34f, 32));
    c->SetPath(2, Circle({-1, -0.5f}, 0.34f, 32));
    auto* s = go->AddComponent<PolygonColliderSimplifier>();
    s->tolerance = 0.1f;
    s->SimplifyCollider(*c);
    ASSERT_EQ(c->pathCount(), 3);
    // The outline must not be turned into a hexagon as the holes are, yet it must still be a
    // polygon.
    EXPECT_NE(c->GetPath(0).size(), 6u);
    EXPECT_GE(c->GetPath(0).size(), 3u);
    for (int h : {1, 2}) {
        const Path2D& hex = c->GetPath(h);
        ASSERT_EQ(hex.size(), 6u) << h;
        // Regular, about the mean of the thinned hole, its first corner on +x,
        // about the hole's radius scaled by 1.11.
        Vec2 centre{0, 0};
        // The mean of a regular hexagon's corners is its centre, so the centre can be recovered
        // from the path alone.
        for (Vec2 p : hex) centre = centre + p / 6.0f;
        EXPECT_NEAR(hex[0].y, centre.y, 1e-4f);
        EXPECT_GT(hex[0].x, centre.x);
        float r = (hex[0] - centre).Length();
        // 0.34 * 1.11 is about 0.377. The tolerance is wide because the hexagon is built from the
        // points left after thinning, which need not be evenly spread round the hole.
        EXPECT_NEAR(r, 0.34f * 1.11f, 0.06f);
        for (Vec2 p : hex) EXPECT_NEAR((p - centre).Length(), r, 1e-4f);
        // For the same reason the centre may be slightly off that of the circle the hole was made
        // from.
        EXPECT_NEAR((centre - (h == 1 ? Vec2{1, 0.5f} : Vec2{-1, -0.5f})).Length(), 0, 0.06f);
    }
    EXPECT_TRUE(s->skippedPaths.empty());
}

// A hexagon needs a centre and a radius, which fewer than three points can't give. Such paths are
// left as they are, listed by index in skippedPaths and logged.
TEST_F(SimplifierOnCollider, AHoleThinnedBelowThreePointsAndAnEmptyPathStayAsTheyWere) {
    ke::GameObject* go = ke::GameObject::Create("Panel");
    auto* c = go->AddComponent<ke::PolygonCollider2D>();
    c->SetPathCount(3);
    c->SetPath(0, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
    // The corner at (0.02, 0) is 0.02 from both neighbours, so thinning leaves only the two ends.
    // The tolerance here is the component's default.
    Path2D tiny{{0, 0}, {0.02f, 0}, {0.02f, 0.02f}};
    c->SetPath(1, tiny);
    c->SetPath(2, {});
    auto* s = go->AddComponent<PolygonColliderSimplifier>();
    ke::LogCapture log;
    s->SimplifyCollider(*c);
    EXPECT_EQ(s->skippedPaths, std::vector<int>({1, 2}));
    int reported = 0;
    // The comparison gives 0 or 1, so this counts the lines that name the tool: one for each
    // skipped path.
    for (const auto& l : log.Lines()) reported += l.text.find("PolygonColliderSimplifier") != std::string::npos;
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(c->GetPath(1).size(), tiny.size());
    EXPECT_TRUE(c->GetPath(2).empty());
    EXPECT_EQ(c->GetPath(0).size(), 4u);
}

// ---- duplicates ----

class DuplicatesTest : public ke::test::EngineTest {
protected:
    // Only the names of these sprites matter to the tests, so both share one small image. They are
    // registered before any shape is built because Shape looks them up by name.
    void SetUp() override {
        EngineTest::SetUp();
        ke::Image img(4, 4);
        ke::DefaultSprites().Add(ke::Sprite::FromImage("Shape_Circle", img));
        ke::DefaultSprites().Add(ke::Sprite::FromImage("Shape_Bar", img));
    }
    // Builds a root with a Body that shows the sprite, one Slot for each hole, and a Shadow. The
    // Shadow is there so that a count of all children would come out wrong: with two holes the
    // root has four children. A null sprite leaves the Body out.
    ke::GameObject* Shape(const std::string& name, const char* sprite, int holes) {
        ke::GameObject* root = ke::GameObject::Create(name);
        if (sprite) {
            ke::GameObject* body = ke::GameObject::Create("Body", root->transform());
            body->AddComponent<ke::SpriteRenderer>()->sprite = ke::DefaultSprites().Find(sprite);
        }
        for (int i = 0; i < holes; ++i) ke::GameObject::Create("Slot", root->transform());
        ke::GameObject::Create("Shadow", root->transform());
        return root;
    }
};

// The identifier is the body's sprite name, then _s and the number of slots. The new name puts the
// count first and drops the Shape_ prefix. Without a Body the sprite part is empty, which leaves
// "_s3", and two spaces at the end of "(0 Slots)  ".
TEST_F(DuplicatesTest, IdentifiersAndNamesFromTheBodySpriteAndTheHoles) {
    EXPECT_EQ(RemoveDuplicateObjects::GenerateUniqueIdentifier(Shape("a", "Shape_Circle", 2)), "Shape_Circle_s2");
    EXPECT_EQ(RemoveDuplicateObjects::GenerateNewName(Shape("b", "Shape_Circle", 2)), "(2 Slots) Circle ");
    EXPECT_EQ(RemoveDuplicateObjects::GenerateUniqueIdentifier(Shape("c", nullptr, 3)), "_s3");
    EXPECT_EQ(RemoveDuplicateObjects::GenerateNewName(Shape("d", nullptr, 0)), "(0 Slots)  ");
}

// A and B are both Shape_Circle_s2, D and E both Shape_Bar_s2, so B and E go. C has the same
// sprite as A but three slots, so it is a kind of its own.
TEST_F(DuplicatesTest, TheFirstOfEachKindStaysRenamedTheLaterOnesAreDestroyed) {
    std::vector<ke::GameObject*> shapes = {Shape("A", "Shape_Circle", 2), Shape("B", "Shape_Circle", 2), Shape("C", "Shape_Circle", 3),
                                           Shape("D", "Shape_Bar", 2), Shape("E", "Shape_Bar", 2)};
    // A Ref turns false when its object is destroyed, whereas the raw pointers in shapes would
    // dangle. The checks after the call therefore use refs only.
    std::vector<ke::Ref<ke::GameObject>> refs(shapes.begin(), shapes.end());
    ke::GameObject* tool = ke::GameObject::Create("Tool");
    auto* r = tool->AddComponent<RemoveDuplicateObjects>();
    r->RemoveDuplicates(shapes);
    EXPECT_EQ(r->removed, (std::vector<std::string>{"B", "E"}));
    EXPECT_FALSE(refs[1]);
    EXPECT_FALSE(refs[4]);
    ASSERT_TRUE(refs[0] && refs[2] && refs[3]);
    EXPECT_EQ(refs[0]->name(), "(2 Slots) Circle ");
    EXPECT_EQ(refs[2]->name(), "(3 Slots) Circle ");
    EXPECT_EQ(refs[3]->name(), "(2 Slots) Bar ");
    ke::test::StepFrames(1);
    // The frame also starts the component, which then goes over the scene's root objects by
    // itself. The survivors are all different kinds by now, so it must not remove any more.
    EXPECT_TRUE(refs[0] && refs[2] && refs[3]);
    EXPECT_EQ(tool->name(), "Tool");
}

// first and second are both Shape_Bar_s1, while other has two slots and is a different kind.
TEST_F(DuplicatesTest, OnStartItWorksOnTheRootObjectsOfTheActiveScene) {
    ke::Ref<ke::GameObject> first = Shape("first", "Shape_Bar", 1);
    ke::Ref<ke::GameObject> second = Shape("second", "Shape_Bar", 1);
    ke::Ref<ke::GameObject> other = Shape("other", "Shape_Bar", 2);
    ke::Ref<ke::GameObject> tool = ke::GameObject::Create("Tool");
    tool->AddComponent<RemoveDuplicateObjects>();
    EXPECT_TRUE(second);  // nothing happens before the component starts
    ke::test::StepFrames(1);
    ASSERT_TRUE(first && other && tool);
    EXPECT_FALSE(second);
    EXPECT_EQ(first->name(), "(1 Slots) Bar ");
    EXPECT_EQ(other->name(), "(2 Slots) Bar ");
    EXPECT_EQ(tool->name(), "Tool");  // the tool is not one of the shapes
}

TEST_F(DuplicatesTest, OnAFileTheResultIsANewFileAndTheInputStays) {
    ke::test::TempDir dir;
    auto shape = [](const char* name, const char* sprite, int holes) {
        ke::Json children = ke::Json::array();
        // The extra pair of braces makes components an array that holds one object.
        children.push_back({{"name", "Body"}, {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", sprite}}}}}}});
        for (int i = 0; i < holes; ++i) children.push_back({{"name", "Slot"}});
        return ke::Json{{"name", name}, {"children", children}};
    };
    ke::Json doc = {{"format", 1},
                    {"root",
                     {{"name", "Shapes"},
                      {"children", {shape("one", "Shape_Circle", 1), shape("two", "Shape_Circle", 1), shape("three", "Shape_Bar", 2)}}}}};
    std::filesystem::path in = dir.path() / "shapes.json", out = dir.path() / "shapes_unique.json";
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the tool reads it.
    std::ofstream(in) << doc.dump(1);
    std::string before = doc.dump(1);
    authoring::DuplicateReport report;
    ASSERT_TRUE(authoring::RemoveDuplicatesFile(in, out, report));
    EXPECT_EQ(report.kept, std::vector<std::string>({"(1 Slots) Circle ", "(2 Slots) Bar "}));
    EXPECT_EQ(report.removed, std::vector<std::string>({"two"}));
    std::ifstream f(in);
    std::string again((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Compares the whole text, so even a rewrite with the same content but other formatting would
    // fail.
    EXPECT_EQ(again, before);
    ke::Json written = ke::Json::parse(std::ifstream(out));
    EXPECT_EQ(written["root"]["children"].size(), 2u);

    // Asked to, it writes over its input.
    authoring::DuplicateReport again2;
    ASSERT_TRUE(authoring::RemoveDuplicatesFile(in, in, again2));
    // The first run left the input alone, so the same duplicate is found again.
    EXPECT_EQ(again2.removed, std::vector<std::string>({"two"}));
    ke::Json rewritten = ke::Json::parse(std::ifstream(in));
    ASSERT_EQ(rewritten["root"]["children"].size(), 2u);
    // The kept shape is written back under its new name, not as "one".
    EXPECT_EQ(rewritten["root"]["children"][0]["name"], "(1 Slots) Circle ");
}

// ---- grid ----

TEST_F(DuplicatesTest, GridMakerLaysNineCopiesCentredInXZ) {
    ke::test::TempDir dir;
    std::ofstream(dir.path() / "Dot.json") << R"({"format": 1, "root": {"name": "Dot"}})";
    // Makes Dot loadable from the temporary folder; clearing the cache then keeps an earlier
    // lookup of that name from answering instead.
    ke::Resources::SetOverlayFolder(dir.path());
    ke::Resources::ClearCache();
    ke::GameObject* go = ke::GameObject::Create("Grid");
    // Inactive while it is set up, so that the component can't start before its template path is
    // filled in.
    go->SetActive(false);
    auto* grid = go->AddComponent<GridMaker>();
    grid->objectTemplate.path = "Dot";
    go->SetActive(true);
    ke::test::StepFrames(1);
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // the overlay would still point at the temporary folder.
    ke::Resources::SetOverlayFolder(std::nullopt);
    ASSERT_EQ(go->transform()->children().size(), 9u);
    // A multiset keeps repeats, so two copies in one cell would show up as a difference. Positions
    // are rounded to whole numbers to compare exactly.
    std::multiset<std::pair<int, int>> at;
    for (ke::Transform* t : go->transform()->children()) {
        ke::Vec3 p = t->position();
        EXPECT_FLOAT_EQ(p.y, 0);
        at.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))});
    }
    std::multiset<std::pair<int, int>> want;
    for (int x : {-1, 0, 1})
        for (int z : {-1, 0, 1}) want.insert({x, z});
    EXPECT_EQ(at, want);
}

TEST_F(DuplicatesTest, ThePlaceholderComponentIsRegistered) {
    ke::GameObject* go = ke::GameObject::Create("Editor");
    // AddComponent goes by the C++ type and the registry lookups below by name, so both ways are
    // tried.
    EXPECT_NE(go->AddComponent<LE_PanelManager>(), nullptr);
    EXPECT_TRUE(ke::TypeRegistry::Instance().Find("LE_PanelManager") != nullptr);
    EXPECT_TRUE(ke::TypeRegistry::Instance().Find("PolygonColliderSimplifier") != nullptr);
    EXPECT_TRUE(ke::TypeRegistry::Instance().Find("RemoveDuplicateObjects") != nullptr);
    EXPECT_TRUE(ke::TypeRegistry::Instance().Find("GridMaker") != nullptr);
}

// ---- the editor scene ----

class LevelEditorTest : public ke::test::BoardTest {};

// Loads the editor scene beside the scenes already there, makes it the active one and runs it for
// 25 frames. By then any renaming, layer assignment or screw creation would have shown.
TEST_F(LevelEditorTest, ATemplateLoadedThereStaysAsAuthored) {
    QZ_StatsData::_LevelOn(1);
    ke::Engine::Current().LoadScene("LevelEditor", ke::LoadSceneMode::Additive);
    ke::Scene* editor = ke::Engine::Current().FindLoadedScene("LevelEditor");
    ASSERT_NE(editor, nullptr);
    ke::Engine::Current().SetActiveScene(editor);
    ke::test::StepSeconds(0.5f, 0.02f);
    auto panels = ke::Engine::Current().FindObjectsOfType<QZ_PanelController>(true);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(panels.empty());
    for (QZ_PanelController* p : panels) {
        // rfind with position 0 matches only at the start of the name, so a result other than 0
        // means that the name doesn't begin with "Panel_".
        EXPECT_NE(p->name().rfind("Panel_", 0), 0u) << p->name();  // not renamed "Panel_Layer..."
        EXPECT_EQ(p->layer_ID, LAYER_ID::NONE);
    }
    EXPECT_TRUE(ke::Engine::Current().FindObjectsOfType<QZ_ScrewController>(true).empty());
    // Here 0 is wanted: each layer's name must still begin with "Layer".
    for (QZ_Layer* l : ke::Engine::Current().FindObjectsOfType<QZ_Layer>(true)) EXPECT_EQ(l->name().rfind("Layer", 0), 0u) << l->name();
}

}  // namespace
}  // namespace kelvorn
