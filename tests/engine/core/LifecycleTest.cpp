/*
 * Checks when component callbacks run, when handles to destroyed objects turn null, what
 * FindObjectOfType picks, and how transforms keep or recompute positions. Probe writes its
 * callbacks into g_events, and the tests compare that journal with an exact expected order after
 * activating, disabling, destroying or stepping frames. The journal lives at file scope and
 * outlasts a test, so the fixture empties it in SetUp. One test works without the fixture because
 * it has to end one engine and begin another itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

std::vector<std::string> g_events;

class Probe : public Component {
public:
    std::string tag = "p";
    int updates = 0;

protected:
    void Awake() override { g_events.push_back(tag + ".Awake"); }
    void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
    void Start() override { g_events.push_back(tag + ".Start"); }
    void Update() override {
        // Journals the first update alone, so an expected list stays the same however many frames
        // a test steps.
        if (updates++ == 0) g_events.push_back(tag + ".Update");
    }
    void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class Idle : public Component {};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
};

TEST_F(LifecycleTest, AwakeThenOnEnableThenStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // Both callbacks have already run inside AddComponent because the object is active; Start
    // still waits for a frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    test::StepFrames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, ComponentsThatBecomeActiveInOneFrameStartInCreationOrder) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* first = GameObject::Create("first", parent->transform());
    auto* second = GameObject::Create("second");
    first->AddComponent<Probe>()->tag = "first";  // created first, inactive
    second->AddComponent<Probe>()->tag = "second";
    parent->SetActive(true);  // first becomes active after second
    // Drops the Awake and OnEnable lines. The second probe awoke inside AddComponent while its tag
    // was still "p"; the first awoke on activation, already renamed.
    g_events.clear();
    test::StepFrames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"first.Start", "second.Start", "first.Update", "second.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectStaysUnawakenedUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    test::StepFrames(3);
    EXPECT_TRUE(g_events.empty());
    go->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(g_events.back(), "p.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    // Disabled before the object first becomes active: Awake depends on the object alone, while
    // OnEnable and Start also need the component enabled.
    p->SetEnabled(false);
    go->SetActive(true);
    test::StepFrames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake"}));
    p->SetEnabled(true);
    test::StepFrames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyedComponentReadsAsNullAtOnceAndFreesAtFrameEnd) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go->transform());
    Ref<Probe> p = child->AddComponent<Probe>();
    Ref<GameObject> gref = go;
    ASSERT_TRUE(p);
    Destroy(go);
    // Destroying the parent reaches the child's component at once, with no frame stepped in
    // between; the live count drops to zero only after the next frame.
    EXPECT_FALSE(p);
    EXPECT_FALSE(gref);
    EXPECT_EQ(g_events.back(), "p.OnDestroy");
    test::StepFrames(1);
    EXPECT_EQ(engine->LiveObjectCount(), 0u);
    // A new object may take the freed slot; the old handle stays null.
    GameObject::Create("b")->AddComponent<Probe>();
    EXPECT_FALSE(p);
}

TEST(LifecycleStaticTest, HandleInStaticOutlivingItsEngineReadsNull) {
    // Static, so the handle is still there once the engine that issued it is gone, and can be read
    // while the next one runs.
    static Ref<Idle> kept;
    {
        Engine e;
        kept = GameObject::Create("a")->AddComponent<Idle>();
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    Engine next;
    GameObject::Create("b")->AddComponent<Idle>();  // same slot number in a new engine
    EXPECT_FALSE(kept);
}

TEST_F(LifecycleTest, FindOfTypeSkipsInactiveAndDestroyedAndKeptObjectsComeFirst) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Probe>()->tag = "a";
    auto* b = GameObject::Create("b");
    b->AddComponent<Probe>()->tag = "b";
    EXPECT_EQ(FindObjectOfType<Probe>()->tag, "a");
    // Marking b as kept puts it ahead of a in the search, although a was created earlier.
    DontDestroyOnLoad(b);
    EXPECT_EQ(FindObjectOfType<Probe>()->tag, "b");
    b->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>()->tag, "a");
    // Passing true lets inactive objects count too, and the kept b is again ahead of a.
    EXPECT_EQ(FindObjectOfType<Probe>(true)->tag, "b");
    Destroy(a);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPosition) {
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 2, 3});
    // Without a second argument SetParent keeps the world pose, so the local one must absorb the
    // parent's offset, turn and scale. The lossy scale of 1 under a parent of scale 2 means a
    // local scale of 0.5.
    b->transform()->SetParent(a->transform());
    Vec3 p = b->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-4);
    // With false the local values are kept instead, and with no parent they are the world values,
    // hence the exact comparison.
    b->transform()->SetParent(nullptr, false);
    Vec3 lp = b->transform()->localPosition();
    EXPECT_EQ(b->transform()->position(), lp);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenOnce) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    b->AddComponent<Probe>();
    b->SetActive(false);
    g_events.clear();
    a->SetActive(false);
    EXPECT_TRUE(g_events.empty());  // b was already off
    a->SetActive(true);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(LifecycleTest, RectTransformAnchoredPositionFollowsParentRect) {
    auto* canvas = GameObject::CreateUI("canvas");
    auto* crt = canvas->transform()->AsRect();
    crt->SetRootSize({1080, 1920});
    crt->SetPosition({540, 960, 0});
    auto* panel = GameObject::CreateUI("panel", canvas->transform());
    auto* rt = panel->transform()->AsRect();
    rt->SetAnchors({0, 1}, {0, 1});  // top-left corner
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({200, 100});
    // The anchor is the canvas's top-left corner, (0, 1920) in world space, and the pivot is the
    // panel's own top-left, so the position becomes (0 + 10, 1920 - 20) = (10, 1900).
    rt->SetAnchoredPosition({10, -20});
    EXPECT_NEAR(rt->position().x, 10, 1e-3);
    EXPECT_NEAR(rt->position().y, 1900, 1e-3);
    // The same sum backwards: the anchored position is the world position minus the anchor, (100 -
    // 0, 100 - 1920).
    rt->SetPosition({100, 100, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition().y, 100 - 1920, 1e-3);
    auto* stretch = GameObject::CreateUI("stretch", canvas->transform());
    auto* st = stretch->transform()->AsRect();
    st->SetAnchors({0, 0}, {1, 1});
    // With anchors on opposite corners the size delta is added to the parent's size: 1080 - 40 =
    // 1040 wide and 1920 + 0 high.
    st->SetSizeDelta({-40, 0});
    EXPECT_NEAR(st->size().x, 1040, 1e-3);
    EXPECT_NEAR(st->size().y, 1920, 1e-3);
}

}  // namespace
}  // namespace ke
