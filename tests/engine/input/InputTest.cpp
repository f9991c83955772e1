// Pointer state per frame and presses on colliders, stepped frame by frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

using namespace ke::test;

constexpr float kDt = 0.02f;
// The orthographic size is half the visible height, so 20 units fill 1920 px: 1920 / 20 = 96. It
// must match the size SetUp gives the camera, or ScreenOf points at the wrong place.
constexpr float kPixelsPerUnit = 96.0f;  // 1920 px over an orthographic size of 10

// The design-space pixel where a world point on the plane z = 0 shows.
Vec2 ScreenOf(Vec2 world) { return {540 + world.x * kPixelsPerUnit, 960 + world.y * kPixelsPerUnit}; }

// Shared by the components of a test to show the order across objects; the static outlives them,
// so entries can still be read after an object is destroyed.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// The counters tell which component heard a press, the journal tells when it did so relative to
// others and to Update. Two components on one object write the same name, so only the counters
// tell them apart.
struct Clickable : Component {
    int downs = 0, ups = 0;
    void OnMouseDown() override {
        ++downs;
        Journal().push_back(name() + " down");
    }
    void OnMouseUp() override {
        ++ups;
        Journal().push_back(name() + " up");
    }
    void Update() override { Journal().push_back(name() + " update"); }
};

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
        GameObject* cam = GameObject::Create("Camera");
        // The camera looks from z = -10 towards larger z, so with equal draw order a smaller z is
        // nearer and in front.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 10;
    }
    Clickable* AddDisc(const std::string& name, Vec2 at, float z, float radius = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at, z});
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go->AddComponent<Clickable>();
    }
    // Fed events wait in a queue until the next step, so a tap takes two frames: the press lands
    // in the first and the release in the second.
    void Tap(Vec2 screen) {
        Input::FeedPointerDown(0, screen);
        engine->Step(kDt);
        Input::FeedPointerUp(0, screen);
        engine->Step(kDt);
    }
};

TEST_F(InputTest, ButtonStateIsLatchedPerFrame) {
    Input::FeedPointerMove({100, 200});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // events wait for the next step
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
    engine->Step(kDt);
    EXPECT_EQ(Input::mousePosition().x, 100.0f);
    EXPECT_EQ(Input::mousePosition().y, 200.0f);

    Input::FeedPointerDown(0, {110, 210});
    engine->Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // With no new event the pressed edge lasts one frame, while the held state stays until a
    // release arrives.
    engine->Step(kDt);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // A press and a release inside one frame both count for it.
    Input::FeedPointerUp(0, {120, 220});
    // Button 1 goes down and up before the step: both edges read true, the held state reads false,
    // and the position is that of the last event, x = 140.
    Input::FeedPointerDown(1, {130, 230});
    Input::FeedPointerUp(1, {140, 240});
    engine->Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition().x, 140.0f);
    // A button number with no events behind it simply reads false.
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST_F(InputTest, ANewEngineStartsWithAFreshPointer) {
    Input::FeedPointerDown(0, {10, 10});
    engine->Step(kDt);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedPointerUp(0, {10, 10});  // never stepped
    // The old engine is destroyed before the new one is built; assigning make_unique directly
    // would have both alive for a moment.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The release fed to the old engine must not turn up here, even after a step.
    engine->Step(kDt);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, PressGoesToTheFrontMostColliderOnly) {
    Clickable* back = AddDisc("back", {0, 0}, 0);
    Clickable* front = AddDisc("front", {0.5f, 0}, -1);
    Clickable* far = AddDisc("far", {5, 0}, -2);
    // x = 0.2 lies within radius 1 of both the disc at 0 and the one at 0.5, so depth decides. The
    // tap at -0.8 is 1.3 away from the front disc and 0.8 from the back one.
    Tap(ScreenOf({0.2f, 0}));
    EXPECT_EQ(front->downs, 1);
    EXPECT_EQ(front->ups, 1);
    EXPECT_EQ(back->downs + back->ups + far->downs, 0);
    // Outside the front disc only the back one is there.
    Tap(ScreenOf({-0.8f, 0}));
    EXPECT_EQ(back->downs, 1);
    // Nothing under the pointer: nobody hears anything.
    Tap(ScreenOf({-3, 3}));
    // The two presses are those of the earlier taps, one on each disc.
    EXPECT_EQ(back->downs + front->downs + far->downs, 2);
}

TEST_F(InputTest, DrawOrderOfTheArtDecidesBeforeDepth) {
    Clickable* back = AddDisc("back", {0, 0}, 0);
    Clickable* front = AddDisc("front", {0, 0}, -1);
    back->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(10);
    // The disc at z = -1 is nearer but is drawn at 9 against 10, so the one drawn on top gets the
    // press.
    front->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(9);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(back->downs, 1);
    EXPECT_EQ(front->downs, 0);
    // The list runs from front to back, in the same order that decides who is pressed.
    std::vector<Collider2D*> order = Input::CollidersAt(ScreenOf({0, 0}));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->gameObject()->name(), "back");

    // Same order and depth: the later object is in front.
    front->gameObject()->GetComponent<SpriteRenderer>()->SetSortingOrder(10);
    // Ties with the back disc in both order and depth. The disc at z = -1 now has order 10 as well
    // and wins on depth, until its order drops to 0 and the tie is left to creation order.
    Clickable* later = AddDisc("later", {0, 0}, 0);
    later->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(10);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(front->downs, 1);  // nearer than both
    front->gameObject()->GetComponent<SpriteRenderer>()->SetSortingOrder(0);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(later->downs, 1);
    EXPECT_EQ(back->downs, 1);
}

TEST_F(InputTest, ArtIsLookedForBelowTheObjectThenBelowItsParent) {
    // A plain disc drawn at order 5 against discs whose art hangs elsewhere.
    Clickable* plain = AddDisc("plain", {0, 0}, -5);
    // Nearest of the discs at z = -5, so whatever wins against it does so through draw order.
    plain->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(5);
    Clickable* withChildArt = AddDisc("withChildArt", {0, 0}, 0);
    GameObject* art = GameObject::Create("Art", withChildArt->transform());
    // The disc has no renderer of its own; the one on its child gives it order 6, which beats 5.
    art->AddComponent<SpriteRenderer>()->SetSortingOrder(6);
    EXPECT_EQ(Input::PickCollider(ScreenOf({0, 0}))->gameObject(), withChildArt->gameObject());

    GameObject* holder = GameObject::Create("Holder");
    GameObject::Create("Face", holder->transform())->AddComponent<SpriteRenderer>()->SetSortingOrder(7);
    Clickable* besideArt = AddDisc("besideArt", {0, 0}, 0);
    // Neither the disc nor anything below it has art, so the search goes on below its parent and
    // finds the sibling "Face" at order 7.
    besideArt->transform()->SetParent(holder->transform());
    EXPECT_EQ(Input::PickCollider(ScreenOf({0, 0}))->gameObject(), besideArt->gameObject());
}

TEST_F(InputTest, AFingerPressesCollidersAsTheLeftButtonAndOthersMeanwhileAreIgnored) {
    Clickable* a = AddDisc("a", {-3, 0}, 0);
    Clickable* b = AddDisc("b", {3, 0}, 0);
    // The first finger down becomes the pointer. The second touches b in the same frame and is
    // ignored through its move and release, so b hears nothing.
    Input::FeedTouch(TouchPhase::Down, 1, ScreenOf({-3, 0}));
    Input::FeedTouch(TouchPhase::Down, 2, ScreenOf({3, 0}));
    engine->Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(a->downs, 1);
    Input::FeedTouch(TouchPhase::Move, 2, ScreenOf({5, 5}));
    Input::FeedTouch(TouchPhase::Move, 1, ScreenOf({-3, 1}));
    Input::FeedTouch(TouchPhase::Up, 2, ScreenOf({3, 0}));
    engine->Step(kDt);
    // The position follows finger 1, at y = 960 + 96 = 1056, and the button stays held although
    // finger 2 has lifted.
    EXPECT_EQ(Input::mousePosition().y, ScreenOf({-3, 1}).y);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedTouch(TouchPhase::Up, 1, ScreenOf({-3, 1}));
    engine->Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(a->ups, 1);
    EXPECT_EQ(b->downs + b->ups, 0);
}

TEST_F(InputTest, WheelNotchesOfAFrameAddUp) {
    Input::FeedScroll(1);
    Input::FeedScroll(0.5f);
    // Scrolling is queued like the other events: it reads 0 until the step, then 1 + 0.5 for one
    // frame, then 0 again.
    EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
    engine->Step(kDt);
    EXPECT_EQ(Input::mouseScrollDelta(), 1.5f);
    engine->Step(kDt);
    EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
}

TEST_F(InputTest, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    Clickable* a = AddDisc("a", {-3, 0}, 0);
    Clickable* b = AddDisc("b", {3, 0}, 0);
    Input::FeedPointerDown(0, ScreenOf({-3, 0}));
    engine->Step(kDt);
    EXPECT_EQ(Input::PressedObject(), a->gameObject());
    // The press remembers its object, so moving over b neither presses b nor takes the release
    // from a.
    Input::FeedPointerMove(ScreenOf({3, 0}));
    engine->Step(kDt);
    Input::FeedPointerUp(0, ScreenOf({3, 0}));
    engine->Step(kDt);
    EXPECT_EQ(a->downs, 1);
    EXPECT_EQ(a->ups, 1);
    EXPECT_EQ(b->downs + b->ups, 0);
    EXPECT_EQ(Input::PressedObject(), nullptr);

    // Pressed, then destroyed before the release: nothing is sent.
    Input::FeedPointerDown(0, ScreenOf({3, 0}));
    engine->Step(kDt);
    Destroy(b->gameObject());
    Input::FeedPointerUp(0, ScreenOf({3, 0}));
    engine->Step(kDt);
    // Counted through the journal, because b is gone after the frame and its own counters can no
    // longer be read.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b down"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b up"), 0);
}

TEST_F(InputTest, PressesAreDispatchedBeforeUpdateToThatObjectsComponentsOnly) {
    GameObject* parent = GameObject::Create("parent");
    auto* onParent = parent->AddComponent<Clickable>();
    Clickable* disc = AddDisc("disc", {0, 0}, 0);
    disc->transform()->SetParent(parent->transform());
    auto* second = disc->gameObject()->AddComponent<Clickable>();
    auto* disabled = disc->gameObject()->AddComponent<Clickable>();
    disabled->SetEnabled(false);
    // Lets the new components run a first frame; clearing the journal afterwards leaves just the
    // entries of the frame with the press.
    engine->Step(kDt);
    Journal().clear();
    Input::FeedPointerDown(0, ScreenOf({0, 0}));
    engine->Step(kDt);
    ASSERT_GE(Journal().size(), 3u);
    // Two entries for one object: the disc's enabled components both hear the press, the disabled
    // one does not, and it is not passed up to the parent. The updates follow, starting with the
    // parent, which was created first.
    EXPECT_EQ(Journal()[0], "disc down");
    EXPECT_EQ(Journal()[1], "disc down");
    EXPECT_EQ(Journal()[2], "parent update");
    EXPECT_EQ(second->downs, 1);
    EXPECT_EQ(disabled->downs, 0);
    EXPECT_EQ(onParent->downs, 0);
}

TEST_F(InputTest, NothingIsDispatchedWhileThePointerIsOverUI) {
    Clickable* disc = AddDisc("disc", {0, 0}, 0);
    bool overUI = true;
    Vec2 askedAt{};
    // The check captures locals by reference, so it must be taken out again before the test
    // returns.
    InputSystem::Current().SetPointerOverUICheck([&](Vec2 screen) {
        askedAt = screen;
        return overUI;
    });
    // The check would answer true, but with no pointer event so far it does not decide the result.
    EXPECT_FALSE(Input::IsPointerOverUI());  // no pointer yet
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(Input::IsPointerOverUI());
    EXPECT_EQ(askedAt.x, ScreenOf({0, 0}).x);
    EXPECT_EQ(disc->downs + disc->ups, 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));  // the pointer itself still reads
    overUI = false;
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(disc->downs, 1);
    EXPECT_EQ(disc->ups, 1);
    // With an empty function installed there is no check to ask, and the pointer counts as not
    // over UI.
    InputSystem::Current().SetPointerOverUICheck({});
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InputTest, PickingSkipsHolesIgnoredLayersAndInactiveObjects) {
    GameObject* panel = GameObject::Create("panel");
    GameObject* slot = GameObject::Create("Slot", panel->transform());
    slot->transform()->SetLocalPosition({1, 0, 0});
    // Waking is held back while the collider is added and described, so its shape is set before
    // ResumeWake lets the panel go on.
    engine->SuspendWake();
    auto* poly = panel->AddComponent<PolygonCollider2D>();
    PolygonShapeDesc d;
    d.kind = "rect";
    d.size = {4, 2};
    // The hole is taken from the child named "Slot", which sits at x = 1: a circle of radius 0.5
    // around it is cut out, so a point at x = 1 misses and one at x = -1 hits.
    d.holesFrom = "Slot";
    d.holeRadius = 0.5f;
    poly->SetShapeDesc(d);
    panel->AddComponent<Clickable>();
    engine->ResumeWake(panel);
    EXPECT_EQ(Input::PickCollider(ScreenOf({-1, 0})), poly);
    EXPECT_EQ(Input::PickCollider(ScreenOf({1, 0})), nullptr);  // in the hole
    panel->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    EXPECT_EQ(Input::PickCollider(ScreenOf({-1, 0})), nullptr);
    // The layer goes back to 0 first, so the last miss can only come from the panel being
    // inactive.
    panel->SetLayer(0);
    panel->SetActive(false);
    EXPECT_EQ(Input::PickCollider(ScreenOf({-1, 0})), nullptr);
}

TEST_F(InputTest, PerspectiveCameraMeetsEachColliderInItsOwnPlane) {
    Camera* cam = Camera::main();
    cam->orthographic = false;
    cam->fieldOfView = 60;
    // Far off-centre on screen: the ray crosses z = 0 and z = 10 at different x.
    Vec2 screen{900, 960};
    // The third value is the distance from the camera at z = -10, so 10 lands on the plane z = 0
    // and 20 on z = 10.
    Vec3 atNear = cam->ScreenToWorldPoint({screen.x, screen.y, 10});
    Vec3 atFar = cam->ScreenToWorldPoint({screen.x, screen.y, 20});
    Clickable* nearDisc = AddDisc("near", atNear.xy(), atNear.z, 0.3f);
    Clickable* farDisc = AddDisc("far", atFar.xy(), atFar.z, 0.3f);
    // The discs have a radius of 0.3 and stand more than 1 apart, so testing both in a single
    // plane would miss one of them.
    ASSERT_GT(atFar.x - atNear.x, 1.0f);
    std::vector<Collider2D*> hits = Input::CollidersAt(screen);
    ASSERT_EQ(hits.size(), 2u);
    // Neither disc has art, so depth alone puts the nearer one first.
    EXPECT_EQ(hits[0]->gameObject(), nearDisc->gameObject());
    EXPECT_EQ(hits[1]->gameObject(), farDisc->gameObject());
}

}  // namespace
}  // namespace ke
