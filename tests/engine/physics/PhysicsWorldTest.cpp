/*
 * Runs small physics scenes and checks where bodies end up, whether they sleep, and which contact
 * events are reported. The shared fixture hangs a panel on two screws above a kill zone, and its
 * contact handler collects every event in a list that the tests count; the plain tests build their
 * own board or a bare world. Most scenes are stepped until they settle, one thing is changed, and
 * more steps show its effect. The settling matters: a change has to reach bodies that already
 * sleep and contacts that already exist. Rules for layers, queries and handles are also checked
 * directly, without a scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/physics/BoardFixture.h"

namespace ke {
namespace {

using namespace ke::test;

// Panels and screws go on these two layers. Tests that need the layers kept apart switch the pair
// off in the matrix themselves.
constexpr int kLayerA = 6;
constexpr int kLayerB = 7;
// In the panel's own coordinates. For a panel of 2 by 1 each hole is 0.3 below the top edge (0.5 -
// 0.2) and 0.3 in from its side (1 - 0.7), so the weight hangs below the screws.
const std::vector<Vec2> kTwoHoles = {{-0.7f, 0.2f}, {0.7f, 0.2f}};
constexpr Vec2 kPanelSize{2.0f, 1.0f};

// Largest distance between a hole's centre and the screw through it while the
// hole still holds the screw (the hole rim plus the solver's skin).
constexpr float kHoldSlack = kHoleRadius - kScrewRadius + 0.03f;

// Each test gets a fresh board, so it may destroy the screws or the panel without regard to other
// tests. The handles kept here stay usable for comparison after the thing they name is gone.
class PanelOnScrews : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel has to exist first, because ScrewPanel is given the panel it must hold. The
        // kill zone is placed so far down that a panel resting on its screws does not touch it.
        panel = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA);
        screws = board.ScrewPanel(panel, kLayerA);
        killZone = board.AddKillZone({0, -12}, {40, 2});
        // Copies the event, since the tests look at the list long after the step that reported it.
        board.world.SetContactHandler([this](const ContactEvent& e) { events.push_back(e); });
    }

    // Goes through the body's present pose, so the point follows the panel as it swings or falls.
    // Index i means the same place in holes and in screws: 0 is left, 1 is right.
    Vec2 HoleWorld(int i) { return board.world.WorldPoint(panel.body, panel.holes[static_cast<size_t>(i)]); }
    Vec2 ScrewWorld(int i) { return board.world.GetPosition(screws[static_cast<size_t>(i)].body); }

    // Counts one direction of a pair: self is the collider that is told, other the one it met. If
    // both sides are told, each order of the arguments has its own count.
    int Count(ContactEventType type, ColliderId self, ColliderId other) const {
        int n = 0;
        for (const ContactEvent& e : events) n += (e.type == type && e.self == self && e.other == other) ? 1 : 0;
        return n;
    }

    Board board;
    Panel panel;
    std::vector<Screw> screws;
    ColliderId killZone;
    std::vector<ContactEvent> events;
};

TEST_F(PanelOnScrews, HeldByTwoScrewsItStaysAndFallsAsleep) {
    StepFrames(board.world, 25);  // drops onto the screws by the clearance of the holes
    Vec2 settled = board.world.GetPosition(panel.body);
    // The panel was built at the origin, so the length of its position is the distance it has
    // moved while settling.
    EXPECT_LT(settled.Length(), kHoldSlack);
    StepFrames(board.world, 200);
    // Measured from the settled pose and not from the origin, so the drop onto the screws does not
    // count as drift.
    EXPECT_LT(Vec2::Distance(board.world.GetPosition(panel.body), settled), 0.005f);
    EXPECT_LT(std::fabs(board.world.GetAngle(panel.body)), 0.005f);
    EXPECT_FALSE(board.world.IsAwake(panel.body));
    // Owners write unchanged poses back every frame; that must not wake it.
    board.world.SetTransform(screws[0].body, ScrewWorld(0), 0);
    EXPECT_FALSE(board.world.IsAwake(panel.body));
    // Each screw is told once although it touches several pieces of the
    // panel; the panel asks for no events.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Count(ContactEventType::CollisionEnter, screws[0].collider, panel.collider), 1);
    EXPECT_EQ(Count(ContactEventType::CollisionEnter, screws[1].collider, panel.collider), 1);
}

TEST_F(PanelOnScrews, WithOneScrewLeftItSwingsOnThatScrew) {
    StepFrames(board.world, 150);
    ASSERT_FALSE(board.world.IsAwake(panel.body)) << "the test must show that a sleeping panel wakes";
    board.world.DestroyBody(screws[1].body);
    float maxTurn = 0;
    for (int i = 0; i < 150; ++i) {
        board.world.Step(kDt);
        // The largest turn is kept over all steps, because a swinging panel comes back and its
        // angle after the last step may be small again.
        maxTurn = std::max(maxTurn, std::fabs(board.world.GetAngle(panel.body)));
        // Checked after every step, so a hole that slips off its screw for a single frame is
        // caught too.
        ASSERT_LT(Vec2::Distance(HoleWorld(0), ScrewWorld(0)), kHoldSlack) << "step " << i;
    }
    // It hangs from the left hole, so its centre swings below and right of it.
    EXPECT_GT(maxTurn, 0.5f);
    Vec2 c = board.world.GetCenterOfMass(panel.body);
    EXPECT_LT(c.y, ScrewWorld(0).y);
}

TEST_F(PanelOnScrews, WithNoScrewLeftItFallsIntoTheKillZoneOnce) {
    StepFrames(board.world, 150);
    ASSERT_GT(board.world.GetPieces(panel.collider).size(), 1u) << "de-duplication needs a panel of several pieces";
    // Removes what the screws reported while the panel settled. The total of one further down
    // therefore also shows that destroying the screws reports nothing.
    events.clear();
    board.world.DestroyBody(screws[0].body);
    board.world.DestroyBody(screws[1].body);
    StepFrames(board.world, 75);
    EXPECT_LT(board.world.GetPosition(panel.body).y, -10.0f);
    EXPECT_EQ(Count(ContactEventType::TriggerEnter, killZone, panel.collider), 1);
    EXPECT_EQ(events.size(), 1u) << "the panel's own callback layers are empty";
    // The size check above lets the test go on after a failure, so this one must stop it before
    // events[0] is read from an empty list.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].otherBody, panel.body);
    EXPECT_EQ(events[0].selfBody, board.world.GetBody(killZone));
}

TEST_F(PanelOnScrews, FallingThroughTheKillZoneEntersAndLeavesOncePerSide) {
    // Starts from the usual panel overrides and widens just the callback layers, so the panel
    // keeps its force rules but is now told about contacts itself.
    LayerOverrides o = PanelOverrides(kLayerA);
    o.callbackLayers = kAllLayers;
    board.world.SetLayerOverrides(panel.collider, o);
    // The screws go before the first step, so no contact with them is ever reported and the list
    // holds kill zone events alone.
    board.world.DestroyBody(screws[0].body);
    board.world.DestroyBody(screws[1].body);
    StepFrames(board.world, 150);
    EXPECT_LT(board.world.GetPosition(panel.body).y, -14.0f);
    for (auto [self, other] : {std::pair{killZone, panel.collider}, std::pair{panel.collider, killZone}}) {
        EXPECT_EQ(Count(ContactEventType::TriggerEnter, self, other), 1);
        EXPECT_EQ(Count(ContactEventType::TriggerExit, self, other), 1);
    }
    // One enter and one exit, each told to the zone and to the panel: 2 x 2 = 4.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(PanelOnScrews, DestroyedInsideTheKillZoneItLeavesItOnce) {
    board.world.DestroyBody(screws[0].body);
    board.world.DestroyBody(screws[1].body);
    // Stops at the first event, which leaves the panel just inside the zone. The limit of 150
    // steps ends the loop if no event comes, and the next check then fails.
    for (int i = 0; i < 150 && events.empty(); ++i) board.world.Step(kDt);
    ASSERT_EQ(Count(ContactEventType::TriggerEnter, killZone, panel.collider), 1);
    board.world.Step(kDt);
    // Drops the enter event, so what is counted below can come only from the destruction and the
    // step after it.
    events.clear();
    board.world.DestroyBody(panel.body);
    board.world.Step(kDt);
    EXPECT_EQ(Count(ContactEventType::TriggerExit, killZone, panel.collider), 1);
    EXPECT_EQ(events.size(), 1u);
    // The exit names a collider that no longer exists. Its handle still compares equal to the old
    // one, as the count above relies on, but a handler can't use it to look anything up.
    EXPECT_FALSE(board.world.IsValid(events[0].other));
}

// However a screw goes, the panel it held must not stay asleep in mid-air.
TEST(PhysicsWorldTest, APanelFallsHoweverItsScrewsGo) {
    // One way for a screw to stop holding. The function gets one screw at a time and is applied to
    // both screws of a fresh board.
    struct Mode {
        const char* name;
        std::function<void(PhysicsWorld&, const Screw&)> remove;
    };
    const Mode modes[] = {
        {"body destroyed", [](PhysicsWorld& w, const Screw& s) { w.DestroyBody(s.body); }},
        {"collider destroyed", [](PhysicsWorld& w, const Screw& s) { w.DestroyCollider(s.collider); }},
        {"body disabled", [](PhysicsWorld& w, const Screw& s) { w.SetBodyEnabled(s.body, false); }},
        {"collider disabled", [](PhysicsWorld& w, const Screw& s) { w.SetColliderEnabled(s.collider, false); }},
        {"moved away", [](PhysicsWorld& w, const Screw& s) { w.SetTransform(s.body, {30, 30}, 0); }},
        {"made a trigger", [](PhysicsWorld& w, const Screw& s) { w.SetTrigger(s.collider, true); }},
        {"moved to another layer", [](PhysicsWorld& w, const Screw& s) { w.SetLayer(s.collider, kLayerB); }},
        {"excludes the panel's layer", [](PhysicsWorld& w, const Screw& s) {
             LayerOverrides o;
             o.excludeLayers = LayerBit(kLayerA);
             w.SetLayerOverrides(s.collider, o);
         }},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        Board board;
        // The row that moves the screws to kLayerB depends on this: with the pair off, a screw
        // there may no longer touch a panel on kLayerA.
        board.world.SetLayerCollision(kLayerA, kLayerB, false);
        Panel p = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA);
        auto screws = board.ScrewPanel(p, kLayerA);
        StepFrames(board.world, 150);
        // A panel that is still awake would fall by itself and say nothing about waking, so the
        // case is worthless unless the panel sleeps here.
        ASSERT_FALSE(board.world.IsAwake(p.body));
        for (const Screw& s : screws) m.remove(board.world, s);
        StepFrames(board.world, 30);
        EXPECT_LT(board.world.GetPosition(p.body).y, -1.0f);
    }
}

// A panel dropped onto another from above: does it land or pass through?
TEST(PhysicsWorldTest, PanelsMeetOnlyWithinTheirLayer) {
    // The matrix flag concerns the pair of different layers, so it has no bearing on the row where
    // both panels share kLayerA.
    struct Case {
        const char* name;
        int upperLayer;
        bool matrixAllowsPair;  // of kLayerA and kLayerB
        bool lands;
    };
    const Case cases[] = {
        {"same layer", kLayerA, false, true},
        {"different layers, matrix off", kLayerB, false, false},
        {"different layers, matrix on, forces kept to own layer", kLayerB, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.world.SetLayerCollision(kLayerA, kLayerB, c.matrixAllowsPair);
        Panel lower = board.AddPanel({0, 0}, {3, 1}, {{-1, 0}, {1, 0}}, kLayerA);
        board.ScrewPanel(lower, kLayerA);
        // Its lower edge starts at 2 - 0.3 = 1.7, which is 1.2 above the lower panel's top edge at
        // 0.5. Shifted by 0.2 it spans x from -0.55 to 0.95, still wholly over the lower panel.
        Panel upper = board.AddPanel({0.2f, 2}, {1.5f, 0.6f}, {}, c.upperLayer);
        StepFrames(board.world, 100);
        float y = board.world.GetPosition(upper.body).y;
        if (c.lands) {
            // Resting means centre to centre by the half heights: 0.5 for the lower panel and 0.3
            // for the upper, so y is about 0.8.
            EXPECT_NEAR(y, 0.5f + 0.3f, 0.1f);
        } else {
            EXPECT_LT(y, -5.0f);
        }
    }
}

// Three separate questions are asked of each pair: may the layers touch, may forces pass, and does
// either side hear or list the contact. Only the first looks at the matrix, so "matrix off"
// expects no contact while the other two answers stay true.
TEST(PhysicsWorldTest, ContactRulesFollowMatrixAndOverrides) {
    CollisionMatrix m;
    m.Set(6, 7, false);
    EXPECT_FALSE(m.Get(7, 6)) << "the matrix is symmetric";
    EXPECT_TRUE(m.Get(6, 6));
    LayerOverrides none;
    LayerOverrides include7;
    include7.includeLayers = LayerBit(7);
    LayerOverrides exclude6;
    // An exclusion beats both the matrix and an inclusion. In "included and excluded", A on layer
    // 6 includes 7, but B excludes 6, so there is no contact.
    exclude6.excludeLayers = LayerBit(6);
    LayerOverrides sendOwn6 = PanelOverrides(6), sendOwn7 = PanelOverrides(7);
    LayerOverrides receiveNothing;
    // Closes one direction of force. With one such side the pair still has forces, because the
    // other direction is open; with two such sides none are left.
    receiveNothing.forceReceiveLayers = kNoLayers;
    struct Case {
        const char* name;
        int la;
        LayerOverrides a;
        int lb;
        LayerOverrides b;
        bool contact, forces, observable;
    };
    // Adds deafness to receiving nothing: no callbacks and no capture. When both sides are like
    // this a contact may exist, yet nobody can observe it.
    LayerOverrides silent = receiveNothing;
    silent.callbackLayers = kNoLayers;
    silent.contactCaptureLayers = kNoLayers;
    const Case cases[] = {
        {"matrix on", 6, none, 6, none, true, true, true},
        {"matrix off", 6, none, 7, none, false, true, true},
        {"matrix off, included by A", 6, include7, 7, none, true, true, true},
        {"matrix off, included by B", 7, none, 6, include7, true, true, true},
        {"matrix on, excluded by B", 6, none, 6, exclude6, false, true, true},
        {"included and excluded", 6, include7, 7, exclude6, false, true, true},
        {"panels of one layer", 6, sendOwn6, 6, sendOwn6, true, true, true},
        {"panels of two layers: no force, no report, no listing", 6, sendOwn6, 7, sendOwn7, false, false, false},
        {"panel and a screw of another layer: the screw is told", 6, sendOwn6, 7, none, false, false, true},
        {"one side receives nothing, the other still may", 6, receiveNothing, 6, none, true, true, true},
        {"neither side receives, both are told", 6, receiveNothing, 6, receiveNothing, true, false, true},
        {"neither side receives, is told or lists", 6, silent, 6, silent, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayersMayContact(m, c.la, c.a, c.lb, c.b), c.contact) << c.name;
        EXPECT_EQ(ForcesMayFlow(c.la, c.a, c.lb, c.b), c.forces) << c.name;
        EXPECT_EQ(ContactIsObservable(c.la, c.a, c.lb, c.b), c.observable) << c.name;
    }
    PhysicsWorld world;
    world.SetCollisionMatrix(m);
    EXPECT_FALSE(world.GetLayerCollision(7, 6));
    // Written as (7, 6) and read as (6, 7), so the world must keep the same symmetry as the
    // matrix.
    world.SetLayerCollision(7, 6, true);
    EXPECT_TRUE(world.GetCollisionMatrix().Get(6, 7));
}

TEST(PhysicsWorldTest, ChangingALayerAtRunTimeRefiltersExistingContacts) {
    Board board;
    board.world.SetLayerCollision(kLayerA, kLayerB, false);
    Panel lower = board.AddPanel({0, 0}, {3, 1}, {{-1, 0}, {1, 0}}, kLayerA);
    board.ScrewPanel(lower, kLayerA);
    Panel upper = board.AddPanel({0, 1.0f}, {1.5f, 0.6f}, {}, kLayerA);
    StepFrames(board.world, 100);
    ASSERT_NEAR(board.world.GetPosition(upper.body).y, 0.8f, 0.1f);
    ASSERT_FALSE(board.world.IsAwake(upper.body));
    // Both panels lie still and the upper one sleeps. The change must drop the contact that
    // already exists and wake the upper panel, or it would stay hanging at y = 0.8.
    board.world.SetLayer(upper.collider, kLayerB);
    StepFrames(board.world, 50);
    EXPECT_LT(board.world.GetPosition(upper.body).y, -1.0f);
    EXPECT_EQ(board.world.GetLayer(upper.collider), kLayerB);
}

// A box falls on a static floor; what the event handler asks for lands after
// the step, in the order asked.
TEST(PhysicsWorldTest, ChangesAskedForDuringEventDeliveryLandAfterTheStep) {
    PhysicsWorld world;
    BodyId floor = world.CreateBody({});
    world.AddPolygon(floor, {MakeRectanglePath({0, 0}, {10, 1}), {}});
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    bd.position = {0, 1.5f};
    BodyId box = world.CreateBody(bd);
    ColliderId boxCollider = world.AddPolygon(box, {MakeRectanglePath({0, 0}, {1, 1}), {}});
    int enters = 0;
    BodyType seenInside = BodyType::Static;
    bool stepRefused = false;
    world.SetContactHandler([&](const ContactEvent& e) {
        // The floor may be told of the same contact, and other event types may follow, so
        // everything but the box's own enter is passed over.
        if (e.type != ContactEventType::CollisionEnter || e.self != boxCollider) return;
        ++enters;
        EXPECT_TRUE(world.InStep());
        // The four requests tell whether order is kept. If the last velocity were applied while
        // the box was static it would be lost, and if the first were applied late the box would
        // end with (5, 0).
        world.SetBodyType(box, BodyType::Static);
        world.SetLinearVelocity(box, {5, 0});  // ignored: static by then
        world.SetBodyType(box, BodyType::Kinematic);
        world.SetLinearVelocity(box, {1, 0});
        // Read after the requests but still inside the step, so it has to show the old type,
        // Dynamic.
        seenInside = world.GetBodyType(box);
        LogCapture log;
        // A step from within a step must be refused with an error and not run, or the handler
        // would be entered again in the middle of delivery.
        world.Step(kDt);
        stepRefused = log.Contains(LogLevel::Error, "while a step runs");
    });
    // Ends with the step that reported the landing. No further step runs before the checks, so
    // they see the queued changes as that step left them.
    for (int i = 0; i < 100 && enters == 0; ++i) world.Step(kDt);
    ASSERT_EQ(enters, 1);
    EXPECT_EQ(seenInside, BodyType::Dynamic);
    EXPECT_TRUE(stepRefused);
    EXPECT_FALSE(world.InStep());
    EXPECT_EQ(world.GetBodyType(box), BodyType::Kinematic);
    EXPECT_EQ(world.GetLinearVelocity(box), Vec2(1, 0));
}

TEST(PhysicsWorldTest, CircleQueriesAreExactAndMasked) {
    Board board;
    // A quarter turn makes the 2 by 1 panel stand upright: it now covers x from -0.5 to 0.5 and y
    // from -1 to 1.
    Panel p = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA, BodyType::Static, kPi / 2);
    Panel other = board.AddPanel({5, 0}, kPanelSize, {}, kLayerB, BodyType::Static);
    Vec2 hole = board.world.WorldPoint(p.body, kTwoHoles[0]);  // rotated a quarter turn
    const LayerMask a = LayerBit(kLayerA);
    EXPECT_TRUE(board.world.OverlapCircleAll(hole, kScrewRadius, a).empty()) << "wholly inside the hole";
    // The screw fits in the hole when centred, but a shift of 0.1 is more than its clearance, so
    // it cuts into the panel.
    EXPECT_EQ(board.world.OverlapCircleAll(hole + Vec2{0.1f, 0}, kScrewRadius, a), std::vector<ColliderId>{p.collider});
    EXPECT_TRUE(board.world.OverlapCircleAll(hole + Vec2{0.1f, 0}, kScrewRadius, LayerBit(kLayerB)).empty());
    // The circle reaches in to x = 0.6 and misses the upright panel, which ends at 0.5. Without
    // the rotation the panel would reach x = 1 and be hit.
    EXPECT_TRUE(board.world.OverlapCircleAll({0.9f, 0}, 0.3f, a).empty()) << "beside the rotated panel";
    EXPECT_EQ(board.world.OverlapCircleAll({0, 0.9f}, 0.3f, a).size(), 1u) << "inside the rotated panel";
    EXPECT_EQ(board.world.OverlapCircleAll({2.5f, 0}, 3, kAllLayers).size(), 2u);
    ColliderId first[1];
    // Two colliders match but the buffer holds one. The result is the number written, not the
    // number found, and which of the two is written is left open.
    EXPECT_EQ(board.world.OverlapCircle({2.5f, 0}, 3, kAllLayers, first), 1);
    EXPECT_TRUE(first[0] == p.collider || first[0] == other.collider);
    EXPECT_TRUE(board.world.OverlapPoint(hole, kAllLayers).empty());
    EXPECT_EQ(board.world.OverlapPoint({5, 0}, kAllLayers), std::vector<ColliderId>{other.collider});
    EXPECT_TRUE(board.world.OverlapPoint({5, 0}, a).empty());
    board.world.SetBodyEnabled(other.body, false);
    EXPECT_TRUE(board.world.OverlapPoint({5, 0}, kAllLayers).empty()) << "a disabled body is out of the world";
}

TEST(PhysicsWorldTest, PointQueryFindsEveryColliderUnderThePoint) {
    Board board;
    Panel a = board.AddPanel({0, 0}, {2, 2}, {}, kLayerA, BodyType::Static);
    Panel b = board.AddPanel({0.5f, 0}, {2, 2}, {}, kLayerB, BodyType::Static);
    Screw s = board.AddScrew({0.2f, 0}, kLayerB);
    auto hits = board.world.OverlapPoint({0.2f, 0.1f}, kAllLayers);
    EXPECT_EQ(hits.size(), 3u);
    for (ColliderId c : {a.collider, b.collider, s.collider}) EXPECT_NE(std::find(hits.begin(), hits.end(), c), hits.end());
    // The last argument says whether triggers count. The screw is still solid here, so leaving
    // triggers out changes nothing; once it is a trigger the same query finds one less.
    EXPECT_EQ(board.world.OverlapPoint({0.2f, 0.1f}, kAllLayers, false).size(), 3u);
    board.world.SetTrigger(s.collider, true);
    EXPECT_EQ(board.world.OverlapPoint({0.2f, 0.1f}, kAllLayers, false).size(), 2u);
}

TEST(PhysicsWorldTest, StaleHandlesAreIgnoredAndSlotsComeBackWithNewGenerations) {
    PhysicsWorld world;
    BodyId b = world.CreateBody({});
    ColliderId c = world.AddCircle(b, {0, 0}, 0.2f);
    world.SetColliderTag(c, 42);
    EXPECT_EQ(world.GetColliderTag(c), 42u);
    EXPECT_EQ(world.GetColliders(b), std::vector<ColliderId>{c});
    // Destroying a body takes its colliders with it, so both handles go stale at once.
    world.DestroyBody(b);
    EXPECT_FALSE(world.IsValid(b));
    EXPECT_FALSE(world.IsValid(c));
    // Calls through stale handles must do nothing, and the getter below falls back to 0, not to
    // the old tag 42.
    world.SetTransform(b, {1, 1}, 0);
    world.SetLayer(c, 3);
    EXPECT_EQ(world.GetColliderTag(c), 0u);
    EXPECT_EQ(world.BodyCount(), 0);
    EXPECT_EQ(world.ColliderCount(), 0);
    BodyId b2 = world.CreateBody({});
    ColliderId c2 = world.AddCircle(b2, {0, 0}, 0.2f);
    // The slot number is used again, but the generation in the handle differs. That is what keeps
    // an old handle from reaching the new body.
    EXPECT_EQ(b2.index, b.index);
    EXPECT_NE(b2, b);
    EXPECT_NE(c2, c);
    EXPECT_TRUE(world.AddCircle(b, {0, 0}, 0.2f).IsNull());
}

TEST(PhysicsWorldTest, TouchingListsOnlyTheCapturedLayers) {
    Board board;
    Panel p = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA);
    auto screws = board.ScrewPanel(p, kLayerA);
    StepFrames(board.world, 25);
    EXPECT_TRUE(board.world.GetTouching(p.collider).empty()) << "panels capture layer 0 only";
    // The screw lists the panel once, even if it touches several of the panel's pieces.
    EXPECT_EQ(board.world.GetTouching(screws[0].collider), std::vector<ColliderId>{p.collider});
}

}  // namespace
}  // namespace ke
