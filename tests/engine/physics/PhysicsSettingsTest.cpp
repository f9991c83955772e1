// The project's physics settings file, and the components as templates give them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace ke {
namespace {

using namespace ke::test;

class PhysicsSettingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An ofstream does not create missing folders; without this, WriteSettings would fail
        // silently and leave no file behind.
        std::filesystem::create_directories(assets.path() / "config");
        Resources::SetAssetsRoot(assets.path());
    }
    void WriteSettings(const std::string& text) {
        // Replaces any earlier content, and the temporary stream closes at the end of the
        // statement, so the text is on disk before anything loads it.
        std::ofstream(assets.path() / "config" / "Physics.json") << text;
    }
    TempDir assets;
};

TEST_F(PhysicsSettingsTest, BadFilesKeepTheBuiltInSettingsWithOneError) {
    // After the missing file come cut-off JSON, an unknown key, an unknown layer on either side of
    // a collision entry, a name used twice, and a name that is refused as a layer name.
    const char* cases[] = {
        nullptr,  // no file
        "{\"layers\": ",
        "{\"layers\": [\"Default\"], \"colour\": 1}",
        "{\"collisions\": [{\"layer\": \"Nowhere\", \"collidesWith\": []}]}",
        "{\"collisions\": [{\"layer\": \"Default\", \"collidesWith\": [\"Glass\"]}]}",
        "{\"layers\": [\"Default\", \"Default\"]}",
        "{\"layers\": [\"Nothing\"]}",
    };
    for (const char* text : cases) {
        if (text) WriteSettings(text);
        else std::filesystem::remove(assets.path() / "config" / "Physics.json");
        // Destroying the old engine first keeps two from existing at once, since plain assignment
        // would build the new one before letting go of the old. It also keeps shutdown messages
        // out of the log captured below.
        engine.reset();
        LogCapture log;
        engine = std::make_unique<Engine>();
        Resources::SetAssetsRoot(assets.path());  // each engine reads from its own folders
        // The settings are read on this first access, so the assets root has to be set before it.
        PhysicsSystem& sys = PhysicsSystem::Get();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << (text ? text : "(no file)");
        EXPECT_EQ(sys.World().GetCollisionMatrix(), PhysicsProjectSettings::BuiltIn().matrix);
        // Checks each slot, so a file refused partway, such as at its second "Default", must not
        // leave some of its names behind.
        for (int i = 0; i < kLayerCount; ++i)
            EXPECT_EQ(Layers::LayerToName(i), PhysicsProjectSettings::BuiltIn().layerNames[static_cast<size_t>(i)]);
    }
}

TEST_F(PhysicsSettingsTest, AFileRenamesLayersAndSetsTheMatrix) {
    // A layer's index is its position in the array, so Glass is 3 and Steel is 4, while the empty
    // strings leave 1 and 2 unnamed.
    WriteSettings(R"({
        "layers": ["Default", "", "", "Glass", "Steel"],
        "gravity": [0, -5],
        "collisions": [{"layer": "Glass", "collidesWith": ["Glass"]}]
    })");
    // Set before the first access to the physics, to show that loading replaces the whole name
    // table.
    Layers::SetLayerName(6, "Before");
    PhysicsSystem& sys = PhysicsSystem::Get();
    EXPECT_EQ(Layers::NameToLayer("Glass"), 3);
    EXPECT_EQ(Layers::LayerToName(6), "");  // unnamed by the file
    EXPECT_TRUE(sys.World().GetLayerCollision(3, 3));
    // Glass lists only itself, which turns off its pair with Steel. Steel has no entry of its own,
    // so it still collides with layer 0.
    EXPECT_FALSE(sys.World().GetLayerCollision(3, 4));
    EXPECT_TRUE(sys.World().GetLayerCollision(4, 0));
    EXPECT_EQ(Physics2D::gravity().y, -5.0f);

    // Loading again after a bad edit keeps what was loaded.
    WriteSettings("{\"layers\": 3}");
    LogCapture log;
    EXPECT_FALSE(Physics2D::LoadProjectSettings());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Layers::NameToLayer("Glass"), 3);
}

using PhysicsTemplateTest = EngineTest;

TEST_F(PhysicsTemplateTest, ComponentsReadTheirTemplateFields) {
    Json doc = Json::parse(R"({
      "format": 1,
      "root": {
        "name": "Panel", "layer": 7,
        "components": [
          {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0.5, "linearDrag": 0.1,
                                             "angularDrag": 0.2, "freezeRotation": true, "simulated": true}},
          {"type": "PolygonCollider2D", "fields": {
             "shape": {"kind": "roundedRect", "size": [2, 1], "cornerRadius": 0.1, "segments": 16,
                       "holesFrom": "Slot", "holeRadius": 0.2, "holeSegments": 20},
             "layerOverrides": {"includeLayers": 0, "excludeLayers": [],
                                "forceSendLayers": ["Water"], "forceReceiveLayers": ["Water"],
                                "contactCaptureLayers": ["Default"], "callbackLayers": 0}}}
        ],
        "children": [
          {"name": "Slot", "transform": {"position": [0.5, 0]}},
          {"name": "Body", "children": [{"name": "Slot", "transform": {"position": [-0.5, 0]}}]},
          {"name": "Screw", "components": [
             {"type": "CircleCollider2D", "fields": {"radius": 0.3, "offset": [0.1, 0], "isTrigger": true}}]}
        ]
      }
    })");
    // Starts before Parse, so errors from both parsing and instantiating are counted.
    LogCapture log;
    auto tpl = ObjectTemplate::Parse(doc, "test");
    ASSERT_TRUE(tpl);
    GameObject* root = Instantiate(*tpl);
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto* rb = root->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
    EXPECT_TRUE(rb->freezeRotation);
    auto* poly = root->GetComponent<PolygonCollider2D>();
    EXPECT_EQ(poly->Shape().holes.size(), 2u);  // a hole's own children count too
    EXPECT_EQ(poly->Shape().holes[0].size(), 20u);
    EXPECT_EQ(poly->forceSendLayers(), LayerBit(4));
    EXPECT_EQ(poly->contactCaptureLayers(), LayerBit(0));
    EXPECT_EQ(poly->callbackLayers(), 0u);
    // The point is inside the 2 by 1 panel, whose top edge is at 0.5, and clear of the holes,
    // which span 0.3 to 0.7 on either side of the centre. It is also about 0.41 from the screw's
    // circle centre at (0.1, 0), beyond its 0.3 radius.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0.4f}, LayerBit(7)).size(), 1u);
    auto* circle = root->GetComponentInChildren<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
    EXPECT_TRUE(circle->isTrigger());
    // Screw has no body of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(circle->attachedRigidbody(), rb);

    // Written back the same way.
    Json saved = Serialize(root);
    // dump() without an indent writes no spaces, so the searched strings have none after the
    // colon.
    std::string text = saved.dump();
    EXPECT_NE(text.find("\"holesFrom\":\"Slot\""), std::string::npos);
    EXPECT_NE(text.find("\"bodyType\":\"Kinematic\""), std::string::npos);
}

TEST_F(PhysicsTemplateTest, BadLayerMaskInATemplateIsOneClearError) {
    Json doc = Json::parse(R"({"format": 1, "root": {"components": [
        {"type": "CircleCollider2D", "fields": {"layerOverrides": {"callbackLayers": ["Glass"]}}}]}})");
    // Parsing succeeds because layer names are only resolved when the component is built; the
    // error therefore comes from Instantiate, which returns null for the whole object.
    auto tpl = ObjectTemplate::Parse(doc, "bad");
    ASSERT_TRUE(tpl);
    LogCapture log;
    EXPECT_EQ(Instantiate(*tpl), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Glass' is not a physics layer"));
}

}  // namespace
}  // namespace ke
