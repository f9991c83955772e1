#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"

namespace ke {

static_assert(kMaxPieceVertices == b2_maxPolygonVertices, "convex pieces must fit the solver's polygons");

// How the bodies are spread over solver worlds.
//
// The solver's pair finding meets every overlap of two fixtures, also those
// our contact filter then turns down, and a scene may stack fifteen layers
// over one another that never make contacts between each other. So the bodies
// live in several solver worlds: one per group of dynamic bodies that may
// meet, where "may meet" is the contact rule itself (matrix, overrides and
// what is observable), taken over the (layer, overrides) classes of the
// colliders in play, not over layer numbers. A dynamic body lives in exactly
// one world, joining all the groups its colliders reach; static and
// kinematic bodies are copied into every world holding a class they meet
// (a static floor on the Default layer sits in the world of every layer it meets),
// and bodies that meet nothing live in world 0. Contacts between two
// non-dynamic bodies never exist, so every possible contact has a world.
//
// The grouping is worked out lazily, before a step or a query, after
// anything that can change it (layers, overrides, the matrix, body types,
// colliders coming and going). Disabled bodies have no solver body at all,
// so a scene's set-up (templates on layer 0, moved to their layers and
// switched on in one frame) costs no solver work until the next step.
//
// A body moved between worlds keeps its handle, pose, velocity and sleep;
// its contacts are rebuilt in the new world before that world's next solve.
// The pairs it touched are held meanwhile, so the move reports no exit and
// no new enter; a pair the move really ends (the rule no longer lets it
// meet) is reported as an exit after the next step.

namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

// A circle smaller than this cannot be given to the solver meaningfully.
constexpr float kMinCircleRadius = kMinFeature * 0.5f;
// Worlds at most (world 0 included); further groups share worlds, which is
// correct and only slower.
constexpr uint32_t kMaxWorlds = 32;
constexpr uint32_t kCommonWorld = 0;
// Shapes finished in the background per step: eight plates cost about half
// a millisecond, and a scene set up a few steps before its layers enter
// (five, say) has forty ready by then.
constexpr size_t kShapesPerStep = 8;
// Dynamic classes beyond this all go into one group rather than paying a
// pair test for each two of them.
constexpr size_t kMaxGroupedClasses = 256;
// Class pair tests for the worlds of static bodies beyond which those
// bodies are simply copied into every world in use.
constexpr size_t kMaxMeetTests = 1u << 16;
// Share of a shape's inertia that must survive moving it to the centre of
// mass; below it the float subtraction is noise and the solver would assert.
constexpr float kMinCentredInertia = 1.0e-5f;

const PolygonWithHoles kEmptyShape{};
const PreparedShape kEmptyPrepared{};
const std::vector<ConvexPiece> kNoPieces{};
const LayerOverrides kDefaultOverrides{};

// A polygon collider's shape as the solver and the queries use it, made
// once per distinct shape given.
struct FinishedShape {
    PreparedShape poly;
    std::vector<ConvexPiece> pieces;
    std::string problem;  // what cleaning dropped, for the warning
    size_t thin = 0;      // pieces too thin for the solver, left out
};

// Finished shapes by the exact shape given, for the process: every load of a
// scene makes its plates again (and a scene of copies one shape many times),
// and cleaning and decomposing is most of physics' share of a load.
class ShapeCache {
public:
    // Enough for the distinct plates of many scenes; a few megabytes at most.
    static constexpr size_t kMaxEntries = 256;

    static ShapeCache& Get() {
        static ShapeCache cache;
        return cache;
    }

    std::shared_ptr<const FinishedShape> Find(const PolygonWithHoles& key, uint64_t hash) {
        std::lock_guard lock(mutex_);
        auto [lo, hi] = index_.equal_range(hash);
        for (auto it = lo; it != hi; ++it) {
            if (!Same(it->second->key, key)) continue;
            lru_.splice(lru_.begin(), lru_, it->second);
            return it->second->value;
        }
        return nullptr;
    }

    void Put(PolygonWithHoles key, uint64_t hash, std::shared_ptr<const FinishedShape> value) {
        std::lock_guard lock(mutex_);
        if (lru_.size() >= kMaxEntries) {
            auto last = std::prev(lru_.end());
            auto [lo, hi] = index_.equal_range(last->hash);
            for (auto it = lo; it != hi; ++it)
                if (it->second == last) {
                    index_.erase(it);
                    break;
                }
            lru_.erase(last);
        }
        lru_.push_front({hash, std::move(key), std::move(value)});
        index_.emplace(hash, lru_.begin());
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        index_.clear();
        lru_.clear();
    }

    static uint64_t Hash(const PolygonWithHoles& s) {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](const Path2D& p) {
            h = (h ^ p.size()) * 1099511628211ull;
            for (Vec2 v : p) {
                uint64_t bits[2] = {};
                std::memcpy(&bits[0], &v.x, sizeof v.x);
                std::memcpy(&bits[1], &v.y, sizeof v.y);
                h = (h ^ bits[0]) * 1099511628211ull;
                h = (h ^ bits[1]) * 1099511628211ull;
            }
        };
        mix(s.outline);
        for (const Path2D& hole : s.holes) mix(hole);
        return h;
    }

private:
    struct Node {
        uint64_t hash;
        PolygonWithHoles key;
        std::shared_ptr<const FinishedShape> value;
    };
    static bool Same(const Path2D& a, const Path2D& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec2)) == 0);
    }
    static bool Same(const PolygonWithHoles& a, const PolygonWithHoles& b) {
        if (!Same(a.outline, b.outline) || a.holes.size() != b.holes.size()) return false;
        for (size_t i = 0; i < a.holes.size(); ++i)
            if (!Same(a.holes[i], b.holes[i])) return false;
        return true;
    }
    std::mutex mutex_;
    std::list<Node> lru_;
    std::unordered_multimap<uint64_t, std::list<Node>::iterator> index_;
};

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool InRange(Vec2 v, float limit) { return Finite(v) && std::fabs(v.x) <= limit && std::fabs(v.y) <= limit; }
bool InRange(float v, float limit) { return Finite(v) && std::fabs(v) <= limit; }
bool PoseUsable(Vec2 p, float angle) { return InRange(p, kMaxCoordinate) && InRange(angle, kMaxAngle); }

// The solver takes a piece without complaint when its points are distinct
// by more than its welding distance and it turns left at every corner.
bool PieceFitsSolver(const ConvexPiece& p) {
    if (p.count < 3 || p.count > b2_maxPolygonVertices) return false;
    constexpr float weld2 = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop) * 2.0f;
    double area = 0;
    for (int i = 0; i < p.count; ++i) {
        Vec2 a = p.points[static_cast<size_t>(i)];
        Vec2 b = p.points[static_cast<size_t>((i + 1) % p.count)];
        Vec2 c = p.points[static_cast<size_t>((i + 2) % p.count)];
        if (!InRange(a, kMaxCoordinate)) return false;
        for (int k = 0; k < i; ++k)
            if ((a - p.points[static_cast<size_t>(k)]).SqrLength() <= weld2) return false;
        if (Vec2::Cross(b - a, c - b) <= 0) return false;
        area += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    }
    return area * 0.5 > 10.0 * b2_epsilon;
}

}  // namespace

struct PhysicsWorld::Impl final : b2ContactFilter, b2ContactListener {
    struct SolverWorld {
        explicit SolverWorld(b2Vec2 gravity) : b2(gravity) {}
        b2World b2;
        int bodies = 0;   // copies of bodies in it
        int moving = 0;   // of them dynamic or kinematic: a world without any needs no step
        LayerMask layers = 0;  // at least the layers of the colliders in it (queries skip the others)
        bool claimed = false;
        // Contacts per collider pair while this world is rationed.
        bool rationing = false;
        std::unordered_map<uint64_t, int> pairContacts;
    };

    struct Copy {
        uint32_t world = 0;
        b2Body* body = nullptr;
    };

    struct BodySlot {
        bool alive = false;
        uint32_t generation = 1;
        uint64_t tag = 0;
        std::vector<uint32_t> colliders;
        // What the body is; its copies in the worlds follow.
        BodyType type = BodyType::Static;
        float linearDamping = 0, angularDamping = 0, gravityScale = 1;
        bool fixedRotation = false, bullet = false, sleepingAllowed = true, enabled = true;
        // Its motion while it is in no world (its first copy has it otherwise).
        Vec2 position{};
        float angle = 0;
        Vec2 linearVelocity{};
        float angularVelocity = 0;
        bool awake = true;
        bool refused = false;  // pose unusable: out of every world until given a usable one
        Vec2 force{};          // for the next step
        bool forced = false;
        std::vector<Copy> copies;  // by ascending world
        uint32_t worlds = 0;       // mask of the worlds holding a copy
        bool dirty = false;        // its worlds must be worked out again
        bool massWarned = false;
    };

    struct ColliderSlot {
        bool alive = false;
        uint32_t generation = 1;
        uint32_t body = 0;
        ColliderKind kind = ColliderKind::Circle;
        Vec2 center{};
        float radius = 0;
        // Polygons: the finished shape, or the shape given while it waits to be
        // finished (at the latest when something needs it).
        mutable std::shared_ptr<const FinishedShape> geometry;
        mutable std::unique_ptr<PolygonWithHoles> unfinished;
        mutable uint64_t unfinishedHash = 0;
        bool refused = false;  // geometry refused: no fixtures
        bool trigger = false;
        int layer = 0;
        LayerOverrides overrides{};
        ColliderMaterial material{};
        bool enabled = true;
        uint64_t tag = 0;
        mutable uint32_t queryStamp = 0;
        const std::vector<ConvexPiece>& Pieces() const {
            Finish();
            return geometry ? geometry->pieces : kNoPieces;
        }
        const PreparedShape& Poly() const {
            Finish();
            return geometry ? geometry->poly : kEmptyPrepared;
        }
        void Finish() const {
            if (!unfinished) return;
            geometry = FinishShape(*unfinished, unfinishedHash);
            unfinished.reset();
        }
    };

    // Cleans and decomposes a shape (or takes it from the cache), with the
    // warnings its faults deserve.
    static std::shared_ptr<const FinishedShape> FinishShape(const PolygonWithHoles& shape, uint64_t hash) {
        std::shared_ptr<const FinishedShape> done = ShapeCache::Get().Find(shape, hash);
        if (!done) {
            auto made = std::make_shared<FinishedShape>();
            PolygonWithHoles cleaned = CleanShape(shape, &made->problem);
            made->pieces = DecomposeCleanShape(cleaned);
            size_t before = made->pieces.size();
            std::erase_if(made->pieces, [](const ConvexPiece& p) { return !PieceFitsSolver(p); });
            made->thin = before - made->pieces.size();
            made->poly = PrepareShape(std::move(cleaned));
            ShapeCache::Get().Put(shape, hash, made);
            done = std::move(made);
        }
        if (done->thin) Log::Warn("Physics: {} pieces of a polygon collider are too thin for the solver and left out", done->thin);
        if (!done->problem.empty()) Log::Warn("Polygon collider: {}; the rest of the shape is used", done->problem);
        if (done->pieces.empty()) Log::Warn("Polygon collider: no solid piece is left of the shape, so nothing collides with it");
        return done;
    }

    // Touching fixture pairs of two colliders, counted so that events speak
    // of the colliders, not of their pieces.
    struct PairState {
        int count = 0;
        bool reported = false;  // an enter event went out
        bool trigger = false;   // kind fixed at enter so the exit matches it
        bool dirty = false;
        bool held = false;      // its contacts were taken down by a move and wait to be rebuilt
        bool evaluated = false; // a held pair whose rebuilt contacts the last step looked at
        uint8_t told = 0;       // bit 0: the lower index was told, bit 1: the higher
    };

    // A class of colliders for the grouping: the contact rule depends on the
    // layer and the overrides only.
    struct ClassKey {
        int layer = 0;
        LayerOverrides overrides{};
        bool operator==(const ClassKey&) const = default;
    };
    struct ClassKeyHash {
        size_t operator()(const ClassKey& k) const noexcept {
            const LayerOverrides& o = k.overrides;
            uint64_t h = static_cast<uint64_t>(k.layer) * 0x9E3779B97F4A7C15ull;
            for (LayerMask m : {o.includeLayers, o.excludeLayers, o.forceSendLayers, o.forceReceiveLayers, o.contactCaptureLayers,
                                o.callbackLayers})
                h = (h ^ m) * 0x100000001B3ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    struct ContactClass {
        ClassKey key;
        bool dynamic = false;  // carried by a dynamic body in play
        uint32_t world = 0;    // of its group, for dynamic classes
        uint32_t meets = 0;    // worlds holding a dynamic class this one meets
    };

    CollisionMatrix matrix;
    b2Vec2 gravity;
    bool sleeping = true;
    bool continuous = false;
    std::vector<std::unique_ptr<SolverWorld>> worlds;
    int rationingWorlds = 0;

    std::vector<BodySlot> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<ColliderSlot> colliders;
    std::vector<uint32_t> freeColliders;
    int bodyCount = 0;
    int colliderCount = 0;

    std::vector<ContactClass> classes;
    std::unordered_map<ClassKey, uint32_t, ClassKeyHash> classIndex;
    std::vector<uint32_t> dynamicClasses;
    bool partitionDirty = false;
    std::vector<uint32_t> dirtyBodies;
    std::vector<uint32_t> forcedBodies;
    std::vector<std::pair<uint32_t, uint32_t>> unfinishedColliders;  // index, generation

    std::unordered_map<uint64_t, PairState> pairs;
    std::vector<uint64_t> dirtyPairs;
    std::vector<uint64_t> heldPairs;
    std::vector<ContactEvent> queued;
    std::vector<ContactEvent> delivered;
    std::vector<std::function<void()>> pending;
    ContactHandler handler;
    bool inStep = false;
    bool solving = false;     // inside a solver world's step
    bool relocating = false;  // contacts ending now end because of a move
    mutable uint32_t queryStamp = 0;

    explicit Impl(Vec2 g) : gravity(ToB2(g)) {
        if (!InRange(g, kMaxGravity)) {
            Log::Error("Physics: gravity ({}, {}) is not finite or beyond {} m/s^2; no gravity is used", g.x, g.y, kMaxGravity);
            gravity = {0, 0};
        }
        World(kCommonWorld);
    }
    ~Impl() override {
        for (auto& w : worlds) {
            w->b2.SetContactFilter(nullptr);
            w->b2.SetContactListener(nullptr);
        }
    }

    // While a step runs (its events included) changes wait for its end.
    bool Defer(std::function<void()> f) {
        if (!inStep) return false;
        pending.push_back(std::move(f));
        return true;
    }

    // ---- lookups ----

    BodySlot* Body(BodyId id) {
        if (id.index >= bodies.size()) return nullptr;
        BodySlot& s = bodies[id.index];
        return (s.alive && s.generation == id.generation) ? &s : nullptr;
    }
    const BodySlot* Body(BodyId id) const { return const_cast<Impl*>(this)->Body(id); }
    ColliderSlot* Collider(ColliderId id) {
        if (id.index >= colliders.size()) return nullptr;
        ColliderSlot& s = colliders[id.index];
        return (s.alive && s.generation == id.generation) ? &s : nullptr;
    }
    const ColliderSlot* Collider(ColliderId id) const { return const_cast<Impl*>(this)->Collider(id); }
    BodyId BodyIdOf(uint32_t index) const { return {index, bodies[index].generation}; }
    ColliderId ColliderIdOf(uint32_t index) const { return {index, colliders[index].generation}; }

    static uint32_t IndexOf(const b2Fixture* f) { return static_cast<uint32_t>(const_cast<b2Fixture*>(f)->GetUserData().pointer - 1); }
    static bool Ours(const b2Fixture* f) { return const_cast<b2Fixture*>(f)->GetUserData().pointer != 0; }

    SolverWorld& World(uint32_t index) {
        while (worlds.size() <= index) {
            auto w = std::make_unique<SolverWorld>(gravity);
            w->b2.SetContactFilter(this);
            w->b2.SetContactListener(this);
            w->b2.SetAllowSleeping(sleeping);
            w->b2.SetContinuousPhysics(continuous);
            worlds.push_back(std::move(w));
        }
        return *worlds[index];
    }
    SolverWorld* WorldOf(const b2World* b) {
        for (auto& w : worlds)
            if (&w->b2 == b) return w.get();
        return nullptr;
    }

    static b2Body* First(const BodySlot& b) { return b.copies.empty() ? nullptr : b.copies.front().body; }
    static bool InPlay(const BodySlot& b) { return b.alive && b.enabled && !b.refused; }
    // Fixtures of this collider exist on every copy of its body.
    bool HasFixtures(const ColliderSlot& c) const {
        if (!c.enabled || c.refused) return false;
        return c.kind == ColliderKind::Circle ? c.radius >= kMinCircleRadius : !c.Pieces().empty();
    }

    Vec2 PositionOf(const BodySlot& b) const { return b.copies.empty() ? b.position : FromB2(First(b)->GetPosition()); }
    float AngleOf(const BodySlot& b) const { return b.copies.empty() ? b.angle : First(b)->GetAngle(); }
    b2Transform TransformOf(const BodySlot& b) const {
        if (!b.copies.empty()) return First(b)->GetTransform();
        b2Transform xf;
        xf.Set(ToB2(b.position), b.angle);
        return xf;
    }
    bool AwakeOf(const BodySlot& b) const {
        if (b.copies.empty()) return b.type != BodyType::Static && b.awake;
        for (const Copy& c : b.copies)
            if (c.body->IsAwake()) return true;
        return false;
    }

    void MarkDirty(uint32_t index, bool regroup) {
        if (regroup) partitionDirty = true;
        BodySlot& b = bodies[index];
        if (!b.dirty) {
            b.dirty = true;
            dirtyBodies.push_back(index);
        }
    }
    // Changes of this body's colliders or state change the grouping when it
    // is dynamic; otherwise only its own worlds.
    void MarkChanged(uint32_t index) { MarkDirty(index, bodies[index].type == BodyType::Dynamic); }

    // ---- waking ----

    static void WakeAll(b2Body* b) {
        b->SetAwake(true);
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
    void WakeAll(BodySlot& b) {
        for (const Copy& c : b.copies) WakeAll(c.body);
        if (b.type != BodyType::Static) b.awake = true;
    }
    // Wakes the bodies that touch one collider: support may be about to go.
    void WakeAround(uint32_t index) {
        BodySlot& b = bodies[colliders[index].body];
        if (b.type != BodyType::Static) b.awake = true;
        for (const Copy& copy : b.copies) {
            copy.body->SetAwake(true);
            for (b2ContactEdge* e = copy.body->GetContactList(); e; e = e->next) {
                const b2Fixture* fa = e->contact->GetFixtureA();
                const b2Fixture* fb = e->contact->GetFixtureB();
                if ((Ours(fa) && IndexOf(fa) == index) || (Ours(fb) && IndexOf(fb) == index)) e->other->SetAwake(true);
            }
        }
    }
    void WakeEverything() {
        for (auto& w : worlds)
            for (b2Body* b = w->b2.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
        for (BodySlot& b : bodies)
            if (b.alive && b.type != BodyType::Static) b.awake = true;
    }

    // ---- fixtures and mass ----

    void AddFixtures(b2Body* body, uint32_t index, uint32_t world) {
        const ColliderSlot& c = colliders[index];
        worlds[world]->layers |= LayerBit(c.layer);
        b2FixtureDef def;
        // The solver's own mass update never sees a density (see ApplyMass).
        def.density = 0;
        def.friction = c.material.friction;
        def.restitution = c.material.restitution;
        def.isSensor = c.trigger;
        def.userData.pointer = static_cast<uintptr_t>(index) + 1;
        if (c.kind == ColliderKind::Circle) {
            b2CircleShape circle;
            circle.m_p = ToB2(c.center);
            circle.m_radius = c.radius;
            def.shape = &circle;
            body->CreateFixture(&def);
            return;
        }
        for (const ConvexPiece& piece : c.Pieces()) {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < piece.count; ++i) pts[i] = ToB2(piece.points[static_cast<size_t>(i)]);
            b2PolygonShape poly;
            poly.Set(pts, piece.count);
            def.shape = &poly;
            body->CreateFixture(&def);
        }
    }

    // The mass the solver would work out from the densities, in its own order
    // and arithmetic, handed over only when it cannot make the solver assert
    // (inertia that vanishes when centred, from a small shape far from its
    // body's origin, keeps the body from turning instead). The solver's
    // fixtures carry no density, so its own mass updates (after a fixture
    // goes, a type change) can never assert either.
    b2MassData MassOf(BodySlot& b, const b2Body* copy) {
        b2MassData md{};
        md.mass = 0;
        md.center.SetZero();
        md.I = 0;
        b2Vec2 center(0, 0);
        auto add = [&](const b2Shape& shape, float density) {
            if (density == 0) return;
            b2MassData m;
            shape.ComputeMass(&m, density);
            md.mass += m.mass;
            center += m.mass * m.center;
            md.I += m.I;
        };
        if (copy) {
            for (const b2Fixture* f = copy->GetFixtureList(); f; f = f->GetNext())
                add(*f->GetShape(), colliders[IndexOf(f)].material.density);
        } else {
            // As a copy would hold them: the newest fixture first.
            for (auto it = b.colliders.rbegin(); it != b.colliders.rend(); ++it) {
                const ColliderSlot& c = colliders[*it];
                if (!HasFixtures(c)) continue;
                if (c.kind == ColliderKind::Circle) {
                    b2CircleShape circle;
                    circle.m_p = ToB2(c.center);
                    circle.m_radius = c.radius;
                    add(circle, c.material.density);
                    continue;
                }
                for (auto p = c.Pieces().rbegin(); p != c.Pieces().rend(); ++p) {
                    b2Vec2 pts[b2_maxPolygonVertices];
                    for (int i = 0; i < p->count; ++i) pts[i] = ToB2(p->points[static_cast<size_t>(i)]);
                    b2PolygonShape poly;
                    poly.Set(pts, p->count);
                    add(poly, c.material.density);
                }
            }
        }
        if (md.mass > 0) center *= 1.0f / md.mass;
        md.center = center;
        bool usable = std::isfinite(md.mass) && std::isfinite(1.0f / (md.mass > 0 ? md.mass : 1.0f)) && center.IsValid() &&
                      std::isfinite(md.I);
        if (!usable) {
            if (!b.massWarned) Log::Error("Physics: a body's mass is out of range; it moves as one of 1 kg that does not turn");
            b.massWarned = true;
            md.mass = 0;
            md.center.SetZero();
            md.I = 0;
            return md;
        }
        if (md.I > 0 && !b.fixedRotation) {
            float mass = md.mass > 0 ? md.mass : 1.0f;
            float centred = md.I - mass * b2Dot(md.center, md.center);
            if (!(centred > md.I * kMinCentredInertia)) {
                if (!b.massWarned)
                    Log::Warn("Physics: a body's shapes lie too far from its origin for their size to give it inertia; it does not turn");
                b.massWarned = true;
                md.I = 0;
            }
        }
        return md;
    }

    void ApplyMass(BodySlot& b, b2Body* copy) {
        if (b.type != BodyType::Dynamic) return;
        bool dense = false;
        for (uint32_t i : b.colliders)
            if (HasFixtures(colliders[i]) && colliders[i].material.density > 0) dense = true;
        if (!dense) return;  // the solver's own rule for massless bodies stays
        b2MassData md = MassOf(b, copy);
        copy->SetMassData(&md);
    }

    void ForFixturesOf(uint32_t index, b2Body* body, const std::function<void(b2Fixture*)>& f) {
        for (b2Fixture* fx = body->GetFixtureList(); fx;) {
            b2Fixture* next = fx->GetNext();
            if (Ours(fx) && IndexOf(fx) == index) f(fx);
            fx = next;
        }
    }

    void BuildFixtures(uint32_t index) {
        ColliderSlot& c = colliders[index];
        BodySlot& b = bodies[c.body];
        if (b.copies.empty() || !HasFixtures(c)) return;
        for (const Copy& copy : b.copies) {
            AddFixtures(copy.body, index, copy.world);
            ApplyMass(b, copy.body);
        }
    }

    void DestroyFixtures(uint32_t index) {
        ColliderSlot& c = colliders[index];
        BodySlot& b = bodies[c.body];
        if (b.copies.empty() || !HasFixtures(c)) return;
        WakeAround(index);
        for (const Copy& copy : b.copies) {
            ForFixturesOf(index, copy.body, [&](b2Fixture* f) { copy.body->DestroyFixture(f); });
            ApplyMass(b, copy.body);
        }
    }

    void Refilter(uint32_t index) {
        for (const Copy& copy : bodies[colliders[index].body].copies) {
            worlds[copy.world]->layers |= LayerBit(colliders[index].layer);
            ForFixturesOf(index, copy.body, [](b2Fixture* f) { f->Refilter(); });
        }
    }

    // ---- copies of bodies in the worlds ----

    void Capture(BodySlot& b) {
        b2Body* first = First(b);
        if (!first) return;
        b.position = FromB2(first->GetPosition());
        b.angle = first->GetAngle();
        b.linearVelocity = FromB2(first->GetLinearVelocity());
        b.angularVelocity = first->GetAngularVelocity();
        b.awake = AwakeOf(b);
    }

    void CreateCopy(uint32_t index, uint32_t worldIndex) {
        BodySlot& b = bodies[index];
        SolverWorld& w = World(worldIndex);
        b2BodyDef def;
        def.type = ToB2(b.type);
        def.position = ToB2(b.position);
        def.angle = b.angle;
        def.linearDamping = b.linearDamping;
        def.angularDamping = b.angularDamping;
        def.gravityScale = b.gravityScale;
        def.fixedRotation = b.fixedRotation;
        def.bullet = b.bullet;
        def.allowSleep = b.sleepingAllowed;
        def.awake = b.awake;
        def.enabled = true;
        def.userData.pointer = static_cast<uintptr_t>(index) + 1;
        b2Body* body = w.b2.CreateBody(&def);
        for (uint32_t c : b.colliders)
            if (HasFixtures(colliders[c])) AddFixtures(body, c, worldIndex);
        ApplyMass(b, body);
        // After the mass: a mass change shifts the velocity of a turning body.
        if (b.type != BodyType::Static) {
            body->SetLinearVelocity(ToB2(b.linearVelocity));
            body->SetAngularVelocity(b.angularVelocity);
            if (!b.awake) body->SetAwake(false);
        }
        auto at = std::find_if(b.copies.begin(), b.copies.end(), [&](const Copy& c) { return c.world > worldIndex; });
        b.copies.insert(at, Copy{worldIndex, body});
        b.worlds |= 1u << worldIndex;
        ++w.bodies;
        if (b.type != BodyType::Static) ++w.moving;
    }

    void DestroyCopy(BodySlot& b, size_t at) {
        Copy copy = b.copies[at];
        SolverWorld& w = *worlds[copy.world];
        b.copies.erase(b.copies.begin() + static_cast<std::ptrdiff_t>(at));
        b.worlds &= ~(1u << copy.world);
        --w.bodies;
        if (copy.body->GetType() != b2_staticBody) --w.moving;
        w.b2.DestroyBody(copy.body);
    }

    // Takes the body out of every world; its motion stays with the slot.
    // moved: it goes elsewhere, so the pairs it touched are held.
    void TakeOut(uint32_t index, bool moved) {
        BodySlot& b = bodies[index];
        if (b.copies.empty()) return;
        Capture(b);
        relocating = moved;
        while (!b.copies.empty()) DestroyCopy(b, b.copies.size() - 1);
        relocating = false;
    }

    void PlaceIn(uint32_t index, uint32_t want) {
        BodySlot& b = bodies[index];
        if (want == b.worlds) return;
        Capture(b);
        relocating = true;
        for (size_t i = b.copies.size(); i-- > 0;)
            if (!(want & (1u << b.copies[i].world))) DestroyCopy(b, i);
        relocating = false;
        for (uint32_t add = want & ~b.worlds; add; add &= add - 1) CreateCopy(index, static_cast<uint32_t>(std::countr_zero(add)));
    }

    // ---- grouping ----

    bool Meets(const ClassKey& a, const ClassKey& b) const {
        return LayersMayContact(matrix, a.layer, a.overrides, b.layer, b.overrides) &&
               ContactIsObservable(a.layer, a.overrides, b.layer, b.overrides);
    }

    uint32_t UsedWorlds() const {
        uint32_t m = 0;
        for (uint32_t k : dynamicClasses) m |= 1u << classes[k].world;
        return m;
    }

    // The class of a collider, added (as a class no dynamic body carries) when
    // it is new since the grouping was worked out.
    uint32_t ClassOf(const ColliderSlot& c) {
        ClassKey key{c.layer, c.overrides};
        auto it = classIndex.find(key);
        if (it != classIndex.end()) return it->second;
        uint32_t k = static_cast<uint32_t>(classes.size());
        ContactClass cls;
        cls.key = key;
        if (classes.size() * dynamicClasses.size() > kMaxMeetTests) {
            cls.meets = UsedWorlds();
        } else {
            for (uint32_t d : dynamicClasses)
                if (Meets(key, classes[d].key)) cls.meets |= 1u << classes[d].world;
        }
        classes.push_back(cls);
        classIndex.emplace(key, k);
        return k;
    }

    uint32_t WantedWorlds(uint32_t index) {
        BodySlot& b = bodies[index];
        if (!InPlay(b)) return 0;
        uint32_t want = 0;
        for (uint32_t ci : b.colliders) {
            const ColliderSlot& c = colliders[ci];
            if (!HasFixtures(c)) continue;
            const ContactClass& cls = classes[ClassOf(c)];
            if (b.type == BodyType::Dynamic) return 1u << cls.world;
            want |= cls.meets;
        }
        return want ? want : 1u << kCommonWorld;
    }

    void Regroup() {
        classes.clear();
        classIndex.clear();
        dynamicClasses.clear();
        // Classes in play, the dynamic ones marked, in body order.
        std::vector<uint32_t> firstClass(bodies.size(), UINT32_MAX);
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            BodySlot& b = bodies[i];
            if (!InPlay(b)) continue;
            for (uint32_t ci : b.colliders) {
                const ColliderSlot& c = colliders[ci];
                if (!HasFixtures(c)) continue;
                ClassKey key{c.layer, c.overrides};
                auto [it, fresh] = classIndex.emplace(key, static_cast<uint32_t>(classes.size()));
                if (fresh) classes.push_back({key});
                if (b.type == BodyType::Dynamic) {
                    if (!classes[it->second].dynamic) dynamicClasses.push_back(it->second);
                    classes[it->second].dynamic = true;
                    if (firstClass[i] == UINT32_MAX) firstClass[i] = it->second;
                }
            }
        }
        // Groups: dynamic classes that meet, and those one body carries.
        std::vector<uint32_t> parent(classes.size());
        std::iota(parent.begin(), parent.end(), 0u);
        auto find = [&](uint32_t x) {
            while (parent[x] != x) x = parent[x] = parent[parent[x]];
            return x;
        };
        auto unite = [&](uint32_t a, uint32_t b) {
            a = find(a);
            b = find(b);
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        };
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            if (firstClass[i] == UINT32_MAX) continue;
            for (uint32_t ci : bodies[i].colliders)
                if (HasFixtures(colliders[ci])) unite(firstClass[i], classIndex[{colliders[ci].layer, colliders[ci].overrides}]);
        }
        if (dynamicClasses.size() > kMaxGroupedClasses) {
            for (uint32_t k : dynamicClasses) unite(dynamicClasses.front(), k);
        } else {
            for (size_t a = 0; a < dynamicClasses.size(); ++a)
                for (size_t b = a + 1; b < dynamicClasses.size(); ++b)
                    if (Meets(classes[dynamicClasses[a]].key, classes[dynamicClasses[b]].key)) unite(dynamicClasses[a], dynamicClasses[b]);
        }
        // Worlds for the groups: a group keeps the world of its first body
        // that has one (and nobody claimed before), so a change moves as few
        // bodies as it can; the others take free worlds in order.
        constexpr uint32_t kNone = UINT32_MAX;
        std::vector<uint32_t> groupWorld(classes.size(), kNone);
        for (auto& w : worlds) w->claimed = false;
        worlds[kCommonWorld]->claimed = true;
        for (uint32_t i = 0; i < bodies.size(); ++i) {
            if (firstClass[i] == UINT32_MAX) continue;
            uint32_t g = find(firstClass[i]);
            const BodySlot& b = bodies[i];
            if (groupWorld[g] != kNone || b.copies.empty()) continue;
            uint32_t w = b.copies.front().world;
            if (worlds[w]->claimed) continue;
            worlds[w]->claimed = true;
            groupWorld[g] = w;
        }
        uint32_t next = 1;
        for (uint32_t k : dynamicClasses) {
            uint32_t g = find(k);
            if (groupWorld[g] != kNone) continue;
            while (next < kMaxWorlds && next < worlds.size() && worlds[next]->claimed) ++next;
            uint32_t w;
            if (next < kMaxWorlds) {
                w = next;
                World(w).claimed = true;
            } else {
                w = 1 + (g % (kMaxWorlds - 1));  // more groups than worlds: they share
            }
            groupWorld[g] = w;
        }
        for (uint32_t k : dynamicClasses) classes[k].world = groupWorld[find(k)];
        // The worlds each class (static bodies' ones included) must be in.
        bool cheap = classes.size() * dynamicClasses.size() <= kMaxMeetTests;
        uint32_t used = UsedWorlds();
        for (ContactClass& cls : classes) {
            cls.meets = 0;
            if (!cheap) {
                cls.meets = used;
                continue;
            }
            for (uint32_t d : dynamicClasses)
                if (Meets(cls.key, classes[d].key)) cls.meets |= 1u << classes[d].world;
        }
        partitionDirty = false;
        for (uint32_t i : dirtyBodies) bodies[i].dirty = false;
        dirtyBodies.clear();
        for (uint32_t i = 0; i < bodies.size(); ++i)
            if (bodies[i].alive) PlaceIn(i, WantedWorlds(i));
        // The worlds' layers exactly, now that every body is where it goes.
        for (auto& w : worlds) w->layers = 0;
        for (const BodySlot& b : bodies)
            for (const Copy& copy : b.copies)
                for (uint32_t ci : b.colliders)
                    if (HasFixtures(colliders[ci])) worlds[copy.world]->layers |= LayerBit(colliders[ci].layer);
    }

    // Every body in the worlds it belongs in (before a step or a query).
    void Settle() {
        if (partitionDirty) {
            Regroup();
            return;
        }
        if (dirtyBodies.empty()) return;
        std::vector<uint32_t> work;
        work.swap(dirtyBodies);
        std::sort(work.begin(), work.end());
        for (uint32_t i : work) {
            BodySlot& b = bodies[i];
            b.dirty = false;
            if (b.alive) PlaceIn(i, WantedWorlds(i));
        }
    }

    // ---- contacts and events ----

    static uint64_t PairKey(uint32_t a, uint32_t b) {
        if (a > b) std::swap(a, b);
        return (static_cast<uint64_t>(a) << 32) | b;
    }

    void Touch(uint64_t key, int delta) {
        auto it = pairs.find(key);
        if (it == pairs.end()) {
            if (delta < 0) return;
            it = pairs.emplace(key, PairState{}).first;
        }
        PairState& st = it->second;
        st.count += delta;
        if (delta < 0 && relocating && st.count <= 0 && st.reported && !st.held) {
            st.held = true;
            heldPairs.push_back(key);
        }
        if (!st.dirty) {
            st.dirty = true;
            dirtyPairs.push_back(key);
        }
    }

    void Emit(ContactEventType type, uint32_t self, uint32_t other) {
        const ColliderSlot& s = colliders[self];
        const ColliderSlot& o = colliders[other];
        ContactEvent e;
        e.type = type;
        e.self = ColliderIdOf(self);
        e.other = ColliderIdOf(other);
        e.selfBody = BodyIdOf(s.body);
        e.otherBody = BodyIdOf(o.body);
        e.selfTag = s.tag;
        e.otherTag = o.tag;
        queued.push_back(e);
    }

    void EmitPair(bool enter, uint32_t lo, uint32_t hi, const PairState& st, bool skipLo, bool skipHi) {
        ContactEventType type = st.trigger ? (enter ? ContactEventType::TriggerEnter : ContactEventType::TriggerExit)
                                           : (enter ? ContactEventType::CollisionEnter : ContactEventType::CollisionExit);
        if ((st.told & 1) && !skipLo) Emit(type, lo, hi);
        if ((st.told & 2) && !skipHi) Emit(type, hi, lo);
    }

    static uint32_t Lo(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static uint32_t Hi(uint64_t key) { return static_cast<uint32_t>(key & 0xFFFFFFFFu); }

    // Whether the solver can make a contact between the two again: both in
    // play in a shared world, one of them dynamic, the rule allowing it.
    bool PairCanTouch(uint32_t lo, uint32_t hi) const {
        const ColliderSlot& a = colliders[lo];
        const ColliderSlot& b = colliders[hi];
        if (!a.alive || !b.alive || !HasFixtures(a) || !HasFixtures(b)) return false;
        const BodySlot& ba = bodies[a.body];
        const BodySlot& bb = bodies[b.body];
        if (a.body == b.body || !(ba.worlds & bb.worlds)) return false;
        if (ba.type != BodyType::Dynamic && bb.type != BodyType::Dynamic) return false;
        return Meets({a.layer, a.overrides}, {b.layer, b.overrides});
    }

    // A held pair is looked at again in the next step when one of its two
    // bodies is awake then (the solver skips contacts of sleeping bodies).
    void MarkHeldEvaluated() {
        for (uint64_t key : heldPairs) {
            auto it = pairs.find(key);
            if (it == pairs.end() || !it->second.held) continue;
            auto active = [&](uint32_t c) {
                const BodySlot& b = bodies[colliders[c].body];
                return b.type != BodyType::Static && AwakeOf(b);
            };
            it->second.evaluated = active(Lo(key)) || active(Hi(key));
        }
    }

    // Turns the pairs whose touching changed since the last flush into events.
    void FlushPairs() {
        for (uint64_t key : dirtyPairs) {
            auto it = pairs.find(key);
            if (it == pairs.end()) continue;
            PairState& st = it->second;
            st.dirty = false;
            uint32_t lo = Lo(key), hi = Hi(key);
            if (st.count > 0) {
                st.held = false;
                if (st.reported) continue;
                const ColliderSlot& a = colliders[lo];
                const ColliderSlot& b = colliders[hi];
                st.reported = true;
                st.trigger = a.trigger || b.trigger;
                st.told = static_cast<uint8_t>(((a.overrides.callbackLayers & LayerBit(b.layer)) ? 1 : 0) |
                                               ((b.overrides.callbackLayers & LayerBit(a.layer)) ? 2 : 0));
                EmitPair(true, lo, hi, st, false, false);
            } else if (!st.held) {
                if (st.reported) EmitPair(false, lo, hi, st, false, false);
                pairs.erase(it);
            }
        }
        dirtyPairs.clear();
        // Pairs a move took down: kept while their contacts may still come
        // back, ended once the solver looked and found them apart or they can
        // no longer meet.
        size_t kept = 0;
        for (uint64_t key : heldPairs) {
            auto it = pairs.find(key);
            if (it == pairs.end() || !it->second.held) continue;
            PairState& st = it->second;
            if (st.count > 0) {
                st.held = false;
                continue;
            }
            uint32_t lo = Lo(key), hi = Hi(key);
            if (st.evaluated || !PairCanTouch(lo, hi)) {
                if (st.reported) EmitPair(false, lo, hi, st, false, false);
                pairs.erase(it);
                continue;
            }
            heldPairs[kept++] = key;
        }
        heldPairs.resize(kept);
    }

    // Ends every pair of a collider now: before its slot is reused, or when
    // its kind of contact changes. A dying collider is told nothing.
    void FinishPairsOf(uint32_t index, bool tellSelf) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            uint32_t lo = Lo(it->first), hi = Hi(it->first);
            if (lo != index && hi != index) {
                ++it;
                continue;
            }
            if (it->second.reported) EmitPair(false, lo, hi, it->second, !tellSelf && lo == index, !tellSelf && hi == index);
            it = pairs.erase(it);
        }
    }

    // ---- rationing of contacts in a world with far too many ----

    // Contacts per pair of colliders on two dynamic bodies (the only pairs
    // rationed); returns the most any pair has.
    int CountContacts(SolverWorld& w) {
        w.pairContacts.clear();
        int most = 0;
        for (b2Contact* c = w.b2.GetContactList(); c; c = c->GetNext()) {
            const b2Fixture* fa = c->GetFixtureA();
            const b2Fixture* fb = c->GetFixtureB();
            if (!Ours(fa) || !Ours(fb) || fa->GetBody()->GetType() != b2_dynamicBody || fb->GetBody()->GetType() != b2_dynamicBody) continue;
            most = std::max(most, ++w.pairContacts[PairKey(IndexOf(fa), IndexOf(fb))]);
        }
        return most;
    }

    void StartRationing(SolverWorld& w) {
        w.rationing = true;
        ++rationingWorlds;
        CountContacts(w);
        Log::Warn("Physics: {} contacts among colliders that may meet (shapes stacked on one another?); two moving colliders with {} of them "
                  "now pass through each other",
                  w.b2.GetContactCount(), kMaxContactsPerColliderPair);
    }

    // Before a step: counts made exact again, rationing ended once the
    // contacts are few again and no pair is piled any more.
    void ReviewRationing() {
        if (rationingWorlds == 0) return;
        for (auto& w : worlds) {
            if (!w->rationing) continue;
            int most = CountContacts(*w);
            if (w->b2.GetContactCount() < kContactsBeforeRationing / 2 && most < kMaxContactsPerColliderPair) {
                w->rationing = false;
                w->pairContacts.clear();
                --rationingWorlds;
            }
        }
    }

    // A pair of moving colliders with that many contacts is piled into each
    // other too deeply for the solver to part them: it passes through.
    bool Piled(const b2Contact* contact) {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        if (fa->GetBody()->GetType() != b2_dynamicBody || fb->GetBody()->GetType() != b2_dynamicBody) return false;
        SolverWorld* w = WorldOf(fa->GetBody()->GetWorld());
        if (!w || !w->rationing) return false;
        auto it = w->pairContacts.find(PairKey(IndexOf(fa), IndexOf(fb)));
        return it != w->pairContacts.end() && it->second >= kMaxContactsPerColliderPair;
    }

    bool Ration(b2Fixture* fa, b2Fixture* fb) {
        SolverWorld* w = WorldOf(fa->GetBody()->GetWorld());
        if (!w) return true;
        if (!w->rationing) {
            if (w->b2.GetContactCount() < kContactsBeforeRationing) return true;
            StartRationing(*w);
        }
        int& n = w->pairContacts[PairKey(IndexOf(fa), IndexOf(fb))];
        if (n >= kMaxContactsPerColliderPair) return false;
        ++n;
        return true;
    }

    // ---- b2ContactFilter ----
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (!Ours(fa) || !Ours(fb)) return true;
        const ColliderSlot& a = colliders[IndexOf(fa)];
        const ColliderSlot& b = colliders[IndexOf(fb)];
        if (!LayersMayContact(matrix, a.layer, a.overrides, b.layer, b.overrides) ||
            !ContactIsObservable(a.layer, a.overrides, b.layer, b.overrides))
            return false;
        const b2Body* ba = fa->GetBody();
        const b2Body* bb = fb->GetBody();
        // Only two moving bodies can pile into each other without bound;
        // what holds a body (a pin in a hole) keeps every contact.
        if (ba->GetType() != b2_dynamicBody || bb->GetType() != b2_dynamicBody) return true;
        if (Twins(a, ba, b, bb)) return false;
        if (rationingWorlds == 0 && ba->GetWorld()->GetContactCount() < kContactsBeforeRationing) return true;
        return Ration(fa, fb);
    }

    // Copies of one shape at one pose (a template pasted twice): the solver
    // cannot push them apart and would fight for ever, so they pass through
    // each other while they lie on one another.
    static bool Twins(const ColliderSlot& a, const b2Body* ba, const ColliderSlot& b, const b2Body* bb) {
        constexpr float kSamePlace = 1e-3f;  // m
        constexpr float kSameTurn = 1e-3f;   // rad
        if (a.kind != b.kind || a.trigger != b.trigger) return false;
        a.Finish();
        b.Finish();
        if (a.kind == ColliderKind::Circle) {
            if (a.center != b.center || a.radius != b.radius) return false;
        } else if (a.geometry != b.geometry) {
            // One shape given twice shares its finished form; compare the rest.
            const Rect& ra = a.Poly().bounds;
            const Rect& rb = b.Poly().bounds;
            if (a.Pieces().size() != b.Pieces().size() || ra.x != rb.x || ra.y != rb.y || ra.width != rb.width || ra.height != rb.height ||
                a.Poly().shape.outline.size() != b.Poly().shape.outline.size() || a.Poly().shape.holes.size() != b.Poly().shape.holes.size())
                return false;
        }
        b2Vec2 d = ba->GetPosition() - bb->GetPosition();
        return std::fabs(d.x) < kSamePlace && std::fabs(d.y) < kSamePlace &&
               std::fabs(std::remainder(ba->GetAngle() - bb->GetAngle(), 2.0f * b2_pi)) < kSameTurn;
    }

    // ---- b2ContactListener ----
    void BeginContact(b2Contact* contact) override {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        if (Ours(fa) && Ours(fb)) Touch(PairKey(IndexOf(fa), IndexOf(fb)), +1);
    }
    void EndContact(b2Contact* contact) override {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        if (Ours(fa) && Ours(fb)) Touch(PairKey(IndexOf(fa), IndexOf(fb)), -1);
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        if (!Ours(fa) || !Ours(fb)) return;
        const ColliderSlot& a = colliders[IndexOf(fa)];
        const ColliderSlot& b = colliders[IndexOf(fb)];
        if (!ForcesMayFlow(a.layer, a.overrides, b.layer, b.overrides) || (rationingWorlds > 0 && Piled(contact))) contact->SetEnabled(false);
    }

    // ---- bodies and colliders ----

    void FreeCollider(uint32_t index, bool detachFromBody) {
        DestroyFixtures(index);
        FinishPairsOf(index, false);
        ColliderSlot& c = colliders[index];
        uint32_t body = c.body;
        if (detachFromBody) {
            auto& list = bodies[body].colliders;
            list.erase(std::remove(list.begin(), list.end(), index), list.end());
            MarkChanged(body);
        }
        uint32_t generation = c.generation + 1;
        c = ColliderSlot{};
        c.generation = generation == 0 ? 1 : generation;
        freeColliders.push_back(index);
        --colliderCount;
    }

    ColliderId NewCollider(BodyId bodyId, const ColliderDesc& desc, ColliderKind kind) {
        if (solving) {
            Log::Error("Physics: a collider cannot be added from inside the solver's step");
            return {};
        }
        if (!Body(bodyId)) {
            Log::Warn("Physics: a collider was added to a body that no longer exists");
            return {};
        }
        uint32_t index;
        if (!freeColliders.empty()) {
            index = freeColliders.back();
            freeColliders.pop_back();
        } else {
            index = static_cast<uint32_t>(colliders.size());
            colliders.emplace_back();
        }
        ColliderSlot& c = colliders[index];
        c.alive = true;
        c.body = bodyId.index;
        c.kind = kind;
        c.trigger = desc.trigger;
        c.layer = desc.layer;
        if (!IsValidLayer(c.layer)) {
            Log::Warn("Physics: layer {} is outside 0..31; layer 0 is used", desc.layer);
            c.layer = 0;
        }
        c.overrides = desc.overrides;
        c.material = MaterialOrDefault(desc.material);
        c.enabled = desc.enabled;
        c.tag = desc.tag;
        bodies[bodyId.index].colliders.push_back(index);
        ++colliderCount;
        return ColliderIdOf(index);
    }

    static bool MaterialUsable(const ColliderMaterial& m) {
        return Finite(m.density) && (m.density == 0 || (m.density >= kMinDensity && m.density <= kMaxDensity)) && Finite(m.friction) &&
               m.friction >= 0 && m.friction <= kMaxFriction && Finite(m.restitution) && m.restitution >= 0 &&
               m.restitution <= kMaxRestitution;
    }
    static ColliderMaterial MaterialOrDefault(const ColliderMaterial& m) {
        if (MaterialUsable(m)) return m;
        Log::Error("Physics: collider material (density {}, friction {}, restitution {}) is out of range; the default material is used",
                   m.density, m.friction, m.restitution);
        return {};
    }

    // Circle geometry, refused (no fixture) when unusable. On a body whose
    // pose was refused the shape in its frame is unusable too; that body's
    // line said it already.
    void SetCircleShape(ColliderSlot& c, Vec2 center, float radius) {
        bool quiet = bodies[c.body].refused;
        c.kind = ColliderKind::Circle;
        c.center = center;
        c.radius = radius;
        c.geometry.reset();
        c.unfinished.reset();
        c.refused = false;
        if (!InRange(center, kMaxCoordinate) || !InRange(radius, kMaxCoordinate)) {
            if (!quiet)
                Log::Error("Physics: circle collider at ({}, {}) with radius {} is not finite or beyond {} m; it stays out of the solver",
                       center.x, center.y, radius, kMaxCoordinate);
            c.refused = true;
            return;
        }
        if (!(radius >= kMinCircleRadius)) Log::Warn("Physics: circle collider radius {} is too small to collide", radius);
    }

    void SetPolygonShape(ColliderSlot& c, const PolygonWithHoles& shape) {
        bool quiet = bodies[c.body].refused;
        c.kind = ColliderKind::Polygon;
        c.radius = 0;
        c.geometry.reset();
        c.unfinished.reset();
        c.refused = false;
        std::string refusal = RefuseShape(shape);
        if (!refusal.empty()) {
            if (!quiet) Log::Error("Physics: polygon collider refused: {}; it stays out of the solver", refusal);
            c.refused = true;
            return;
        }
        // A body in no world yet (a scene's pieces during its set-up) gets
        // its shape finished in the steps before it enters, a few a step.
        uint64_t hash = ShapeCache::Hash(shape);
        c.unfinished = std::make_unique<PolygonWithHoles>(shape);
        c.unfinishedHash = hash;
        if (bodies[c.body].copies.empty()) {
            uint32_t index = static_cast<uint32_t>(&c - colliders.data());
            unfinishedColliders.push_back({index, c.generation});
        } else {
            c.Finish();
        }
    }

    // Background work of a step: a few waiting shapes finished.
    void FinishSomeShapes() {
        size_t done = 0, i = 0;
        for (; i < unfinishedColliders.size() && done < kShapesPerStep; ++i) {
            auto [index, generation] = unfinishedColliders[i];
            const ColliderSlot& c = colliders[index];
            if (!c.alive || c.generation != generation || !c.unfinished) continue;
            c.Finish();
            ++done;
        }
        unfinishedColliders.erase(unfinishedColliders.begin(), unfinishedColliders.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Why a shape cannot even be looked at (too many points, points that are
    // not finite or far away), or empty.
    static std::string RefuseShape(const PolygonWithHoles& s) {
        if (s.holes.size() > static_cast<size_t>(kMaxHoles)) return fmt::format("{} holes, at most {}", s.holes.size(), kMaxHoles);
        size_t total = s.outline.size();
        auto check = [&](const Path2D& p, const char* what) -> std::string {
            if (p.size() > static_cast<size_t>(kMaxPathPoints)) return fmt::format("{} of {} points, at most {}", what, p.size(), kMaxPathPoints);
            for (Vec2 v : p)
                if (!InRange(v, kMaxCoordinate))
                    return fmt::format("{} has the point ({}, {}), not finite or beyond {} m", what, v.x, v.y, kMaxCoordinate);
            return {};
        };
        if (std::string r = check(s.outline, "the outline"); !r.empty()) return r;
        for (const Path2D& h : s.holes) {
            total += h.size();
            if (std::string r = check(h, "a hole"); !r.empty()) return r;
        }
        if (total > static_cast<size_t>(kMaxShapePoints)) return fmt::format("{} points in all, at most {}", total, kMaxShapePoints);
        return {};
    }

    bool ExactCircle(const ColliderSlot& c, Vec2 center, float radius) const {
        b2Transform xf = TransformOf(bodies[c.body]);
        Vec2 local = FromB2(b2MulT(xf, ToB2(center)));
        if (c.kind == ColliderKind::Circle) {
            float r = radius + c.radius;
            return (local - c.center).SqrLength() <= r * r;
        }
        return CircleOverlapsShape(c.Poly(), local, radius);
    }

    uint32_t NextStamp() const {
        if (++queryStamp == 0) {
            for (const auto& c : colliders) c.queryStamp = 0;
            queryStamp = 1;
        }
        return queryStamp;
    }

    // One query over every world: candidates from the broad phases, each
    // collider tested once however many worlds hold a copy of it.
    template <class Accept>
    struct Query final : b2QueryCallback {
        const Impl& impl;
        uint32_t stamp;
        LayerMask mask;
        bool triggers;
        Accept accept;  // returns false to stop
        bool stopped = false;
        Query(const Impl& i, LayerMask m, bool t, Accept a) : impl(i), stamp(i.NextStamp()), mask(m), triggers(t), accept(a) {}
        bool ReportFixture(b2Fixture* f) override {
            if (!Ours(f)) return true;
            uint32_t index = IndexOf(f);
            const ColliderSlot& c = impl.colliders[index];
            if (c.queryStamp == stamp) return true;
            c.queryStamp = stamp;
            if (!(mask & LayerBit(c.layer)) || (c.trigger && !triggers)) return true;
            stopped = !accept(index, c);
            return !stopped;
        }
    };
    template <class Accept>
    void Run(b2AABB box, LayerMask mask, bool triggers, Accept accept) const {
        const_cast<Impl*>(this)->Settle();
        Query<Accept> q(*this, mask, triggers, accept);
        for (const auto& w : worlds) {
            if (w->bodies == 0 || !(w->layers & mask)) continue;
            w->b2.QueryAABB(&q, box);
            if (q.stopped) break;
        }
    }
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (impl_->Defer([=, this] { SetGravity(gravity); })) return;
    if (!InRange(gravity, kMaxGravity)) {
        Log::Error("Physics: gravity ({}, {}) is not finite or beyond {} m/s^2; it stays as it was", gravity.x, gravity.y, kMaxGravity);
        return;
    }
    impl_->gravity = ToB2(gravity);
    for (auto& w : impl_->worlds) w->b2.SetGravity(impl_->gravity);
    impl_->WakeEverything();
}
Vec2 PhysicsWorld::Gravity() const { return FromB2(impl_->gravity); }

void PhysicsWorld::SetSleepingEnabled(bool enabled) {
    if (impl_->Defer([=, this] { SetSleepingEnabled(enabled); })) return;
    impl_->sleeping = enabled;
    for (auto& w : impl_->worlds) w->b2.SetAllowSleeping(enabled);
    // The solver wakes its bodies when sleeping goes off; so do the others.
    if (!enabled)
        for (auto& b : impl_->bodies)
            if (b.alive && b.type != BodyType::Static) b.awake = true;
}
bool PhysicsWorld::SleepingEnabled() const { return impl_->sleeping; }

void PhysicsWorld::SetContinuousEnabled(bool enabled) {
    if (impl_->Defer([=, this] { SetContinuousEnabled(enabled); })) return;
    impl_->continuous = enabled;
    for (auto& w : impl_->worlds) w->b2.SetContinuousPhysics(enabled);
}
bool PhysicsWorld::ContinuousEnabled() const { return impl_->continuous; }

bool PhysicsWorld::InStep() const { return impl_->inStep; }

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    if (m.inStep) {
        Log::Error("Physics: Step was called while a step runs; ignored");
        return;
    }
    if (!(dt >= 0 && dt <= kMaxStep)) {
        Log::Error("Physics: a step of {} s is not usable (0 to {} s); ignored", dt, kMaxStep);
        return;
    }
    m.inStep = true;
    m.Settle();
    m.FinishSomeShapes();
    for (uint32_t i : m.forcedBodies) {
        Impl::BodySlot& b = m.bodies[i];
        if (!b.alive || !b.forced) continue;
        if (b2Body* body = Impl::First(b)) body->ApplyForceToCenter(ToB2(b.force), true);
        b.force = {};
        b.forced = false;
    }
    m.forcedBodies.clear();
    m.MarkHeldEvaluated();
    m.ReviewRationing();
    m.solving = true;
    // In a fixed order, so that contacts and events come in a fixed order.
    for (auto& w : m.worlds)
        if (w->moving > 0) w->b2.Step(dt, kVelocityIterations, kPositionIterations);
    m.solving = false;
    m.FlushPairs();
    m.delivered.clear();
    m.delivered.swap(m.queued);
    std::erase_if(m.delivered, [&](const ContactEvent& e) { return !m.Collider(e.self); });
    if (ContactHandler h = m.handler) {
        for (const ContactEvent& e : m.delivered) h(e);
    }
    m.inStep = false;
    std::vector<std::function<void()>> work;
    work.swap(m.pending);
    for (auto& f : work) f();
}

// ---- Bodies ----

BodyId PhysicsWorld::CreateBody(const BodyDesc& d) {
    Impl& m = *impl_;
    if (m.solving) {
        Log::Error("Physics: a body cannot be created from inside the solver's step");
        return {};
    }
    uint32_t index;
    if (!m.freeBodies.empty()) {
        index = m.freeBodies.back();
        m.freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(m.bodies.size());
        m.bodies.emplace_back();
    }
    Impl::BodySlot& s = m.bodies[index];
    s.alive = true;
    s.tag = d.tag;
    s.type = d.type;
    s.position = d.position;
    s.angle = d.angle;
    s.refused = !PoseUsable(d.position, d.angle);
    if (s.refused)
        Log::Error("Physics: a body at ({}, {}) turned {} rad is not finite or beyond {} m; it stays out of the world until moved",
                   d.position.x, d.position.y, d.angle, kMaxCoordinate);
    s.linearVelocity = d.linearVelocity;
    s.angularVelocity = d.angularVelocity;
    if (!InRange(d.linearVelocity, kMaxSpeed) || !InRange(d.angularVelocity, kMaxAngularSpeed)) {
        Log::Error("Physics: a body's velocity ({}, {}), {} rad/s is not finite or too fast; it starts at rest", d.linearVelocity.x,
                   d.linearVelocity.y, d.angularVelocity);
        s.linearVelocity = {};
        s.angularVelocity = 0;
    }
    s.linearDamping = d.linearDamping;
    s.angularDamping = d.angularDamping;
    if (!(d.linearDamping >= 0 && d.linearDamping <= kMaxDamping && d.angularDamping >= 0 && d.angularDamping <= kMaxDamping)) {
        Log::Error("Physics: a body's damping {}, {} is not in 0..{}; none is used", d.linearDamping, d.angularDamping, kMaxDamping);
        s.linearDamping = s.angularDamping = 0;
    }
    s.gravityScale = d.gravityScale;
    if (!InRange(d.gravityScale, kMaxGravityScale)) {
        Log::Error("Physics: a body's gravity scale {} is not finite or beyond {}; 1 is used", d.gravityScale, kMaxGravityScale);
        s.gravityScale = 1;
    }
    s.fixedRotation = d.fixedRotation;
    s.bullet = d.bullet;
    s.sleepingAllowed = d.sleepingAllowed;
    s.awake = d.awake || !d.sleepingAllowed;
    if (d.type == BodyType::Static) {
        s.linearVelocity = {};
        s.angularVelocity = 0;
    }
    s.enabled = d.enabled;
    ++m.bodyCount;
    m.MarkDirty(index, false);
    return m.BodyIdOf(index);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    if (impl_->Defer([=, this] { DestroyBody(id); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* s = m.Body(id);
    if (!s) return;
    m.WakeAll(*s);
    bool dynamic = s->type == BodyType::Dynamic;
    std::vector<uint32_t> owned;
    owned.swap(s->colliders);
    // The copies go whole; their pairs end with their colliders.
    for (uint32_t c : owned) m.FinishPairsOf(c, false);
    m.TakeOut(id.index, false);
    for (uint32_t c : owned) m.FreeCollider(c, false);
    Impl::BodySlot& slot = m.bodies[id.index];
    uint32_t generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot = Impl::BodySlot{};
    slot.generation = generation;
    m.freeBodies.push_back(id.index);
    --m.bodyCount;
    if (dynamic) m.partitionDirty = true;
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl_->Body(id) != nullptr; }
int PhysicsWorld::BodyCount() const { return impl_->bodyCount; }

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    if (impl_->Defer([=, this] { SetBodyType(id, type); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b || b->type == type) return;
    m.WakeAll(*b);
    // The copies are made again with the new type, in the worlds it needs;
    // their contacts come back before the next solve, so touching goes on.
    bool wasDynamic = b->type == BodyType::Dynamic;
    m.TakeOut(id.index, true);
    b->type = type;
    b->force = {};
    if (type == BodyType::Static) {
        b->linearVelocity = {};
        b->angularVelocity = 0;
        b->awake = false;
    } else {
        b->awake = true;
    }
    m.MarkDirty(id.index, wasDynamic || type == BodyType::Dynamic);
}
BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->type : BodyType::Static;
}

void PhysicsWorld::SetTransform(BodyId id, Vec2 position, float angle) {
    if (impl_->Defer([=, this] { SetTransform(id, position, angle); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b) return;
    bool usable = PoseUsable(position, angle);
    if (!usable) {
        // Out of the world until a usable pose comes; one line on the way out.
        if (!b->refused)
            Log::Error("Physics: a body moved to ({}, {}) turned {} rad, not finite or beyond {} m; it leaves the world until moved back",
                       position.x, position.y, angle, kMaxCoordinate);
        m.WakeAll(*b);
        m.TakeOut(id.index, false);
        b->position = position;
        b->angle = angle;
        if (!b->refused) {
            b->refused = true;
            m.MarkChanged(id.index);
        }
        return;
    }
    if (b->refused) {
        b->refused = false;
        b->position = position;
        b->angle = angle;
        m.MarkChanged(id.index);
        return;
    }
    // Unchanged poses are common (owners sync every frame) and must not keep
    // waking whatever rests on the body.
    if (m.PositionOf(*b) == position && m.AngleOf(*b) == angle) return;
    if (b->copies.empty()) {
        b->position = position;
        b->angle = angle;
        if (b->type != BodyType::Static) b->awake = true;
        return;
    }
    for (const Impl::Copy& c : b->copies) {
        Impl::WakeAll(c.body);
        c.body->SetTransform(ToB2(position), angle);
        c.body->SetAwake(true);
    }
}
Vec2 PhysicsWorld::GetPosition(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? impl_->PositionOf(*b) : Vec2{};
}
float PhysicsWorld::GetAngle(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? impl_->AngleOf(*b) : 0.0f;
}
Vec2 PhysicsWorld::WorldPoint(BodyId id, Vec2 p) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? FromB2(b2Mul(impl_->TransformOf(*b), ToB2(p))) : p;
}
Vec2 PhysicsWorld::LocalPoint(BodyId id, Vec2 p) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? FromB2(b2MulT(impl_->TransformOf(*b), ToB2(p))) : p;
}

void PhysicsWorld::MoveKinematic(BodyId id, Vec2 target, float targetAngle, float dt) {
    if (impl_->Defer([=, this] { MoveKinematic(id, target, targetAngle, dt); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b) return;
    if (!(dt > 0) || b->refused) {
        SetTransform(id, target, targetAngle);
        return;
    }
    if (!PoseUsable(target, targetAngle)) {
        SetTransform(id, target, targetAngle);  // refused there, with its line
        return;
    }
    float turn = std::remainder(targetAngle - m.AngleOf(*b), 2.0f * kPi);
    Vec2 v = (target - m.PositionOf(*b)) / dt;
    float w = turn / dt;
    if (!InRange(v, kMaxSpeed) || !InRange(w, kMaxAngularSpeed)) {
        SetTransform(id, target, targetAngle);  // too far for one step: a jump
        return;
    }
    if (b->copies.empty()) {
        if (b->type == BodyType::Static) return;
        b->linearVelocity = v;
        b->angularVelocity = w;
        b->awake = true;
        return;
    }
    for (const Impl::Copy& c : b->copies) {
        c.body->SetLinearVelocity(ToB2(v));
        c.body->SetAngularVelocity(w);
        c.body->SetAwake(true);
    }
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vec2 v) {
    if (impl_->Defer([=, this] { SetLinearVelocity(id, v); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    if (!InRange(v, kMaxSpeed)) {
        Log::Error("Physics: velocity ({}, {}) is not finite or beyond {} m/s; ignored", v.x, v.y, kMaxSpeed);
        return;
    }
    if (b->type == BodyType::Static) return;
    for (const Impl::Copy& c : b->copies) c.body->SetLinearVelocity(ToB2(v));
    if (b->copies.empty()) {
        b->linearVelocity = v;
        if (v.SqrLength() > 0) b->awake = true;
    }
}
Vec2 PhysicsWorld::GetLinearVelocity(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    if (!b) return {};
    return b->copies.empty() ? b->linearVelocity : FromB2(Impl::First(*b)->GetLinearVelocity());
}
void PhysicsWorld::SetAngularVelocity(BodyId id, float w) {
    if (impl_->Defer([=, this] { SetAngularVelocity(id, w); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    if (!InRange(w, kMaxAngularSpeed)) {
        Log::Error("Physics: angular velocity {} is not finite or beyond {} rad/s; ignored", w, kMaxAngularSpeed);
        return;
    }
    if (b->type == BodyType::Static) return;
    for (const Impl::Copy& c : b->copies) c.body->SetAngularVelocity(w);
    if (b->copies.empty()) {
        b->angularVelocity = w;
        if (w * w > 0) b->awake = true;
    }
}
float PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    if (!b) return 0.0f;
    return b->copies.empty() ? b->angularVelocity : Impl::First(*b)->GetAngularVelocity();
}
void PhysicsWorld::ApplyLinearImpulse(BodyId id, Vec2 impulse) {
    if (impl_->Defer([=, this] { ApplyLinearImpulse(id, impulse); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b) return;
    if (!InRange(impulse, kMaxForce)) {
        Log::Error("Physics: impulse ({}, {}) is not finite or beyond {} N s; ignored", impulse.x, impulse.y, kMaxForce);
        return;
    }
    if (b->type != BodyType::Dynamic) return;
    if (b2Body* first = Impl::First(*b)) {
        first->ApplyLinearImpulseToCenter(ToB2(impulse), true);
        return;
    }
    b2MassData md = m.MassOf(*b, nullptr);
    float mass = md.mass > 0 ? md.mass : 1.0f;
    b->awake = true;
    b->linearVelocity += impulse * (1.0f / mass);
}
void PhysicsWorld::ApplyForce(BodyId id, Vec2 force) {
    if (impl_->Defer([=, this] { ApplyForce(id, force); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b) return;
    if (!InRange(force, kMaxForce)) {
        Log::Error("Physics: force ({}, {}) is not finite or beyond {} N; ignored", force.x, force.y, kMaxForce);
        return;
    }
    if (b->type != BodyType::Dynamic) return;
    // Kept until the step, so that a move between worlds cannot lose it.
    b->awake = true;
    if (b2Body* first = Impl::First(*b)) first->SetAwake(true);
    b->force += force;
    if (!b->forced) {
        b->forced = true;
        m.forcedBodies.push_back(id.index);
    }
}
void PhysicsWorld::SetDamping(BodyId id, float linear, float angular) {
    if (impl_->Defer([=, this] { SetDamping(id, linear, angular); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    if (!(linear >= 0 && linear <= kMaxDamping && angular >= 0 && angular <= kMaxDamping)) {
        Log::Error("Physics: damping {}, {} is not in 0..{}; ignored", linear, angular, kMaxDamping);
        return;
    }
    b->linearDamping = linear;
    b->angularDamping = angular;
    for (const Impl::Copy& c : b->copies) {
        c.body->SetLinearDamping(linear);
        c.body->SetAngularDamping(angular);
    }
}
void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
    if (impl_->Defer([=, this] { SetGravityScale(id, scale); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    if (!InRange(scale, kMaxGravityScale)) {
        Log::Error("Physics: gravity scale {} is not finite or beyond {}; ignored", scale, kMaxGravityScale);
        return;
    }
    b->gravityScale = scale;
    if (b->type != BodyType::Static) b->awake = true;
    for (const Impl::Copy& c : b->copies) {
        c.body->SetGravityScale(scale);
        c.body->SetAwake(true);
    }
}
void PhysicsWorld::SetFixedRotation(BodyId id, bool fixed) {
    if (impl_->Defer([=, this] { SetFixedRotation(id, fixed); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b || b->fixedRotation == fixed) return;
    b->fixedRotation = fixed;
    if (fixed) b->angularVelocity = 0;
    for (const Impl::Copy& c : b->copies) {
        c.body->SetFixedRotation(fixed);
        m.ApplyMass(*b, c.body);
    }
}
void PhysicsWorld::SetBullet(BodyId id, bool bullet) {
    if (impl_->Defer([=, this] { SetBullet(id, bullet); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    b->bullet = bullet;
    for (const Impl::Copy& c : b->copies) c.body->SetBullet(bullet);
}
float PhysicsWorld::GetMass(BodyId id) const {
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b) return 0.0f;
    if (b2Body* first = Impl::First(*b)) return first->GetMass();
    return b->type == BodyType::Dynamic ? m.MassOf(*b, nullptr).mass : 0.0f;
}
Vec2 PhysicsWorld::GetCenterOfMass(BodyId id) const {
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b) return {};
    if (b2Body* first = Impl::First(*b)) return FromB2(first->GetWorldCenter());
    b2Vec2 local = b->type == BodyType::Dynamic ? m.MassOf(*b, nullptr).center : b2Vec2(0, 0);
    return FromB2(b2Mul(m.TransformOf(*b), local));
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
    if (impl_->Defer([=, this] { SetBodyEnabled(id, enabled); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* b = m.Body(id);
    if (!b || b->enabled == enabled) return;
    b->enabled = enabled;
    if (!enabled) {
        m.WakeAll(*b);
        m.TakeOut(id.index, false);
    }
    m.MarkChanged(id.index);
}
bool PhysicsWorld::IsBodyEnabled(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b && b->enabled;
}
void PhysicsWorld::SetAwake(BodyId id, bool awake) {
    if (impl_->Defer([=, this] { SetAwake(id, awake); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b || b->type == BodyType::Static) return;
    for (const Impl::Copy& c : b->copies) c.body->SetAwake(awake);
    if (!b->copies.empty()) return;
    b->awake = awake;
    if (!awake) {
        b->linearVelocity = {};
        b->angularVelocity = 0;
        b->force = {};
    }
}
bool PhysicsWorld::IsAwake(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b && impl_->AwakeOf(*b);
}
void PhysicsWorld::SetSleepingAllowed(BodyId id, bool allowed) {
    if (impl_->Defer([=, this] { SetSleepingAllowed(id, allowed); })) return;
    Impl::BodySlot* b = impl_->Body(id);
    if (!b) return;
    b->sleepingAllowed = allowed;
    if (!allowed && b->type != BodyType::Static) b->awake = true;
    for (const Impl::Copy& c : b->copies) c.body->SetSleepingAllowed(allowed);
}
bool PhysicsWorld::IsSleepingAllowed(BodyId id) const {
    const Impl::BodySlot* b = impl_->Body(id);
    return b && b->sleepingAllowed;
}

// Tags are the owner's bookkeeping, not solver state: set at once even mid-step.
void PhysicsWorld::SetBodyTag(BodyId id, uint64_t tag) {
    if (Impl::BodySlot* s = impl_->Body(id)) s->tag = tag;
}
uint64_t PhysicsWorld::GetBodyTag(BodyId id) const {
    const Impl::BodySlot* s = impl_->Body(id);
    return s ? s->tag : 0;
}
std::vector<ColliderId> PhysicsWorld::GetColliders(BodyId id) const {
    std::vector<ColliderId> out;
    if (const Impl::BodySlot* s = impl_->Body(id))
        for (uint32_t c : s->colliders) out.push_back(impl_->ColliderIdOf(c));
    return out;
}

// ---- Colliders ----

ColliderId PhysicsWorld::AddCircle(BodyId body, Vec2 center, float radius, const ColliderDesc& desc) {
    Impl& m = *impl_;
    ColliderId id = m.NewCollider(body, desc, ColliderKind::Circle);
    if (id.IsNull()) return id;
    m.SetCircleShape(m.colliders[id.index], center, radius);
    m.BuildFixtures(id.index);
    m.MarkChanged(body.index);
    return id;
}

ColliderId PhysicsWorld::AddPolygon(BodyId body, const PolygonWithHoles& shape, const ColliderDesc& desc) {
    Impl& m = *impl_;
    ColliderId id = m.NewCollider(body, desc, ColliderKind::Polygon);
    if (id.IsNull()) return id;
    m.SetPolygonShape(m.colliders[id.index], shape);
    m.BuildFixtures(id.index);
    m.MarkChanged(body.index);
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    if (impl_->Defer([=, this] { DestroyCollider(id); })) return;
    if (impl_->Collider(id)) impl_->FreeCollider(id.index, true);
}
bool PhysicsWorld::IsValid(ColliderId id) const { return impl_->Collider(id) != nullptr; }
int PhysicsWorld::ColliderCount() const { return impl_->colliderCount; }

void PhysicsWorld::SetCircle(ColliderId id, Vec2 center, float radius) {
    if (impl_->Defer([=, this] { SetCircle(id, center, radius); })) return;
    Impl& m = *impl_;
    Impl::ColliderSlot* c = m.Collider(id);
    if (!c || (c->kind == ColliderKind::Circle && c->center == center && c->radius == radius && !c->refused)) return;
    m.DestroyFixtures(id.index);
    m.SetCircleShape(*c, center, radius);
    m.BuildFixtures(id.index);
    m.MarkChanged(c->body);
}

void PhysicsWorld::SetPolygon(ColliderId id, const PolygonWithHoles& shape) {
    if (impl_->Defer([=, this] { SetPolygon(id, shape); })) return;
    Impl& m = *impl_;
    Impl::ColliderSlot* c = m.Collider(id);
    if (!c) return;
    m.DestroyFixtures(id.index);
    m.SetPolygonShape(*c, shape);
    m.BuildFixtures(id.index);
    m.MarkChanged(c->body);
}

ColliderKind PhysicsWorld::GetKind(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->kind : ColliderKind::Circle;
}
Vec2 PhysicsWorld::GetCircleCenter(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->center : Vec2{};
}
float PhysicsWorld::GetCircleRadius(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->radius : 0.0f;
}
const PolygonWithHoles& PhysicsWorld::GetPolygon(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->Poly().shape : kEmptyShape;
}
const std::vector<ConvexPiece>& PhysicsWorld::GetPieces(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->Pieces() : kNoPieces;
}
Rect PhysicsWorld::GetBounds(ColliderId id) const {
    const Impl& m = *impl_;
    const Impl::ColliderSlot* c = m.Collider(id);
    if (!c || !m.HasFixtures(*c) || m.bodies[c->body].refused) return {};
    // As the solver's fixtures bound themselves: polygons with their skin.
    b2Transform xf = m.TransformOf(m.bodies[c->body]);
    b2Vec2 lo, hi;
    if (c->kind == ColliderKind::Circle) {
        b2Vec2 p = b2Mul(xf, ToB2(c->center));
        lo = p - b2Vec2(c->radius, c->radius);
        hi = p + b2Vec2(c->radius, c->radius);
    } else {
        bool first = true;
        for (const ConvexPiece& piece : c->Pieces())
            for (int i = 0; i < piece.count; ++i) {
                b2Vec2 p = b2Mul(xf, ToB2(piece.points[static_cast<size_t>(i)]));
                lo = first ? p : b2Min(lo, p);
                hi = first ? p : b2Max(hi, p);
                first = false;
            }
        lo -= b2Vec2(b2_polygonRadius, b2_polygonRadius);
        hi += b2Vec2(b2_polygonRadius, b2_polygonRadius);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

BodyId PhysicsWorld::GetBody(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? impl_->BodyIdOf(c->body) : BodyId{};
}

void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    if (impl_->Defer([=, this] { SetTrigger(id, trigger); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->trigger == trigger) return;
    // New fixtures, and the old kind of contact ends before the new one starts.
    impl_->DestroyFixtures(id.index);
    impl_->FinishPairsOf(id.index, true);
    c->trigger = trigger;
    impl_->BuildFixtures(id.index);
}
bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && c->trigger;
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    if (impl_->Defer([=, this] { SetLayer(id, layer); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->layer == layer) return;
    if (!IsValidLayer(layer)) {
        Log::Warn("Physics: layer {} is outside 0..31; the collider keeps layer {}", layer, c->layer);
        return;
    }
    impl_->WakeAround(id.index);
    c->layer = layer;
    impl_->Refilter(id.index);
    impl_->MarkChanged(c->body);
}
int PhysicsWorld::GetLayer(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->layer : 0;
}
void PhysicsWorld::SetLayerOverrides(ColliderId id, const LayerOverrides& overrides) {
    if (impl_->Defer([=, this] { SetLayerOverrides(id, overrides); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->overrides == overrides) return;
    impl_->WakeAround(id.index);
    c->overrides = overrides;
    impl_->Refilter(id.index);
    impl_->MarkChanged(c->body);
}
const LayerOverrides& PhysicsWorld::GetLayerOverrides(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->overrides : kDefaultOverrides;
}

void PhysicsWorld::SetMaterial(ColliderId id, const ColliderMaterial& material) {
    if (impl_->Defer([=, this] { SetMaterial(id, material); })) return;
    Impl& m = *impl_;
    Impl::ColliderSlot* c = m.Collider(id);
    if (!c) return;
    if (!Impl::MaterialUsable(material)) {
        Log::Error("Physics: collider material (density {}, friction {}, restitution {}) is out of range; ignored", material.density,
                   material.friction, material.restitution);
        return;
    }
    c->material = material;
    Impl::BodySlot& b = m.bodies[c->body];
    if (b.copies.empty() || !m.HasFixtures(*c)) return;
    for (const Impl::Copy& copy : b.copies) {
        m.ForFixturesOf(id.index, copy.body, [&](b2Fixture* f) {
            f->SetFriction(material.friction);
            f->SetRestitution(material.restitution);
        });
        m.ApplyMass(b, copy.body);
        for (b2ContactEdge* e = copy.body->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    }
    m.WakeAround(id.index);
}
ColliderMaterial PhysicsWorld::GetMaterial(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->material : ColliderMaterial{};
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    if (impl_->Defer([=, this] { SetColliderEnabled(id, enabled); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->enabled == enabled) return;
    if (enabled) {
        c->enabled = true;
        impl_->BuildFixtures(id.index);
    } else {
        impl_->DestroyFixtures(id.index);
        c->enabled = false;
    }
    impl_->MarkChanged(c->body);
}
bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && c->enabled;
}
void PhysicsWorld::SetColliderTag(ColliderId id, uint64_t tag) {
    if (Impl::ColliderSlot* c = impl_->Collider(id)) c->tag = tag;
}
uint64_t PhysicsWorld::GetColliderTag(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->tag : 0;
}

// ---- Layers ----

void PhysicsWorld::SetCollisionMatrix(const CollisionMatrix& matrix) {
    if (impl_->Defer([=, this] { SetCollisionMatrix(matrix); })) return;
    Impl& m = *impl_;
    if (m.matrix == matrix) return;
    m.matrix = matrix;
    for (auto& w : m.worlds)
        for (b2Body* b = w->b2.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    m.WakeEverything();
    m.partitionDirty = true;
}
const CollisionMatrix& PhysicsWorld::GetCollisionMatrix() const { return impl_->matrix; }
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (impl_->Defer([=, this] { SetLayerCollision(a, b, collide); })) return;
    CollisionMatrix copy = impl_->matrix;
    copy.Set(a, b, collide);
    SetCollisionMatrix(copy);
}
bool PhysicsWorld::GetLayerCollision(int a, int b) const { return impl_->matrix.Get(a, b); }

// ---- Events ----

void PhysicsWorld::SetContactHandler(ContactHandler handler) { impl_->handler = std::move(handler); }
const std::vector<ContactEvent>& PhysicsWorld::LastEvents() const { return impl_->delivered; }

// ---- Queries ----

namespace {
bool QueryUsable(Vec2 center, float radius) { return Finite(center) && radius >= 0 && Finite(radius); }
}  // namespace

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<ColliderId> results, bool includeTriggers) const {
    if (results.empty() || mask == 0 || !QueryUsable(center, radius)) return 0;
    const Impl& m = *impl_;
    int count = 0;
    b2AABB box{ToB2(center - Vec2{radius, radius}), ToB2(center + Vec2{radius, radius})};
    m.Run(box, mask, includeTriggers, [&](uint32_t index, const Impl::ColliderSlot& c) {
        if (!m.ExactCircle(c, center, radius)) return true;
        results[static_cast<size_t>(count++)] = m.ColliderIdOf(index);
        return static_cast<size_t>(count) < results.size();
    });
    return count;
}

std::vector<ColliderId> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, bool includeTriggers) const {
    std::vector<ColliderId> out;
    if (mask == 0 || !QueryUsable(center, radius)) return out;
    const Impl& m = *impl_;
    b2AABB box{ToB2(center - Vec2{radius, radius}), ToB2(center + Vec2{radius, radius})};
    m.Run(box, mask, includeTriggers, [&](uint32_t index, const Impl::ColliderSlot& c) {
        if (m.ExactCircle(c, center, radius)) out.push_back(m.ColliderIdOf(index));
        return true;
    });
    return out;
}

std::vector<ColliderId> PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask, bool includeTriggers) const {
    std::vector<ColliderId> out;
    if (mask == 0 || !QueryUsable(point, 0)) return out;
    const Impl& m = *impl_;
    constexpr float e = 1e-4f;
    b2AABB box{ToB2(point - Vec2{e, e}), ToB2(point + Vec2{e, e})};
    m.Run(box, mask, includeTriggers, [&](uint32_t index, const Impl::ColliderSlot& c) {
        if (m.ExactCircle(c, point, 0.0f)) out.push_back(m.ColliderIdOf(index));
        return true;
    });
    return out;
}

bool PhysicsWorld::ColliderOverlapsCircle(ColliderId id, Vec2 center, float radius) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && !impl_->bodies[c->body].refused && QueryUsable(center, radius) && impl_->ExactCircle(*c, center, radius);
}

bool PhysicsWorld::ColliderContainsPoint(ColliderId id, Vec2 point) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && !impl_->bodies[c->body].refused && QueryUsable(point, 0) && impl_->ExactCircle(*c, point, 0.0f);
}

std::vector<ColliderId> PhysicsWorld::GetTouching(ColliderId id) const {
    std::vector<ColliderId> out;
    const Impl& m = *impl_;
    const Impl::ColliderSlot* c = m.Collider(id);
    if (!c) return out;
    auto add = [&](uint32_t other) {
        if (!(c->overrides.contactCaptureLayers & LayerBit(m.colliders[other].layer))) return;
        ColliderId oid = m.ColliderIdOf(other);
        if (std::find(out.begin(), out.end(), oid) == out.end()) out.push_back(oid);
    };
    for (const Impl::Copy& copy : m.bodies[c->body].copies)
        for (const b2ContactEdge* e = copy.body->GetContactList(); e; e = e->next) {
            const b2Contact* contact = e->contact;
            if (!contact->IsTouching()) continue;
            const b2Fixture* fa = contact->GetFixtureA();
            const b2Fixture* fb = contact->GetFixtureB();
            if (!Impl::Ours(fa) || !Impl::Ours(fb)) continue;
            if (Impl::IndexOf(fa) == id.index) add(Impl::IndexOf(fb));
            else if (Impl::IndexOf(fb) == id.index) add(Impl::IndexOf(fa));
        }
    // Pairs a move took down still touch until the solver looks again.
    for (uint64_t key : m.heldPairs) {
        auto it = m.pairs.find(key);
        if (it == m.pairs.end() || !it->second.held) continue;
        if (Impl::Lo(key) == id.index) add(Impl::Hi(key));
        else if (Impl::Hi(key) == id.index) add(Impl::Lo(key));
    }
    return out;
}

// ---- Diagnostics ----

int PhysicsWorld::SolverWorldCount() const {
    impl_->Settle();
    int n = 0;
    for (const auto& w : impl_->worlds) n += w->bodies > 0 ? 1 : 0;
    return n;
}

uint32_t PhysicsWorld::SolverWorldsOf(BodyId id) const {
    impl_->Settle();
    const Impl::BodySlot* b = impl_->Body(id);
    return b ? b->worlds : 0u;
}

void PhysicsWorld::ForgetFinishedShapes() { ShapeCache::Get().Clear(); }

int PhysicsWorld::SolverContactCount() const {
    int n = 0;
    for (const auto& w : impl_->worlds) n += w->b2.GetContactCount();
    return n;
}

}  // namespace ke
