/*
 * Pins the numbers behind the project's sorting and physics layers, since code and data that use a
 * layer by index depend on them. Sorting layers need no engine here. The physics settings are read
 * through a live Engine, whose PhysicsSystem comes up only when it is asked for.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SortingLayers.h"

#include <gtest/gtest.h>

namespace kelvorn {
namespace {

TEST(GameLayersTest, PanelsSortOnL1ToL16WithOverlaysOnOGInFront) {
    EXPECT_EQ(ke::SortingLayers::Count(), 18);
    EXPECT_EQ(ke::SortingLayers::IndexOf("Default"), 0);
    EXPECT_EQ(ke::SortingLayers::IndexOf("L1"), 1);
    EXPECT_EQ(ke::SortingLayers::IndexOf("L16"), 16);
    EXPECT_EQ(ke::SortingLayers::IndexOf("OG"), 17);
    EXPECT_EQ(ke::SortingLayers::NameOf(17), "OG");
}

// The shipped settings file and the built-in settings a broken file falls
// back to say the same.
TEST(GameLayersTest, TheShippedPhysicsSettingsMatchTheBuiltInOnes) {
    ke::Engine engine;
    // The capture has to be open before PhysicsSystem::Get, which brings the system up. If the
    // settings file failed to load, the built-in settings would stand in and the comparisons below
    // would match for the wrong reason; the error count rules that out.
    ke::LogCapture log;
    ke::PhysicsSystem& sys = ke::PhysicsSystem::Get();
    EXPECT_EQ(log.Count(ke::LogLevel::Error), 0);
    ke::PhysicsProjectSettings builtIn = ke::PhysicsProjectSettings::BuiltIn();
    EXPECT_EQ(sys.World().GetCollisionMatrix(), builtIn.matrix);
    for (int i = 0; i < ke::kLayerCount; ++i)
        EXPECT_EQ(ke::Layers::LayerToName(i), builtIn.layerNames[static_cast<size_t>(i)]);
    // Panel layer n has index n + 5, so Layer1 is 6 and Layer15 is 20, the range the loop below
    // walks.
    EXPECT_EQ(ke::Layers::NameToLayer("Layer1"), 6);
    EXPECT_EQ(ke::Layers::NameToLayer("Layer15"), 20);
    EXPECT_EQ(ke::Layers::NameToLayer("Overlay"), 26);
    EXPECT_EQ(ke::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(ke::Layers::NameToLayer("Nothing"), -1);
    EXPECT_EQ(ke::Layers::GetMask({"Nothing"}), 0u);
    // A mask has one bit for each named layer: Layer2 and Layer3 are bits 7 and 8. An unknown name
    // adds no bit.
    EXPECT_EQ(ke::Layers::GetMask({"Layer2", "Layer3"}), ke::LayerBit(7) | ke::LayerBit(8));
    // Each panel layer meets only itself and Default, where the kill zone is.
    for (int a = 6; a <= 20; ++a) {
        // Tries one other panel layer for each: 6, or 7 when a is 6 itself.
        EXPECT_TRUE(ke::Physics2D::GetIgnoreLayerCollision(a, a == 6 ? 7 : 6)) << a;
        EXPECT_FALSE(ke::Physics2D::GetIgnoreLayerCollision(a, a)) << a;
        EXPECT_FALSE(ke::Physics2D::GetIgnoreLayerCollision(a, 0)) << a;
        EXPECT_TRUE(ke::Physics2D::GetIgnoreLayerCollision(a, 26)) << a;
    }
    EXPECT_FALSE(ke::Physics2D::GetIgnoreLayerCollision(0, 26));
    EXPECT_EQ(ke::Physics2D::gravity().y, ke::PhysicsWorld::kDefaultGravityY);
}

// Names read before the physics system exists are the project's too.
TEST(GameLayersTest, ANewEngineKnowsTheBoardLayersBeforeItsPhysicsStarts) {
    ke::Engine engine;
    EXPECT_EQ(ke::Layers::NameToLayer("Layer3"), 8);
    // Looking up a layer name must not bring the physics system up as a side effect.
    EXPECT_EQ(engine.FindSystem<ke::PhysicsSystem>(), nullptr);
}

}  // namespace
}  // namespace kelvorn
