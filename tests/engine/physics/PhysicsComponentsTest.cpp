// Physics through the components, on a fixture board stepped at 0.02 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/physics/ComponentBoard.h"
#include "tests/support/EngineTest.h"

namespace ke {
namespace {

using namespace ke::test;

// The fixture's matrix keeps these two layers apart: a panel on one falls through a panel on the
// other, while panels sharing a layer collide.
constexpr int kLayer1 = 6;
constexpr int kLayer2 = 7;

// A hole still holds its screw while the centres are this close (the rim gap
// plus the solver's skin).
constexpr float kHoldSlack = kHoleRadius - kScrewRadius + 0.03f;

// googletest builds a new fixture object for each test, so nothing placed on the board carries
// over. As a member of the derived class, the board is constructed before SetUp runs and destroyed
// before the base class's own members.
class PhysicsComponentsTest : public EngineTest {
protected:
    ComponentBoard board;
};

TEST_F(PhysicsComponentsTest, PanelHeldByTwoScrewsStays) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, kTwoHoles);
    Steps(150);
    // Nothing pulls the panel sideways, so x is held tighter than y. Gravity lets the panel sink
    // until the rims of its holes rest on the screws, which moves y by up to the rim gap.
    EXPECT_NEAR(p.Position().x, 0.0f, 0.02f);
    EXPECT_NEAR(p.Position().y, 0.0f, kHoldSlack);
    EXPECT_NEAR(p.Angle(), 0.0f, 1.0f);
    // Holes and screws are paired by index: hole i is checked against the screw placed in it.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_LT(Vec2::Distance(p.HoleWorld(i), p.screws[i]->transform()->position().xy()), kHoldSlack);
}

TEST_F(PhysicsComponentsTest, RemovingOneScrewSwingsOnTheOther) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, kTwoHoles);
    Steps(50);  // asleep on both screws by now
    // The panel is at rest here, so the removal itself has to wake it. A body left asleep would
    // stay level and fail the angle check below.
    Destroy(p.screws[0]);
    Steps(50);
    // Turned well away from level, still hanging on the right-hand screw.
    EXPECT_GT(std::fabs(p.Angle()), 20.0f);
    EXPECT_LT(Vec2::Distance(p.HoleWorld(1), p.screws[1]->transform()->position().xy()), kHoldSlack);
    // Checked again 4 s after the removal, because a hole could slip off its screw later in the
    // swing.
    Steps(150);
    EXPECT_LT(Vec2::Distance(p.HoleWorld(1), p.screws[1]->transform()->position().xy()), kHoldSlack);
    // The transform keeps its depth while the body writes x, y and the turn.
    EXPECT_EQ(p.object->transform()->position().z, 0.0f);
}

TEST_F(PhysicsComponentsTest, PanelWithoutScrewsFallsIntoTheKillZoneOnce) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, kTwoHoles);
    EnterCounter* kill = board.AddKillZone();
    Steps(20);
    // With both screws gone, 150 steps are 3 s of free fall, roughly 44 m at 9.81 m/s². That is
    // far past the zone, so the exit is seen as well as the enter.
    Destroy(p.screws[0]);
    Destroy(p.screws[1]);
    // The trigger is 2 m deep: a panel of many convex pieces goes right through.
    Steps(150);
    EXPECT_LT(p.Position().y, -14.0f);
    // The counters are keyed by object name. Checking Total() as well shows that no object of
    // another name entered.
    EXPECT_EQ(kill->enters[p.object->name()], 1);
    EXPECT_EQ(kill->exits[p.object->name()], 1);
    EXPECT_EQ(kill->Total(), 1);  // the screws (no body) never reach it
}

TEST_F(PhysicsComponentsTest, KillZoneThatDestroysGetsOneEnterAndTheObjectNothingMore) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, {}, RigidbodyType2D::Dynamic);
    // The Ref tests false once its object is destroyed, which is how the end of the test sees that
    // the panel is gone.
    Ref<GameObject> panel = p.object;
    EnterCounter* watcher = p.object->AddComponent<EnterCounter>();  // on the falling panel itself
    (void)watcher;
    EnterCounter* kill = board.AddKillZone();
    kill->destroyEntering = true;
    Steps(150);
    EXPECT_FALSE(panel);
    EXPECT_EQ(kill->Total(), 1);
    // The panel's body has to leave the world together with its object. The panel was given no
    // holes and so brought no screws that could add to the count.
    EXPECT_EQ(PhysicsSystem::Get().World().BodyCount(), 1);  // the kill zone's own
}

TEST_F(PhysicsComponentsTest, PanelsOfDifferentLayersPassThroughEachOther) {
    GameObject* bottom = board.AddLayer("0", kLayer1);
    GameObject* top = board.AddLayer("1", kLayer2, -1);
    BoardPanel held = board.AddPanel(bottom, {0, 0}, kTwoHoles);
    BoardPanel falling = board.AddPanel(top, {0, 2.0f}, {}, RigidbodyType2D::Dynamic, false);
    Steps(60);
    // 60 steps are 1.2 s, about 7 m of fall. Starting at 2 the panel ends near -5, so -3 is only
    // reached by passing through the held panel at 0.
    EXPECT_LT(falling.Position().y, -3.0f);
    EXPECT_NEAR(held.Position().y, 0.0f, kHoldSlack);
    EXPECT_NEAR(held.Angle(), 0.0f, 1.0f);
    // The layer's depth of -1 reaches the panel and survives the fall, since physics writes only
    // x, y and the turn.
    EXPECT_EQ(falling.object->transform()->position().z, -1.0f);
}

TEST_F(PhysicsComponentsTest, PanelsOfTheSameLayerCollide) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel held = board.AddPanel(layer, {0, 0}, kTwoHoles);
    BoardPanel falling = board.AddPanel(layer, {0, 2.0f}, {}, RigidbodyType2D::Dynamic, false);
    Steps(60);  // free fall would have taken it 7 m down
    // The same drop as between different layers, where the panel would end near -5. Here it must
    // come to rest on the held one.
    EXPECT_GT(falling.Position().y, held.Position().y + 0.5f);
}

TEST_F(PhysicsComponentsTest, KinematicPanelMadeDynamicLaterFallsOnlyThen) {
    // Holds the delayed call, because Invoke takes a member function of the component it is called
    // on. The body is handed over from outside, since the component sits on the layer and not on
    // the panel.
    struct Completer : Component {
        Rigidbody2D* body = nullptr;
        void MakeDynamic() { body->SetBodyType(RigidbodyType2D::Dynamic); }
    };
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, {}, RigidbodyType2D::Kinematic, false);
    auto* completer = layer->AddComponent<Completer>();
    completer->body = p.body;
    // A delay of 0.1 s at 0.02 s a frame falls due in the fifth frame.
    completer->Invoke("MakeDynamic", &Completer::MakeDynamic, 0.1f);
    Steps(5);
    EXPECT_EQ(p.body->bodyType(), RigidbodyType2D::Dynamic);  // the fifth frame's call
    // The type has already changed but y is still exactly 0, so the delayed call runs after that
    // frame's physics step. The first fall comes with the sixth frame.
    EXPECT_EQ(p.Position().y, 0.0f);
    // Ten steps are 0.2 s, about 0.2 m of fall, which clears the 0.1 m bound.
    Steps(10);
    EXPECT_LT(p.Position().y, -0.1f);
}

TEST_F(PhysicsComponentsTest, LayerSwitchedOffInItsSetUpFrameComesBackWhole) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel held = board.AddPanel(layer, {0, 0}, kTwoHoles, RigidbodyType2D::Kinematic);
    BoardPanel loose = board.AddPanel(layer, {4, 0}, {}, RigidbodyType2D::Kinematic, false);
    // Switched off before a single step has run, so the bodies and colliders are taken out while
    // they are still newly made.
    layer->SetActive(false);
    Steps(5);
    EXPECT_TRUE(Physics2D::OverlapPointAll(held.Position()).empty());
    layer->SetActive(true);
    // The type is changed straight after the layer returns, with no step between, so the bodies
    // must accept it at once.
    held.body->SetBodyType(RigidbodyType2D::Dynamic);
    loose.body->SetBodyType(RigidbodyType2D::Dynamic);
    // The panel's centre lies away from the holes and their screws. Exactly one hit means that its
    // collider came back, and came back once.
    EXPECT_EQ(Physics2D::OverlapPointAll(held.Position()).size(), 1u);
    // 2 s of fall is nearly 20 m for the loose panel, while the held one must find its screws
    // again.
    Steps(100);
    EXPECT_NEAR(held.Position().y, 0.0f, kHoldSlack);
    EXPECT_LT(loose.Position().y, -10.0f);
}

TEST_F(PhysicsComponentsTest, BodyTypeChangedFromAContactCallbackAppliesAfterTheStep) {
    // Changes the other body from inside the callback. The panel is the only thing that falls into
    // the zone, so the entering collider has a rigidbody to change.
    struct Freezer : Component {
        void OnTriggerEnter2D(Collider2D* other) override {
            other->attachedRigidbody()->SetBodyType(RigidbodyType2D::Kinematic);
            // A kinematic body ignores gravity but goes on moving at the velocity it has. Without
            // this line the panel would keep sinking and the final equality would fail.
            other->attachedRigidbody()->SetVelocity({});
        }
    };
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, {}, RigidbodyType2D::Dynamic, false);
    // The zone reaches from y -4 to -2, so the panel is stopped near its upper edge. Unstopped, it
    // would be about 7 m down after these 60 steps.
    EnterCounter* kill = board.AddKillZone({0, -3}, {40, 2});
    kill->gameObject()->AddComponent<Freezer>();
    Steps(60);
    EXPECT_EQ(p.body->bodyType(), RigidbodyType2D::Kinematic);
    float y = p.Position().y;
    EXPECT_LT(y, -1.0f);
    Steps(20);
    // Compared exactly: a frozen body may not drift even by a rounding error.
    EXPECT_EQ(p.Position().y, y);
}

TEST_F(PhysicsComponentsTest, DeactivationTakesBodiesAndCollidersOut) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel loose = board.AddPanel(layer, {-4, 0}, {}, RigidbodyType2D::Dynamic, false);
    BoardPanel held = board.AddPanel(layer, {3, 0}, kTwoHoles);
    loose.object->SetActive(false);
    Steps(30);
    // An inactive panel does not fall at all. Once active again, the next 30 steps, 0.6 s, take it
    // down about 1.8 m.
    EXPECT_EQ(loose.Position().y, 0.0f);
    EXPECT_TRUE(Physics2D::OverlapPointAll({-4, 0}).empty());
    loose.object->SetActive(true);
    Steps(30);
    EXPECT_LT(loose.Position().y, -1.0f);

    // Not simulated: out of the world as well, and back where it was left.
    loose.body->simulated = false;
    // The height is read only after one more step, so the test does not depend on whether the
    // assignment acts at once or with the next step.
    Steps(1);
    float y = loose.Position().y;
    Steps(10);
    EXPECT_EQ(loose.Position().y, y);
    EXPECT_FALSE(loose.collider->InWorld());
    EXPECT_FALSE(loose.collider->OverlapPoint(loose.Position()));
    loose.body->simulated = true;
    Steps(10);
    EXPECT_LT(loose.Position().y, y);

    // A screw switched off lets go of its panel like a removed one.
    held.screws[0]->SetActive(false);
    // The held panel has been hanging still all this time, so switching the screw off must wake
    // it, just as destroying one does.
    Steps(50);
    EXPECT_GT(std::fabs(held.Angle()), 20.0f);
}

TEST_F(PhysicsComponentsTest, SubtreeLayerChangeTakesEffectAtOnce) {
    GameObject* bottom = board.AddLayer("0", kLayer1);
    GameObject* top = board.AddLayer("1", kLayer2, -1);
    BoardPanel held = board.AddPanel(bottom, {0, 0}, kTwoHoles);
    BoardPanel falling = board.AddPanel(top, {0, 2.0f}, {}, RigidbodyType2D::Dynamic, false);
    // The falling panel pushes and is pushed by its new layer only once its
    // overrides say so too, as a layer's set-up does before it relayers.
    falling.collider->SetLayerOverrides(PanelOverrides(kLayer1));
    Steps(5);
    // Still on its old layer, the panel is not found through the new layer's mask.
    EXPECT_EQ(Physics2D::OverlapCircle(falling.Position(), 0.1f, LayerBit(kLayer1)), nullptr);
    SetLayerRecursively(top, kLayer1);
    // No step lies between the change and this query, so the new layer must already hold, also for
    // the panel below the object that was passed in.
    EXPECT_EQ(Physics2D::OverlapCircle(falling.Position(), 0.1f, LayerBit(kLayer1)), falling.collider);
    // Together with the first 5 these make 60 steps, enough to fall to about -5 had the panel not
    // landed on the held one.
    Steps(55);
    EXPECT_GT(falling.Position().y, held.Position().y + 0.5f);
}

TEST_F(PhysicsComponentsTest, ColliderOnAChildRidesItsAncestorsBody) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    GameObject* parent = GameObject::Create("Carrier", layer->transform());
    parent->transform()->SetLocalPosition({1, 0, 0});
    auto* rb = parent->AddComponent<Rigidbody2D>();
    GameObject* child = GameObject::Create("Piece", parent->transform());
    child->transform()->SetLocalPosition({0.5f, 0, 0});
    child->transform()->SetLocalScale({2, 2, 1});
    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.25f);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    // The child's collider joins the parent's body and does not get one of its own.
    EXPECT_EQ(PhysicsSystem::Get().World().BodyCount(), 1);
    // The circle is centred at 1 + 0.5 = 1.5. The point at 1.95 is inside the scaled radius of 0.5
    // but outside the unscaled 0.25, so it tells the two apart.
    EXPECT_TRUE(circle->OverlapPoint({1.5f + 0.45f, 0}));  // radius scaled to 0.5
    Steps(25);
    float y = parent->transform()->position().y;
    EXPECT_LT(y, -1.0f);
    EXPECT_NEAR(child->transform()->position().y, y, 1e-4f);
    EXPECT_TRUE(circle->OverlapPoint({1.5f, y}));

    // Without the body the collider stays where it is, on a static body of its own.
    Destroy(rb);
    // The collider is moved off the removed body during this step.
    Steps(1);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    Steps(10);
    // After 0.5 s of fall the circle was moving at about 5 m/s. Ten more steps would have carried
    // it over 1 m, well beyond its radius of 0.5, so this point is covered only if it stopped.
    EXPECT_TRUE(circle->OverlapPoint({1.5f, y}));
}

TEST_F(PhysicsComponentsTest, ScrewFollowsItsTransformAndTurnsTrigger) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    GameObject* screw = board.AddScrew(layer, {0, 0});
    auto* c = screw->GetComponent<CircleCollider2D>();
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
    screw->transform()->SetPosition({3, 4, 0});
    EXPECT_TRUE(c->OverlapPoint({0, 0}));  // queries see the last step's poses
    Steps(1);
    EXPECT_FALSE(c->OverlapPoint({0, 0}));
    EXPECT_TRUE(c->OverlapPoint({3, 4}));
    // One hit, so the screw was moved and left no second collider behind.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 4}, 0.1f, kAllLayers).size(), 1u);

    // A flying screw no longer holds anything up.
    BoardPanel p = board.AddPanel(layer, {0, -3}, kTwoHoles);
    Steps(20);
    // A trigger reports contacts but does not push, so the panel loses both supports. 30 steps
    // then take it from -3 to about -4.8.
    for (GameObject* s : p.screws) s->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    Steps(30);
    EXPECT_LT(p.Position().y, -4.0f);
}

TEST_F(PhysicsComponentsTest, QueriesSkipWhatIsGoneAndHonourMasks) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    GameObject* a = board.AddScrew(layer, {0, 0});
    GameObject* b = board.AddScrew(layer, {0.1f, 0});
    b->SetLayer(kLayer2);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.5f, kAllLayers).size(), 2u);
    // Both screws overlap the circle. The mask alone leaves out the one still on the first layer.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.5f, LayerBit(kLayer2)).size(), 1u);
    Layers::SetLayerName(kLayer2, "Second");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, Layers::GetMask({"Second"})), b->GetComponent<Collider2D>());
    // A name no layer has adds no bit, and an empty mask matches nothing.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, Layers::GetMask({"Nothing"})), nullptr);
    Destroy(a);
    Collider2D* hits[4] = {};
    // No step has run since Destroy, so the query itself must leave the destroyed screw out. It
    // returns how many entries of the array it filled.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, kAllLayers, hits), 1);
    EXPECT_EQ(hits[0], b->GetComponent<Collider2D>());
    // Disabling acts at once too, without a step.
    b->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.1f, 0}).empty());
}

TEST_F(PhysicsComponentsTest, CircleInsideAPanelHoleIsNotCovered) {
    GameObject* layer = board.AddLayer("0", kLayer2);
    BoardPanel p = board.AddPanel(layer, {0, 0}, kTwoHoles, RigidbodyType2D::Kinematic, false);
    Vec2 hole = p.HoleWorld(0);
    EXPECT_EQ(Physics2D::OverlapCircle(hole, 0.2f, LayerBit(kLayer2)), nullptr);
    // The wider circle reaches over the rim, while the one of 0.2 fits inside it. Its centre is
    // over empty space both times, so it is the rim that counts.
    EXPECT_EQ(Physics2D::OverlapCircle(hole, 0.35f, LayerBit(kLayer2)), p.collider);
    // This small circle lies wholly outside the hole: its nearest point is 0.4 - 0.05 = 0.35 from
    // the centre.
    EXPECT_EQ(Physics2D::OverlapCircle(hole + Vec2{0.4f, 0}, 0.05f, LayerBit(kLayer2)), p.collider);
}

// ---- shapes ----

TEST_F(PhysicsComponentsTest, CompactShapeKeepsRoundHolesForDrawingAndTwelveSidesForCollision) {
    GameObject* layer = board.AddLayer("0", kLayer1);
    layer->transform()->SetLocalScale({2, 2, 1});  // hole centres are local to the panel
    BoardPanel p = board.AddPanel(layer, {0, 0}, kTwoHoles, RigidbodyType2D::Kinematic, false);
    const PolygonWithHoles& drawn = p.collider->Shape();
    ASSERT_EQ(drawn.holes.size(), 2u);
    EXPECT_EQ(drawn.holes[0].size(), 32u);
    ASSERT_EQ(p.collider->CollisionShape().holes.size(), 2u);
    EXPECT_EQ(p.collider->CollisionShape().holes[0].size(), static_cast<size_t>(PolygonCollider2D::kCollisionHoleSides));
    // The drawn points are in the panel's own space, so the layer's scale of 2 does not appear in
    // them.
    for (Vec2 v : drawn.holes[1]) EXPECT_NEAR(Vec2::Distance(v, kTwoHoles[1]), kHoleRadius, 1e-4f);
    // Every edge of a collision hole keeps outside the drawn circle.
    const Path2D& h = p.collider->CollisionShape().holes[0];
    // In a regular polygon the middle of an edge is its point nearest the centre, so checking the
    // middles covers the whole edge. Twelve corners placed on the circle itself would fail, with
    // middles at cos(15°), about 0.97 of the radius. The modulo closes the loop from the last
    // corner to the first.
    for (size_t i = 0; i < h.size(); ++i) {
        Vec2 mid = (h[i] + h[(i + 1) % h.size()]) * 0.5f;
        EXPECT_GE(Vec2::Distance(mid, kTwoHoles[0]), kHoleRadius - 1e-4f);
    }
    // Scaled with the object: a world circle of 0.45 fits the doubled hole.
    EXPECT_EQ(Physics2D::OverlapCircle(p.HoleWorld(0), 0.45f, kAllLayers), nullptr);
    // The outline counts as a path too: one outline and two holes.
    EXPECT_EQ(p.collider->pathCount(), 3);
}

TEST_F(PhysicsComponentsTest, ShapeDescriptionsTable) {
    // A rounded rectangle loses (4 - pi) * r² at its corners. With r² = 0.04 that is about 0.034,
    // leaving 1.966. The curved kinds get a wider tolerance because their arcs are made of
    // straight edges.
    struct Case {
        const char* kind;
        Vec2 size;
        float area;  // of the outline
        float tolerance;
    };
    const Case cases[] = {
        {"rect", {2, 1}, 2.0f, 1e-4f},
        {"roundedRect", {2, 1}, 2.0f - (4 - kPi) * 0.04f, 0.01f},
        {"circle", {2, 2}, kPi, 0.05f},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.kind);
        auto* poly = go->AddComponent<PolygonCollider2D>();
        PolygonShapeDesc d;
        d.kind = c.kind;
        d.size = c.size;
        poly->SetShapeDesc(d);
        // The area is signed, so a positive value also checks which way round the outline runs.
        EXPECT_NEAR(SignedArea(poly->Shape().outline), c.area, c.tolerance) << c.kind;
        EXPECT_TRUE(poly->InWorld()) << c.kind;
        EXPECT_TRUE(poly->OverlapPoint({0, 0})) << c.kind;
    }
    // Capture starts after the valid kinds, so the error can only come from the unknown one.
    LogCapture log;
    GameObject* go = GameObject::Create("odd");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    PolygonShapeDesc d;
    d.kind = "hexagon";
    poly->SetShapeDesc(d);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'hexagon' is not a shape"));
}

TEST_F(PhysicsComponentsTest, ScaleChangeRebuildsTheShape) {
    GameObject* go = GameObject::Create("Screw");
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(0.5f);
    EXPECT_FALSE(c->OverlapPoint({0.8f, 0}));
    go->transform()->SetLocalScale({2, 1, 1});
    Steps(1);
    EXPECT_TRUE(c->OverlapPoint({0.8f, 0}));
    // With a scale of {2, 1} the radius becomes 0.5 * 2 = 1 in both directions, so 0.8 is covered
    // along y as well.
    EXPECT_TRUE(c->OverlapPoint({0, 0.8f}));  // a circle takes the larger scale
}

// ---- contacts ----

TEST_F(PhysicsComponentsTest, CollisionCallbacksReachEveryComponentOfBothObjects) {
    // Counts the enters and keeps a copy of the last collision, so it can be examined after the
    // steps.
    struct Recorder : Component {
        int enters = 0;
        Collision2D last;
        void OnCollisionEnter2D(const Collision2D& c) override {
            ++enters;
            last = c;
        }
    };
    GameObject* layer = board.AddLayer("0", kLayer1);
    BoardPanel p = board.AddPanel(layer, {0, 0}, {}, RigidbodyType2D::Dynamic, false);
    p.collider->SetLayerOverrides({});  // callbacks from every layer
    auto* onPanelA = p.object->AddComponent<Recorder>();
    auto* onPanelB = p.object->AddComponent<Recorder>();
    onPanelB->SetEnabled(false);  // disabled components hear contacts too
    GameObject* floor = GameObject::Create("Floor", layer->transform());
    floor->SetLayer(kLayer1);
    floor->transform()->SetPosition({0, -3, 0});
    // The floor's top is at -2.5. It has no rigidbody, which is why the panel's record shows a
    // null one below.
    floor->AddComponent<PolygonCollider2D>()->SetPath(0, MakeRectanglePath({0, 0}, {20, 1}));
    auto* onFloor = floor->AddComponent<Recorder>();
    Steps(80);
    // The panel lands and stays, so 80 steps give a single enter for each component.
    EXPECT_EQ(onPanelA->enters, 1);
    EXPECT_EQ(onPanelB->enters, 1);
    EXPECT_EQ(onFloor->enters, 1);
    EXPECT_EQ(onFloor->last.collider, p.collider);
    EXPECT_EQ(onFloor->last.rigidbody, p.body);
    EXPECT_EQ(onFloor->last.gameObject(), p.object);
    // Each side's record is told from its own view: otherCollider is the receiver's own collider,
    // while collider and rigidbody belong to what it met.
    EXPECT_EQ(onPanelA->last.otherCollider, p.collider);
    EXPECT_EQ(onPanelA->last.rigidbody, nullptr);

    // A panel asks for no callbacks: the floor still hears it, it does not.
    p.collider->SetLayerOverrides(PanelOverrides(kLayer1));
    // Lifting the panel ends the first contact, so the second landing is a new enter for the
    // floor.
    p.object->transform()->SetPosition({0, 0, 0});
    Steps(80);
    EXPECT_EQ(onFloor->enters, 2);
    EXPECT_EQ(onPanelA->enters, 1);
}

// ---- settings ----

TEST_F(PhysicsComponentsTest, LayerNamesResetWithANewEngine) {
    Layers::SetLayerName(3, "Glass");
    EXPECT_EQ(Layers::NameToLayer("Glass"), 3);
    // The old engine has to go first. Assigning the new one directly would construct it while the
    // old one was still alive.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Layers::NameToLayer("Glass"), -1);
}

}  // namespace
}  // namespace ke
