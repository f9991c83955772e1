// Values of a hostile level file that the physics would choke on (the solver
// asserts and aborts on non-finite numbers; huge counts exhaust memory) are
// refused where they enter the physics, with one error line however long
// the game then runs. JSON has no NaN: numbers beyond float range become
// infinities when read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/resources/ObjectTemplate.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

using test::EngineTest;

struct Case {
    const char* name;
    const char* transform;   // the panel's transform fields
    const char* body;        // Rigidbody2D fields
    const char* collider;    // the collider component, type and fields
    const char* fragment;    // of the one error line
};

std::string Template(const Case& c) {
    return fmt::format(R"({{"format": 1, "root": {{"name": "Panel", "layer": 6, "transform": {{{}}},
        "components": [{{"type": "Rigidbody2D", "fields": {{{}}}}}, {}],
        "children": [{{"name": "Slot", "transform": {{"position": [0.5, 0]}}}}]}}}})",
                       c.transform, c.body, c.collider);
}

constexpr const char* kPanel =
    R"({"type": "PolygonCollider2D", "fields": {"shape": {"kind": "roundedRect", "size": [2, 1], "holesFrom": "Slot", "holeRadius": 0.2}}})";

class PhysicsTemplateRefusalTest : public EngineTest {};

TEST_F(PhysicsTemplateRefusalTest, EachUnusableValueIsOneLineAndTheGameGoesOn) {
    const Case cases[] = {
        {"segments near 2^31", "", "",
         R"({"type": "PolygonCollider2D", "fields": {"shape": {"kind": "circle", "size": [1, 1], "segments": 2147483647}}})", "segments"},
        {"hole sides near 2^31", "", "",
         R"({"type": "PolygonCollider2D", "fields": {"shape": {"kind": "rect", "size": [2, 1], "holesFrom": "Slot", "holeSegments": 2147483000}}})",
         "holeSegments"},
        {"size beyond float range", "", "",
         R"({"type": "PolygonCollider2D", "fields": {"shape": {"kind": "rect", "size": [1e39, 1]}}})", "size"},
        {"huge size", "", "", R"({"type": "PolygonCollider2D", "fields": {"shape": {"kind": "roundedRect", "size": [3e30, 3e30]}}})",
         "size"},
        {"negative hole radius", "", "",
         R"({"type": "PolygonCollider2D", "fields": {"shape": {"kind": "rect", "size": [2, 1], "holesFrom": "Slot", "holeRadius": -0.3}}})",
         "holeRadius"},
        {"outline point far away", "", "", R"({"type": "PolygonCollider2D", "fields": {"paths": [[[0, 0], [1e30, 0], [0, 1]]]}})",
         "not finite or beyond"},
        {"outline point beyond float range", "", "",
         R"({"type": "PolygonCollider2D", "fields": {"paths": [[[0, 0], [1, 0], [0, -1e40]]]}})", "not finite or beyond"},
        {"circle radius beyond float range", "", "", R"({"type": "CircleCollider2D", "fields": {"radius": 1e39}})", "circle collider"},
        {"circle offset far away", "", "", R"({"type": "CircleCollider2D", "fields": {"radius": 0.3, "offset": [0, 5e20]}})",
         "circle collider"},
        {"position far away", R"("position": [1e30, 0])", "", kPanel, "stays out of the world"},
        {"position beyond float range", R"("position": [0, 1e39])", "", kPanel, "stays out of the world"},
        {"rotation beyond float range", R"("rotation": 1e39)", "", kPanel, "stays out of the world"},
        {"scale far beyond", R"("scale": [1e30, 1e30])", "", kPanel, "not finite or beyond"},
        {"gravity scale huge", "", R"("gravityScale": 1e30)", kPanel, "gravity scale"},
        {"gravity scale beyond float range", "", R"("gravityScale": -1e39)", kPanel, "gravity scale"},
        {"negative drag", "", R"("linearDrag": -5)", kPanel, "damping"},
        {"drag beyond float range", "", R"("angularDrag": 1e39)", kPanel, "damping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        engine = std::make_unique<Engine>();
        auto tpl = ObjectTemplate::Parse(Json::parse(Template(c)), c.name);
        ASSERT_TRUE(tpl);
        LogCapture log;
        GameObject* root = Instantiate(*tpl);
        ASSERT_TRUE(root);
        for (int i = 0; i < 30; ++i) engine->Step(0.02f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment));
        // Queries go on; nothing of the refused value is found.
        EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 100, kAllLayers).size() <= 1u);
    }
}

// Out of the world while its pose is unusable, back in with its collider
// once moved somewhere usable.
TEST_F(PhysicsTemplateRefusalTest, APanelPlacedFarAwayComesBackWhenMovedIn) {
    Case c{"far", R"("position": [1e30, 0])", "", kPanel, ""};
    auto tpl = ObjectTemplate::Parse(Json::parse(Template(c)), "far");
    ASSERT_TRUE(tpl);
    LogCapture log;
    GameObject* root = Instantiate(*tpl);
    ASSERT_TRUE(root);
    for (int i = 0; i < 5; ++i) engine->Step(0.02f);
    EXPECT_TRUE(Physics2D::OverlapPointAll({-0.8f, 0}).empty());
    root->transform()->SetPosition({0, 0, 0});
    engine->Step(0.02f);
    EXPECT_EQ(Physics2D::OverlapPointAll({-0.8f, 0}).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace ke
