// The world's split into groups seen through the components, the way a
// level uses them: layers built on Default and moved to their own layer in
// one frame, picking over colliders of several groups.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/ComponentBoard.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

using namespace ke::test;

class GroupsComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 10;
    }
    ComponentBoard board;
};

// A level's layers come in on Default (where everything meets everything),
// then each moves as a whole to its own layer and turns dynamic in one frame,
// as the layer set-up does. Nothing may be reported on the way, and the
// layers end apart.
TEST_F(GroupsComponentsTest, LayersBuiltOnDefaultAndMovedInOneFrameEndApartWithoutEvents) {
    EnterCounter* kill = board.AddKillZone();
    std::vector<GameObject*> layers;
    std::vector<BoardPanel> panels;
    for (int l = 0; l < 4; ++l) {
        GameObject* layer = board.AddLayer(fmt::format("L{}", l), 0, -static_cast<float>(l));
        layers.push_back(layer);
        panels.push_back(board.AddPanel(layer, {0.2f * static_cast<float>(l), 0}, kTwoHoles, RigidbodyType2D::Kinematic));
    }
    Steps(2);
    for (size_t l = 0; l < layers.size(); ++l) {
        SetLayerRecursively(layers[l], 6 + static_cast<int>(l));
        panels[l].collider->SetLayerOverrides(PanelOverrides(6 + static_cast<int>(l)));
        panels[l].body->SetBodyType(RigidbodyType2D::Dynamic);
    }
    EXPECT_GE(PhysicsSystem::Get().World().SolverWorldCount(), 4) << "a world per board layer";
    Steps(100);
    EXPECT_EQ(kill->Total(), 0);
    for (const BoardPanel& p : panels) {
        EXPECT_NEAR(p.Position().y, 0.0f, 0.1f) << "each hangs on its own screws";
        EXPECT_NEAR(p.Position().x, p.HoleWorld(0).x + 0.8f, 0.1f);
    }
}

// Picking sees every group's colliders, each once, front-most first.
TEST_F(GroupsComponentsTest, PickingMergesTheGroupsFrontMostFirst) {
    std::vector<BoardPanel> panels;
    for (int l = 0; l < 3; ++l) {
        GameObject* layer = board.AddLayer(fmt::format("L{}", l), 6 + l, -static_cast<float>(l));
        panels.push_back(board.AddPanel(layer, {0.1f * static_cast<float>(l), 0}, kTwoHoles));
    }
    // A Default-layer collider has a copy in each of the three worlds.
    GameObject* cover = GameObject::Create("Cover");
    cover->transform()->SetPosition({0, 0, -5});
    cover->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    Steps(10);
    ASSERT_GE(PhysicsSystem::Get().World().SolverWorldCount(), 3);
    Camera* cam = Camera::main();
    Vec3 screen = cam->WorldToScreenPoint({0.05f, -0.2f, 0});
    std::vector<Collider2D*> hits = Input::CollidersAt({screen.x, screen.y});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(std::set<Collider2D*>(hits.begin(), hits.end()).size(), 4u) << "no duplicates";
    EXPECT_EQ(hits[0]->gameObject(), cover) << "front-most (smallest z) first";
    EXPECT_EQ(hits[1]->gameObject(), panels[2].object);
    EXPECT_EQ(hits[2]->gameObject(), panels[1].object);
    EXPECT_EQ(hits[3]->gameObject(), panels[0].object);
}

}  // namespace
}  // namespace ke
