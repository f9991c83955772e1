// The world runs one solver world per group of colliders that can meet; the
// groups must follow the contact rule at every moment and stay invisible:
// moves between worlds keep a body as it was, queries and events read as if
// there were one world.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"
#include "tests/engine/physics/BoardFixture.h"

namespace ke {
namespace {

using namespace ke::test;

constexpr int kLayerA = 6;
constexpr int kLayerB = 7;
constexpr int kLayerC = 8;
const std::vector<Vec2> kTwoHoles = {{-0.7f, 0.2f}, {0.7f, 0.2f}};
constexpr Vec2 kPanelSize{2.0f, 1.0f};

// As the game's settings have it: each board layer meets itself and Default.
CollisionMatrix BoardMatrix() {
    CollisionMatrix m;
    for (int a = 6; a <= 20; ++a)
        for (int b = 0; b < kLayerCount; ++b) m.Set(a, b, b == a || b == 0);
    return m;
}

int Count(const std::vector<ContactEvent>& events, ContactEventType type, ColliderId self, ColliderId other) {
    int n = 0;
    for (const ContactEvent& e : events) n += (e.type == type && e.self == self && e.other == other) ? 1 : 0;
    return n;
}

class GroupsTest : public ::testing::Test {
protected:
    // A panel that pushes and is pushed by every layer it meets (the game's
    // panels keep forces within their own layer).
    Panel AddPlainPanel(Vec2 at, Vec2 size, std::vector<Vec2> holes, int layer) {
        Panel p = board.AddPanel(at, size, std::move(holes), layer);
        board.world.SetLayerOverrides(p.collider, {});
        return p;
    }

    void SetUp() override {
        board.world.SetCollisionMatrix(BoardMatrix());
        board.world.SetContactHandler([this](const ContactEvent& e) { events.push_back(e); });
    }
    uint32_t WorldsOf(BodyId b) const { return board.world.SolverWorldsOf(b); }
    uint32_t WorldsOf(ColliderId c) const { return board.world.SolverWorldsOf(board.world.GetBody(c)); }

    Board board;
    std::vector<ContactEvent> events;
};

TEST_F(GroupsTest, LayersThatCannotMeetGetWorldsOfTheirOwnAndTheKillZoneIsInEach) {
    Panel a = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA);
    Panel b = board.AddPanel({0.3f, 0.1f}, kPanelSize, kTwoHoles, kLayerB);
    auto screwsA = board.ScrewPanel(a, kLayerA);
    auto screwsB = board.ScrewPanel(b, kLayerB);
    ColliderId kill = board.AddKillZone({0, -12}, {40, 2});
    StepFrames(board.world, 1);
    uint32_t wa = WorldsOf(a.body), wb = WorldsOf(b.body);
    EXPECT_EQ(std::popcount(wa), 1) << "a dynamic body lives in one world";
    EXPECT_EQ(std::popcount(wb), 1);
    EXPECT_NE(wa, wb) << "panels of two board layers never meet";
    EXPECT_EQ(WorldsOf(kill) & (wa | wb), wa | wb) << "the kill zone meets every board layer";
    for (const Screw& s : screwsA) EXPECT_EQ(WorldsOf(s.body), wa);
    for (const Screw& s : screwsB) EXPECT_EQ(WorldsOf(s.body), wb);
}

TEST_F(GroupsTest, TheKillZoneTakesEveryGroupsPanelsOnce) {
    ColliderId kill = board.AddKillZone({0, -12}, {40, 2});
    std::vector<Panel> panels;
    for (int layer : {kLayerA, kLayerB, kLayerC}) panels.push_back(board.AddPanel({0, 0}, kPanelSize, {}, layer));
    StepFrames(board.world, 1);
    EXPECT_EQ(std::popcount(WorldsOf(kill)), 3);
    StepFrames(board.world, 120);
    int enters = 0;
    for (const Panel& p : panels) {
        EXPECT_EQ(Count(events, ContactEventType::TriggerEnter, kill, p.collider), 1);
        enters += Count(events, ContactEventType::TriggerEnter, kill, p.collider);
    }
    for (const ContactEvent& e : events) EXPECT_EQ(e.self, kill) << "panels ask for no events";
    EXPECT_EQ(enters, 3);
}

// Runtime changes of the rule join and split groups, and the bodies meet
// (or stop meeting) exactly when the rule says.
TEST_F(GroupsTest, SetLayerCollisionJoinsAndSplitsGroupsAtRunTime) {
    Panel lower = AddPlainPanel({0, 0}, {3, 1}, {{-1, 0}, {1, 0}}, kLayerA);
    board.ScrewPanel(lower, kLayerA);
    // A box of default overrides, so that the matrix alone decides.
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    bd.position = {0, 1.2f};
    BodyId box = board.world.CreateBody(bd);
    ColliderDesc cd;
    cd.layer = kLayerB;
    board.world.AddPolygon(box, {MakeRectanglePath({0, 0}, {0.6f, 0.6f}), {}}, cd);
    ASSERT_NE(WorldsOf(box), WorldsOf(lower.body));
    board.world.SetLayerCollision(kLayerA, kLayerB, true);
    EXPECT_EQ(WorldsOf(box), WorldsOf(lower.body));
    StepFrames(board.world, 60);
    EXPECT_NEAR(board.world.GetPosition(box).y, 0.5f + 0.3f, 0.1f) << "lands on the lower panel";
    board.world.SetLayerCollision(kLayerA, kLayerB, false);
    EXPECT_NE(WorldsOf(box), WorldsOf(lower.body));
    StepFrames(board.world, 60);
    EXPECT_LT(board.world.GetPosition(box).y, -3.0f) << "falls through once the layers part";
}

TEST_F(GroupsTest, OverridesJoinGroupsAtRunTime) {
    Panel lower = board.AddPanel({0, 0}, {3, 1}, {{-1, 0}, {1, 0}}, kLayerA);
    board.ScrewPanel(lower, kLayerA);
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    bd.position = {0, 1.2f};
    BodyId box = board.world.CreateBody(bd);
    ColliderDesc cd;
    cd.layer = kLayerB;
    ColliderId boxCollider = board.world.AddPolygon(box, {MakeRectanglePath({0, 0}, {0.6f, 0.6f}), {}}, cd);
    EXPECT_NE(WorldsOf(box), WorldsOf(lower.body));
    // The panel pushes only its own layer; the box includes the panel's
    // layer and lets forces both ways, which is enough for one side.
    LayerOverrides o;
    o.includeLayers = LayerBit(kLayerA);
    board.world.SetLayerOverrides(boxCollider, o);
    LayerOverrides panel = PanelOverrides(kLayerA);
    panel.forceSendLayers |= LayerBit(kLayerB);
    panel.forceReceiveLayers |= LayerBit(kLayerB);
    board.world.SetLayerOverrides(lower.collider, panel);
    EXPECT_EQ(WorldsOf(box), WorldsOf(lower.body));
    StepFrames(board.world, 60);
    EXPECT_NEAR(board.world.GetPosition(box).y, 0.8f, 0.1f);
}

// A dynamic body whose colliders reach two groups joins them.
TEST_F(GroupsTest, ADynamicBodyReachingTwoGroupsJoinsThem) {
    Panel a = board.AddPanel({-3, 0}, kPanelSize, kTwoHoles, kLayerA);
    Panel b = board.AddPanel({3, 0}, kPanelSize, kTwoHoles, kLayerB);
    board.ScrewPanel(a, kLayerA);
    board.ScrewPanel(b, kLayerB);
    StepFrames(board.world, 1);
    ASSERT_NE(WorldsOf(a.body), WorldsOf(b.body));
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    bd.position = {0, 5};
    BodyId both = board.world.CreateBody(bd);
    ColliderDesc ca;
    ca.layer = kLayerA;
    ColliderDesc cb;
    cb.layer = kLayerB;
    board.world.AddCircle(both, {-0.3f, 0}, 0.2f, ca);
    board.world.AddCircle(both, {0.3f, 0}, 0.2f, cb);
    EXPECT_EQ(WorldsOf(a.body), WorldsOf(b.body));
    EXPECT_EQ(WorldsOf(both), WorldsOf(a.body));
    // Gone again: the groups part.
    board.world.DestroyBody(both);
    EXPECT_NE(WorldsOf(a.body), WorldsOf(b.body));
}

// A merge moves whole groups between worlds. What moves keeps its pose,
// velocity and sleep, and no pair it touched is told it left or came back.
TEST_F(GroupsTest, BodiesMovedBetweenWorldsKeepTheirMotionAndSleepAndRaiseNoEvents) {
    // The merged group keeps the world of its first body, this one's.
    Panel anchor = board.AddPanel({0, 4}, kPanelSize, kTwoHoles, kLayerC);
    board.ScrewPanel(anchor, kLayerC);
    Panel sleeper = board.AddPanel({-3, 0}, kPanelSize, kTwoHoles, kLayerA);
    auto sleeperScrews = board.ScrewPanel(sleeper, kLayerA);
    Panel swinger = board.AddPanel({3, 0}, kPanelSize, kTwoHoles, kLayerB);
    auto swingerScrews = board.ScrewPanel(swinger, kLayerB);
    StepFrames(board.world, 200);
    ASSERT_FALSE(board.world.IsAwake(sleeper.body));
    board.world.DestroyBody(swingerScrews[1].body);
    StepFrames(board.world, 20);
    ASSERT_TRUE(board.world.IsAwake(swinger.body));
    ASSERT_GT(std::fabs(board.world.GetAngularVelocity(swinger.body)), 0.1f) << "the test needs a body in motion";
    uint32_t sleeperWorld = WorldsOf(sleeper.body), swingerWorld = WorldsOf(swinger.body), anchorWorld = WorldsOf(anchor.body);
    ASSERT_EQ(std::popcount(sleeperWorld | swingerWorld | anchorWorld), 3);
    Vec2 v = board.world.GetLinearVelocity(swinger.body);
    float w = board.world.GetAngularVelocity(swinger.body);
    Vec2 p = board.world.GetPosition(swinger.body);
    float angle = board.world.GetAngle(swinger.body);
    Vec2 sleeperAt = board.world.GetPosition(sleeper.body);
    events.clear();

    // Far away, a body whose one collider meets all three layers: one group now.
    BodyDesc bd;
    bd.type = BodyType::Dynamic;
    bd.position = {40, 0};
    bd.gravityScale = 0;
    BodyId bridge = board.world.CreateBody(bd);
    ColliderDesc cd;
    cd.layer = kLayerC;
    cd.overrides.includeLayers = LayerBit(kLayerA) | LayerBit(kLayerB);
    board.world.AddCircle(bridge, {0, 0}, 0.2f, cd);
    EXPECT_EQ(WorldsOf(sleeper.body), anchorWorld) << "moved asleep";
    EXPECT_EQ(WorldsOf(swinger.body), anchorWorld) << "moved swinging";

    EXPECT_EQ(board.world.GetLinearVelocity(swinger.body), v);
    EXPECT_EQ(board.world.GetAngularVelocity(swinger.body), w);
    EXPECT_EQ(board.world.GetPosition(swinger.body), p);
    EXPECT_EQ(board.world.GetAngle(swinger.body), angle);
    EXPECT_FALSE(board.world.IsAwake(sleeper.body));
    StepFrames(board.world, 30);
    EXPECT_FALSE(board.world.IsAwake(sleeper.body)) << "nothing woke it";
    EXPECT_EQ(board.world.GetPosition(sleeper.body), sleeperAt);
    EXPECT_TRUE(events.empty()) << events.size() << " events, first of type " << (events.empty() ? -1 : int(events[0].type));
    // The screws still hold what they held.
    for (const Screw& s : sleeperScrews) EXPECT_EQ(board.world.GetTouching(s.collider), std::vector<ColliderId>{sleeper.collider});
    EXPECT_EQ(board.world.GetTouching(swingerScrews[0].collider), std::vector<ColliderId>{swinger.collider});
}

// A sleeping body moved while asleep keeps reporting what it touches, and
// a pair the move really ends is reported once, after the next step.
TEST_F(GroupsTest, APairAMoveEndsIsReportedOnceAndOneItKeepsIsNot) {
    Panel p = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA);
    auto screws = board.ScrewPanel(p, kLayerA);
    StepFrames(board.world, 200);
    ASSERT_FALSE(board.world.IsAwake(p.body));
    events.clear();
    // The first screw stops meeting the panel's layer: a real exit.
    LayerOverrides o;
    o.excludeLayers = LayerBit(kLayerA);
    board.world.SetLayerOverrides(screws[0].collider, o);
    StepFrames(board.world, 1);
    EXPECT_EQ(Count(events, ContactEventType::CollisionExit, screws[0].collider, p.collider), 1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(board.world.GetTouching(screws[0].collider).empty());
    EXPECT_EQ(board.world.GetTouching(screws[1].collider), std::vector<ColliderId>{p.collider});
}

TEST_F(GroupsTest, ABodyTypeChangeKeepsWhatItTouches) {
    Panel p = board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA, BodyType::Kinematic);
    auto screws = board.ScrewPanel(p, kLayerA);
    // Kinematic on static: no contacts at all.
    StepFrames(board.world, 5);
    EXPECT_TRUE(events.empty());
    board.world.SetBodyType(p.body, BodyType::Dynamic);
    StepFrames(board.world, 30);
    ASSERT_EQ(Count(events, ContactEventType::CollisionEnter, screws[0].collider, p.collider), 1);
    events.clear();
    board.world.SetBodyType(p.body, BodyType::Kinematic);
    board.world.SetBodyType(p.body, BodyType::Dynamic);
    StepFrames(board.world, 30);
    EXPECT_TRUE(events.empty()) << "touching went on through the type changes";
}

TEST_F(GroupsTest, QueriesAndTouchingListsMergeAcrossWorldsWithoutDuplicates) {
    // Two boxes of two layers resting on one floor of the Default layer:
    // the floor has a copy in both boxes' worlds.
    BodyId floor = board.world.CreateBody({});
    ColliderId floorCollider = board.world.AddPolygon(floor, {MakeRectanglePath({0, 0}, {10, 1}), {}});
    std::vector<ColliderId> boxes;
    for (int layer : {kLayerA, kLayerB}) {
        BodyDesc bd;
        bd.type = BodyType::Dynamic;
        bd.position = {0, 1.2f};
        BodyId b = board.world.CreateBody(bd);
        ColliderDesc cd;
        cd.layer = layer;
        boxes.push_back(board.world.AddPolygon(b, {MakeRectanglePath({0, 0}, {1, 1}), {}}, cd));
    }
    StepFrames(board.world, 60);
    ASSERT_EQ(std::popcount(WorldsOf(floor)), 2);
    ASSERT_NE(WorldsOf(boxes[0]), WorldsOf(boxes[1]));
    ASSERT_NEAR(board.world.GetPosition(board.world.GetBody(boxes[0])).y, 1.0f, 0.05f);

    auto once = [](std::vector<ColliderId> got, std::vector<ColliderId> want) {
        std::sort(got.begin(), got.end(), [](ColliderId a, ColliderId b) { return a.Key() < b.Key(); });
        std::sort(want.begin(), want.end(), [](ColliderId a, ColliderId b) { return a.Key() < b.Key(); });
        return got == want;
    };
    const std::vector<ColliderId> all = {floorCollider, boxes[0], boxes[1]};
    EXPECT_TRUE(once(board.world.OverlapPoint({0, 1.0f}, kAllLayers), boxes));
    EXPECT_TRUE(once(board.world.OverlapPoint({0, 0}, kAllLayers), {floorCollider}));
    EXPECT_TRUE(once(board.world.OverlapCircleAll({0, 0.5f}, 0.2f, kAllLayers), all));
    ColliderId two[2];
    ASSERT_EQ(board.world.OverlapCircle({0, 0.5f}, 0.2f, kAllLayers, two), 2);
    EXPECT_NE(two[0], two[1]);
    EXPECT_TRUE(once(board.world.OverlapCircleAll({0, 0.5f}, 0.2f, LayerBit(0)), {floorCollider}));
    EXPECT_TRUE(once(board.world.GetTouching(floorCollider), boxes)) << "both worlds' contacts, each once";
}

// Two runs of one scene give the same events in the same order and the same
// poses, bit for bit: the worlds step in a fixed order.
TEST(PhysicsGroupsTest, ContactEventsAndPosesAreTheSameRunForRun) {
    auto run = [](std::vector<ContactEvent>& events) {
        Board board;
        board.world.SetCollisionMatrix(BoardMatrix());
        board.world.SetContactHandler([&](const ContactEvent& e) { events.push_back(e); });
        board.AddKillZone({0, -8}, {40, 2});
        std::vector<Panel> panels;
        for (int l = 0; l < 6; ++l) {
            int layer = kLayerA + l;
            Panel p = board.AddPanel({-2.0f + 0.8f * static_cast<float>(l), 0.3f * static_cast<float>(l)}, kPanelSize, kTwoHoles, layer);
            LayerOverrides o = PanelOverrides(layer);
            o.callbackLayers = kAllLayers;
            board.world.SetLayerOverrides(p.collider, o);
            auto screws = board.ScrewPanel(p, layer);
            if (l % 2 == 0) board.world.DestroyBody(screws[1].body);  // swings
            if (l == 5)
                for (const Screw& s : screws) board.world.DestroyBody(s.body);  // falls
            panels.push_back(p);
        }
        StepFrames(board.world, 150);
        uint64_t hash = 1469598103934665603ull;
        for (const Panel& p : panels) {
            Vec2 at = board.world.GetPosition(p.body);
            float a = board.world.GetAngle(p.body);
            for (float f : {at.x, at.y, a}) {
                uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                hash = (hash ^ bits) * 1099511628211ull;
            }
        }
        return hash;
    };
    std::vector<ContactEvent> first, second;
    uint64_t h1 = run(first), h2 = run(second);
    EXPECT_EQ(h1, h2);
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].type, second[i].type) << i;
        EXPECT_EQ(first[i].self, second[i].self) << i;
        EXPECT_EQ(first[i].other, second[i].other) << i;
    }
    // Each pair enters once: the falling panel meets the kill zone once
    // though the kill zone has a copy in six worlds.
    int killEnters = 0;
    for (const ContactEvent& e : first) killEnters += e.type == ContactEventType::TriggerEnter && e.selfBody.index == 0 ? 1 : 0;
    EXPECT_EQ(killEnters, 1);
}

// A shape given again (the same panel in the next load of a level) is not
// cleaned and decomposed again; bodies in no world get theirs finished by
// the steps before they enter, and at once when something asks.
TEST(PhysicsShapesTest, OneShapeIsFinishedOnceAndWaitingShapesAreReadyWhenAsked) {
    PhysicsWorld::ForgetFinishedShapes();
    PolygonWithHoles shape = PanelShape({2.2f, 1.1f}, kTwoHoles);
    PhysicsWorld first;
    ColliderId a = first.AddPolygon(first.CreateBody({}), shape);
    PhysicsWorld second;
    BodyDesc off;
    off.enabled = false;
    BodyId waiting = second.CreateBody(off);
    ColliderId b = second.AddPolygon(waiting, shape);
    ColliderId c = second.AddPolygon(waiting, PanelShape({2.3f, 1.1f}, kTwoHoles));
    ASSERT_FALSE(first.GetPieces(a).empty());
    EXPECT_EQ(second.GetPieces(b).data(), first.GetPieces(a).data()) << "shared, not made again";
    EXPECT_FALSE(second.GetPieces(c).empty()) << "finished when asked for";
    EXPECT_NE(second.GetPieces(c).data(), first.GetPieces(a).data());
    second.SetBodyEnabled(waiting, true);
    EXPECT_EQ(second.OverlapPoint({-0.9f, -0.4f}, kAllLayers).size(), 2u);
}

// ---- Stacked copies ----

// Ten copies of one panel at one spot, each on its own screws: they would
// fight for ever; as twins they pass through each other and hang still.
TEST_F(GroupsTest, IdenticalPanelsStackedAtOneSpotHangStill) {
    std::vector<Panel> panels;
    for (int i = 0; i < 10; ++i) {
        panels.push_back(board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA));
        board.ScrewPanel(panels.back(), kLayerA);
    }
    StepFrames(board.world, 120);
    for (const Panel& p : panels) {
        EXPECT_LT(board.world.GetPosition(p.body).Length(), 0.1f);
        EXPECT_LT(std::fabs(board.world.GetAngle(p.body)), 0.01f);
    }
}

TEST_F(GroupsTest, IdenticalPanelsAtOneSpotMakeNoContactsWithEachOther) {
    board.world.SetGravity({0, 0});
    for (int i = 0; i < 10; ++i) board.AddPanel({0, 0}, kPanelSize, kTwoHoles, kLayerA);
    StepFrames(board.world, 10);
    EXPECT_EQ(board.world.SolverContactCount(), 0);
}

// Copies a little apart are no twins, but piled this deep the solver cannot
// part them either: once a world holds far too many contacts (one line),
// two moving colliders with too many of them pass through each other, so
// they stop fighting and each step's work stays bounded.
TEST_F(GroupsTest, PanelsPiledIntoEachOtherHaveTheirContactsRationed) {
    LogCapture log;
    std::vector<Panel> panels;
    const std::vector<Vec2> holes = {{-1.2f, 0.8f}, {0, 0.8f}, {1.2f, 0.8f}, {-1.2f, -0.8f}, {0, -0.8f}, {1.2f, -0.8f}};
    for (int i = 0; i < 12; ++i) panels.push_back(board.AddPanel({0.01f * static_cast<float>(i), 0}, {4, 3}, holes, kLayerA));
    board.world.SetGravity({0, 0});
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        board.world.Step(kDt);
        most = std::max(most, board.world.SolverContactCount());
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stacked"));
    // 66 pairs of panels, each kept to a few contacts once rationed.
    EXPECT_LE(most, kContactsBeforeRationing + 66 * kMaxContactsPerColliderPair);
    for (size_t i = 0; i < panels.size(); ++i)
        EXPECT_LT(Vec2::Distance(board.world.GetPosition(panels[i].body), {0.01f * static_cast<float>(i), 0}), 0.5f) << "panel " << i << " was not thrown";
}

// ---- Refused input ----

struct BodyCase {
    const char* name;
    std::function<void(BodyDesc&)> spoil;
};

TEST(PhysicsRefusalTest, UnusableBodiesStayOutOfTheWorldWithOneLine) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const BodyCase cases[] = {
        {"NaN position", [&](BodyDesc& d) { d.position = {nan, 0}; }},
        {"infinite position", [&](BodyDesc& d) { d.position = {0, -inf}; }},
        {"huge position", [&](BodyDesc& d) { d.position = {3e30f, 0}; }},
        {"NaN angle", [&](BodyDesc& d) { d.angle = nan; }},
        {"huge angle", [&](BodyDesc& d) { d.angle = 1e30f; }},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        LogCapture log;
        BodyDesc d;
        d.type = BodyType::Dynamic;
        c.spoil(d);
        BodyId b = world.CreateBody(d);
        ColliderId col = world.AddPolygon(b, {MakeRectanglePath({0, 0}, {1, 1}), {}});
        test::StepFrames(world, 3);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(world.IsValid(b));
        EXPECT_EQ(world.SolverWorldsOf(b), 0u);
        EXPECT_TRUE(world.OverlapCircleAll({0, 0}, 5, kAllLayers).empty());
        EXPECT_FALSE(world.ColliderContainsPoint(col, {0, 0}));
        // A usable pose brings it in.
        world.SetTransform(b, {0, 0}, 0);
        EXPECT_NE(world.SolverWorldsOf(b), 0u);
        EXPECT_EQ(world.OverlapCircleAll({0, 0}, 0.1f, kAllLayers), std::vector<ColliderId>{col});
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST(PhysicsRefusalTest, BadValuesForBodiesAreIgnoredWithOneLineEach) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(PhysicsWorld&, BodyId)> call;
        bool leaves = false;  // the body leaves the world (an unusable pose) rather than the value being ignored
    };
    const Case cases[] = {
        {"moved to NaN", [&](PhysicsWorld& w, BodyId b) { w.SetTransform(b, {nan, nan}, 0); }, true},
        {"moved far away", [&](PhysicsWorld& w, BodyId b) { w.SetTransform(b, {0, 1e9f}, 0); }, true},
        {"kinematic target at infinity", [&](PhysicsWorld& w, BodyId b) { w.MoveKinematic(b, {inf, 0}, 0, kDt); }, true},
        {"infinite velocity", [&](PhysicsWorld& w, BodyId b) { w.SetLinearVelocity(b, {inf, 0}); }},
        {"huge velocity", [&](PhysicsWorld& w, BodyId b) { w.SetLinearVelocity(b, {1e30f, 0}); }},
        {"NaN spin", [&](PhysicsWorld& w, BodyId b) { w.SetAngularVelocity(b, nan); }},
        {"huge force", [&](PhysicsWorld& w, BodyId b) { w.ApplyForce(b, {0, 1e35f}); }},
        {"NaN impulse", [&](PhysicsWorld& w, BodyId b) { w.ApplyLinearImpulse(b, {nan, 0}); }},
        {"negative damping", [&](PhysicsWorld& w, BodyId b) { w.SetDamping(b, -1, 0); }},
        {"NaN gravity scale", [&](PhysicsWorld& w, BodyId b) { w.SetGravityScale(b, nan); }},
        {"huge gravity scale", [&](PhysicsWorld& w, BodyId b) { w.SetGravityScale(b, 1e20f); }},
        {"NaN gravity", [&](PhysicsWorld& w, BodyId) { w.SetGravity({0, nan}); }},
        {"NaN step", [&](PhysicsWorld& w, BodyId) { w.Step(nan); }},
        {"negative step", [&](PhysicsWorld& w, BodyId) { w.Step(-1); }},
        {"NaN density", [&](PhysicsWorld& w, BodyId b) { w.SetMaterial(w.GetColliders(b)[0], {nan, 0.5f, 0}); }},
        {"tiny density", [&](PhysicsWorld& w, BodyId b) { w.SetMaterial(w.GetColliders(b)[0], {1e-30f, 0.5f, 0}); }},
        {"negative friction", [&](PhysicsWorld& w, BodyId b) { w.SetMaterial(w.GetColliders(b)[0], {1, -1, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        BodyDesc d;
        d.type = BodyType::Dynamic;
        BodyId b = world.CreateBody(d);
        world.AddPolygon(b, {MakeRectanglePath({0, 0}, {1, 1}), {}});
        test::StepFrames(world, 2);
        LogCapture log;
        c.call(world, b);
        test::StepFrames(world, 20);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        if (c.leaves) {
            EXPECT_EQ(world.SolverWorldsOf(b), 0u);
            continue;
        }
        EXPECT_NE(world.SolverWorldsOf(b), 0u);
        Vec2 p = world.GetPosition(b);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_TRUE(std::isfinite(world.GetAngle(b)));
        EXPECT_TRUE(std::isfinite(world.GetLinearVelocity(b).y));
    }
}

TEST(PhysicsRefusalTest, UnusableShapesGiveCollidersWithoutFixturesAndOneLine) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<ColliderId(PhysicsWorld&, BodyId)> add;
    };
    auto polygon = [](Path2D outline, std::vector<Path2D> holes = {}) {
        PolygonWithHoles s;
        s.outline = std::move(outline);
        s.holes = std::move(holes);
        return s;
    };
    Path2D many(static_cast<size_t>(kMaxPathPoints) + 1);
    for (size_t i = 0; i < many.size(); ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(many.size());
        many[i] = {std::cos(a), std::sin(a)};
    }
    std::vector<Path2D> manyHoles(static_cast<size_t>(kMaxHoles) + 1, MakeCirclePath({0, 0}, 0.01f, 3));
    const Case cases[] = {
        {"NaN radius", [&](PhysicsWorld& w, BodyId b) { return w.AddCircle(b, {0, 0}, nan); }},
        {"infinite radius", [&](PhysicsWorld& w, BodyId b) { return w.AddCircle(b, {0, 0}, inf); }},
        {"huge radius", [&](PhysicsWorld& w, BodyId b) { return w.AddCircle(b, {0, 0}, 1e20f); }},
        {"far circle", [&](PhysicsWorld& w, BodyId b) { return w.AddCircle(b, {1e8f, 0}, 0.5f); }},
        {"NaN point", [&](PhysicsWorld& w, BodyId b) { return w.AddPolygon(b, polygon({{0, 0}, {1, 0}, {nan, 1}})); }},
        {"huge point", [&](PhysicsWorld& w, BodyId b) { return w.AddPolygon(b, polygon({{0, 0}, {3e38f, 0}, {0, 1}})); }},
        {"infinite hole", [&](PhysicsWorld& w, BodyId b) {
             return w.AddPolygon(b, polygon(MakeRectanglePath({0, 0}, {2, 2}), {{{0, 0}, {inf, 0}, {0, 0.1f}}}));
         }},
        {"too many points", [&](PhysicsWorld& w, BodyId b) { return w.AddPolygon(b, polygon(many)); }},
        {"too many holes", [&](PhysicsWorld& w, BodyId b) { return w.AddPolygon(b, polygon(MakeRectanglePath({0, 0}, {2, 2}), manyHoles)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        BodyDesc d;
        d.type = BodyType::Dynamic;
        BodyId b = world.CreateBody(d);
        LogCapture log;
        ColliderId id = c.add(world, b);
        test::StepFrames(world, 3);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(world.IsValid(id)) << "the collider exists, only out of the solver";
        EXPECT_TRUE(world.GetPieces(id).empty());
        EXPECT_TRUE(world.OverlapCircleAll({0, 0}, 2, kAllLayers).empty());
        // A usable shape later brings it in.
        world.SetPolygon(id, polygon(MakeRectanglePath({0, 0}, {1, 1})));
        EXPECT_EQ(world.OverlapCircleAll({0, 0}, 0.1f, kAllLayers), std::vector<ColliderId>{id});
    }
}

// A small shape far from its body's origin has no inertia left once
// centred; the solver would assert on it. It moves without turning.
TEST(PhysicsRefusalTest, AShapeFarFromItsBodysOriginDoesNotTurnInsteadOfAborting) {
    PhysicsWorld world;
    BodyDesc d;
    d.type = BodyType::Dynamic;
    BodyId b = world.CreateBody(d);
    LogCapture log;
    world.AddCircle(b, {9000, 0}, 0.003f);
    world.SetAngularVelocity(b, 1);
    test::StepFrames(world, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "too far from its origin"));
    EXPECT_TRUE(std::isfinite(world.GetAngle(b)));
}

}  // namespace
}  // namespace ke
