#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"

namespace ke {

static_assert(kMaxPieceVertices == b2_maxPolygonVertices, "convex pieces must fit the solver's polygons");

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

BodyType FromB2(b2BodyType t) {
    switch (t) {
        case b2_kinematicBody: return BodyType::Kinematic;
        case b2_dynamicBody: return BodyType::Dynamic;
        case b2_staticBody: break;
    }
    return BodyType::Static;
}

// A circle smaller than this cannot be given to the solver meaningfully.
constexpr float kMinCircleRadius = kMinFeature * 0.5f;

const PolygonWithHoles kEmptyShape{};
const std::vector<ConvexPiece> kNoPieces{};
const LayerOverrides kDefaultOverrides{};

}  // namespace

struct PhysicsWorld::Impl final : b2ContactFilter, b2ContactListener {
    struct BodySlot {
        b2Body* body = nullptr;  // null while the slot is free
        uint32_t generation = 1;
        uint64_t tag = 0;
        std::vector<uint32_t> colliders;
    };

    struct ColliderSlot {
        bool alive = false;
        uint32_t generation = 1;
        uint32_t body = 0;
        ColliderKind kind = ColliderKind::Circle;
        Vec2 center{};
        float radius = 0;
        PreparedShape poly;
        std::vector<ConvexPiece> pieces;
        std::vector<b2Fixture*> fixtures;
        bool trigger = false;
        int layer = 0;
        LayerOverrides overrides{};
        ColliderMaterial material{};
        bool enabled = true;
        uint64_t tag = 0;
        mutable uint32_t queryStamp = 0;
    };

    // Touching fixture pairs of two colliders, counted so that events speak
    // of the colliders, not of their pieces.
    struct PairState {
        int count = 0;
        bool reported = false;  // an enter event went out
        bool trigger = false;   // kind fixed at enter so the exit matches it
        bool dirty = false;
        uint8_t told = 0;       // bit 0: the lower index was told, bit 1: the higher
    };

    b2World world;
    CollisionMatrix matrix;
    std::vector<BodySlot> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<ColliderSlot> colliders;
    std::vector<uint32_t> freeColliders;
    int bodyCount = 0;
    int colliderCount = 0;
    std::unordered_map<uint64_t, PairState> pairs;
    std::vector<uint64_t> dirtyPairs;
    std::vector<ContactEvent> queued;
    std::vector<ContactEvent> delivered;
    std::vector<std::function<void()>> pending;
    ContactHandler handler;
    bool inStep = false;
    mutable uint32_t queryStamp = 0;

    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) {
        world.SetContinuousPhysics(false);
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }
    ~Impl() override {
        world.SetContactFilter(nullptr);
        world.SetContactListener(nullptr);
    }

    // While a step runs (its events included) changes wait for its end.
    bool Defer(std::function<void()> f) {
        if (!inStep) return false;
        pending.push_back(std::move(f));
        return true;
    }

    BodySlot* Body(BodyId id) {
        if (id.index >= bodies.size()) return nullptr;
        BodySlot& s = bodies[id.index];
        return (s.body && s.generation == id.generation) ? &s : nullptr;
    }
    const BodySlot* Body(BodyId id) const { return const_cast<Impl*>(this)->Body(id); }
    b2Body* B2(BodyId id) const {
        const BodySlot* s = Body(id);
        return s ? s->body : nullptr;
    }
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

    static void WakeAll(b2Body* b) {
        b->SetAwake(true);
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
    // Wakes the bodies that touch one collider: support may be about to go.
    void WakeAround(uint32_t index) {
        b2Body* body = bodies[colliders[index].body].body;
        body->SetAwake(true);
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
            const b2Fixture* fa = e->contact->GetFixtureA();
            const b2Fixture* fb = e->contact->GetFixtureB();
            if ((Ours(fa) && IndexOf(fa) == index) || (Ours(fb) && IndexOf(fb) == index)) e->other->SetAwake(true);
        }
    }
    void WakeEverything() {
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
    }

    void BuildFixtures(uint32_t index) {
        ColliderSlot& c = colliders[index];
        if (!c.enabled || !c.fixtures.empty()) return;
        b2Body* body = bodies[c.body].body;
        b2FixtureDef def;
        def.density = c.material.density;
        def.friction = c.material.friction;
        def.restitution = c.material.restitution;
        def.isSensor = c.trigger;
        def.userData.pointer = static_cast<uintptr_t>(index) + 1;
        if (c.kind == ColliderKind::Circle) {
            if (c.radius < kMinCircleRadius) return;
            b2CircleShape circle;
            circle.m_p = ToB2(c.center);
            circle.m_radius = c.radius;
            def.shape = &circle;
            c.fixtures.push_back(body->CreateFixture(&def));
            return;
        }
        // Massless while the pieces go in, so the body's mass is worked out
        // once rather than again after every piece.
        def.density = 0;
        for (const ConvexPiece& piece : c.pieces) {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < piece.count; ++i) pts[i] = ToB2(piece.points[i]);
            b2PolygonShape poly;
            poly.Set(pts, piece.count);
            def.shape = &poly;
            c.fixtures.push_back(body->CreateFixture(&def));
        }
        if (c.material.density > 0 && !c.fixtures.empty()) {
            for (b2Fixture* f : c.fixtures) f->SetDensity(c.material.density);
            body->ResetMassData();
        }
    }

    void DestroyFixtures(uint32_t index) {
        ColliderSlot& c = colliders[index];
        if (c.fixtures.empty()) return;
        WakeAround(index);
        b2Body* body = bodies[c.body].body;
        for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
        c.fixtures.clear();
    }

    void Refilter(uint32_t index) {
        for (b2Fixture* f : colliders[index].fixtures) f->Refilter();
    }

    void SetPolygonShape(ColliderSlot& c, const PolygonWithHoles& shape) {
        std::string problem;
        PolygonWithHoles cleaned = CleanShape(shape, &problem);
        c.pieces = DecomposeCleanShape(cleaned);
        c.poly = PrepareShape(std::move(cleaned));
        if (!problem.empty()) Log::Warn("Polygon collider: {}; the rest of the shape is used", problem);
        if (c.pieces.empty()) Log::Warn("Polygon collider: no solid piece is left of the shape, so nothing collides with it");
    }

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
        it->second.count += delta;
        if (!it->second.dirty) {
            it->second.dirty = true;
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

    // Turns the pairs whose touching changed since the last flush into events.
    void FlushPairs() {
        for (uint64_t key : dirtyPairs) {
            auto it = pairs.find(key);
            if (it == pairs.end()) continue;
            PairState& st = it->second;
            st.dirty = false;
            uint32_t lo = static_cast<uint32_t>(key >> 32), hi = static_cast<uint32_t>(key & 0xFFFFFFFFu);
            if (st.count > 0 && !st.reported) {
                const ColliderSlot& a = colliders[lo];
                const ColliderSlot& b = colliders[hi];
                st.reported = true;
                st.trigger = a.trigger || b.trigger;
                st.told = static_cast<uint8_t>(((a.overrides.callbackLayers & LayerBit(b.layer)) ? 1 : 0) |
                                               ((b.overrides.callbackLayers & LayerBit(a.layer)) ? 2 : 0));
                EmitPair(true, lo, hi, st, false, false);
            } else if (st.count <= 0) {
                if (st.reported) EmitPair(false, lo, hi, st, false, false);
                pairs.erase(it);
            }
        }
        dirtyPairs.clear();
    }

    // Ends every pair of a collider now: before its slot is reused, or when
    // its kind of contact changes. A dying collider is told nothing.
    void FinishPairsOf(uint32_t index, bool tellSelf) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            uint32_t lo = static_cast<uint32_t>(it->first >> 32), hi = static_cast<uint32_t>(it->first & 0xFFFFFFFFu);
            if (lo != index && hi != index) {
                ++it;
                continue;
            }
            if (it->second.reported) EmitPair(false, lo, hi, it->second, !tellSelf && lo == index, !tellSelf && hi == index);
            it = pairs.erase(it);
        }
    }

    void FreeCollider(uint32_t index, bool detachFromBody) {
        DestroyFixtures(index);
        FinishPairsOf(index, false);
        ColliderSlot& c = colliders[index];
        if (detachFromBody) {
            auto& list = bodies[c.body].colliders;
            list.erase(std::remove(list.begin(), list.end(), index), list.end());
        }
        uint32_t generation = c.generation + 1;
        c = ColliderSlot{};
        c.generation = generation == 0 ? 1 : generation;
        freeColliders.push_back(index);
        --colliderCount;
    }

    ColliderId NewCollider(BodyId bodyId, const ColliderDesc& desc, ColliderKind kind) {
        if (world.IsLocked()) {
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
        c.material = desc.material;
        c.enabled = desc.enabled;
        c.tag = desc.tag;
        bodies[bodyId.index].colliders.push_back(index);
        ++colliderCount;
        return ColliderIdOf(index);
    }

    // ---- b2ContactFilter ----
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        if (!Ours(fa) || !Ours(fb)) return true;
        const ColliderSlot& a = colliders[IndexOf(fa)];
        const ColliderSlot& b = colliders[IndexOf(fb)];
        return LayersMayContact(matrix, a.layer, a.overrides, b.layer, b.overrides) &&
               ContactIsObservable(a.layer, a.overrides, b.layer, b.overrides);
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
        if (!ForcesMayFlow(a.layer, a.overrides, b.layer, b.overrides)) contact->SetEnabled(false);
    }

    bool ExactCircle(const ColliderSlot& c, Vec2 center, float radius) const {
        const b2Transform& xf = bodies[c.body].body->GetTransform();
        Vec2 local = FromB2(b2MulT(xf, ToB2(center)));
        if (c.kind == ColliderKind::Circle) {
            float r = radius + c.radius;
            return (local - c.center).SqrLength() <= r * r;
        }
        return CircleOverlapsShape(c.poly, local, radius);
    }

    uint32_t NextStamp() const {
        if (++queryStamp == 0) {
            for (const auto& c : colliders) c.queryStamp = 0;
            queryStamp = 1;
        }
        return queryStamp;
    }

    // One query: candidates from the broad phase, each collider tested once.
    template <class Accept>
    struct Query final : b2QueryCallback {
        const Impl& impl;
        uint32_t stamp;
        LayerMask mask;
        bool triggers;
        Accept accept;  // returns false to stop
        Query(const Impl& i, LayerMask m, bool t, Accept a) : impl(i), stamp(i.NextStamp()), mask(m), triggers(t), accept(a) {}
        bool ReportFixture(b2Fixture* f) override {
            if (!Ours(f)) return true;
            uint32_t index = IndexOf(f);
            const ColliderSlot& c = impl.colliders[index];
            if (c.queryStamp == stamp) return true;
            c.queryStamp = stamp;
            if (!(mask & LayerBit(c.layer)) || (c.trigger && !triggers)) return true;
            return accept(index, c);
        }
    };
    template <class Accept>
    void Run(b2AABB box, LayerMask mask, bool triggers, Accept accept) const {
        Query<Accept> q(*this, mask, triggers, accept);
        world.QueryAABB(&q, box);
    }
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (impl_->Defer([=, this] { SetGravity(gravity); })) return;
    impl_->world.SetGravity(ToB2(gravity));
    impl_->WakeEverything();
}
Vec2 PhysicsWorld::Gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetSleepingEnabled(bool enabled) {
    if (impl_->Defer([=, this] { SetSleepingEnabled(enabled); })) return;
    impl_->world.SetAllowSleeping(enabled);
}
bool PhysicsWorld::SleepingEnabled() const { return impl_->world.GetAllowSleeping(); }

void PhysicsWorld::SetContinuousEnabled(bool enabled) {
    if (impl_->Defer([=, this] { SetContinuousEnabled(enabled); })) return;
    impl_->world.SetContinuousPhysics(enabled);
}
bool PhysicsWorld::ContinuousEnabled() const { return impl_->world.GetContinuousPhysics(); }

bool PhysicsWorld::InStep() const { return impl_->inStep; }

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    if (m.inStep) {
        Log::Error("Physics: Step was called while a step runs; ignored");
        return;
    }
    m.inStep = true;
    m.world.Step(dt, kVelocityIterations, kPositionIterations);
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
    if (m.world.IsLocked()) {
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
    b2BodyDef def;
    def.type = ToB2(d.type);
    def.position = ToB2(d.position);
    def.angle = d.angle;
    def.linearVelocity = ToB2(d.linearVelocity);
    def.angularVelocity = d.angularVelocity;
    def.linearDamping = d.linearDamping;
    def.angularDamping = d.angularDamping;
    def.gravityScale = d.gravityScale;
    def.fixedRotation = d.fixedRotation;
    def.bullet = d.bullet;
    def.allowSleep = d.sleepingAllowed;
    def.awake = d.awake;
    def.enabled = d.enabled;
    def.userData.pointer = static_cast<uintptr_t>(index) + 1;
    Impl::BodySlot& s = m.bodies[index];
    s.body = m.world.CreateBody(&def);
    s.tag = d.tag;
    ++m.bodyCount;
    return m.BodyIdOf(index);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    if (impl_->Defer([=, this] { DestroyBody(id); })) return;
    Impl& m = *impl_;
    Impl::BodySlot* s = m.Body(id);
    if (!s) return;
    Impl::WakeAll(s->body);
    std::vector<uint32_t> owned;
    owned.swap(s->colliders);
    for (uint32_t c : owned) m.FreeCollider(c, false);
    Impl::BodySlot& slot = m.bodies[id.index];
    m.world.DestroyBody(slot.body);
    slot.body = nullptr;
    slot.tag = 0;
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    m.freeBodies.push_back(id.index);
    --m.bodyCount;
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl_->Body(id) != nullptr; }
int PhysicsWorld::BodyCount() const { return impl_->bodyCount; }

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    if (impl_->Defer([=, this] { SetBodyType(id, type); })) return;
    b2Body* b = impl_->B2(id);
    if (!b || b->GetType() == ToB2(type)) return;
    Impl::WakeAll(b);
    b->SetType(ToB2(type));
    b->SetAwake(true);
}
BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? FromB2(b->GetType()) : BodyType::Static;
}

void PhysicsWorld::SetTransform(BodyId id, Vec2 position, float angle) {
    if (impl_->Defer([=, this] { SetTransform(id, position, angle); })) return;
    b2Body* b = impl_->B2(id);
    // Unchanged poses are common (owners sync every frame) and must not keep
    // waking whatever rests on the body.
    if (!b || (FromB2(b->GetPosition()) == position && b->GetAngle() == angle)) return;
    Impl::WakeAll(b);
    b->SetTransform(ToB2(position), angle);
    b->SetAwake(true);
}
Vec2 PhysicsWorld::GetPosition(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? FromB2(b->GetPosition()) : Vec2{};
}
float PhysicsWorld::GetAngle(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? b->GetAngle() : 0.0f;
}
Vec2 PhysicsWorld::WorldPoint(BodyId id, Vec2 p) const {
    b2Body* b = impl_->B2(id);
    return b ? FromB2(b->GetWorldPoint(ToB2(p))) : p;
}
Vec2 PhysicsWorld::LocalPoint(BodyId id, Vec2 p) const {
    b2Body* b = impl_->B2(id);
    return b ? FromB2(b->GetLocalPoint(ToB2(p))) : p;
}

void PhysicsWorld::MoveKinematic(BodyId id, Vec2 target, float targetAngle, float dt) {
    if (impl_->Defer([=, this] { MoveKinematic(id, target, targetAngle, dt); })) return;
    b2Body* b = impl_->B2(id);
    if (!b) return;
    if (dt <= 0) {
        SetTransform(id, target, targetAngle);
        return;
    }
    float turn = std::remainder(targetAngle - b->GetAngle(), 2.0f * kPi);
    b->SetLinearVelocity(ToB2((target - FromB2(b->GetPosition())) / dt));
    b->SetAngularVelocity(turn / dt);
    b->SetAwake(true);
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vec2 v) {
    if (impl_->Defer([=, this] { SetLinearVelocity(id, v); })) return;
    if (b2Body* b = impl_->B2(id)) b->SetLinearVelocity(ToB2(v));
}
Vec2 PhysicsWorld::GetLinearVelocity(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}
void PhysicsWorld::SetAngularVelocity(BodyId id, float w) {
    if (impl_->Defer([=, this] { SetAngularVelocity(id, w); })) return;
    if (b2Body* b = impl_->B2(id)) b->SetAngularVelocity(w);
}
float PhysicsWorld::GetAngularVelocity(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? b->GetAngularVelocity() : 0.0f;
}
void PhysicsWorld::ApplyLinearImpulse(BodyId id, Vec2 impulse) {
    if (impl_->Defer([=, this] { ApplyLinearImpulse(id, impulse); })) return;
    if (b2Body* b = impl_->B2(id)) b->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}
void PhysicsWorld::ApplyForce(BodyId id, Vec2 force) {
    if (impl_->Defer([=, this] { ApplyForce(id, force); })) return;
    if (b2Body* b = impl_->B2(id)) b->ApplyForceToCenter(ToB2(force), true);
}
void PhysicsWorld::SetDamping(BodyId id, float linear, float angular) {
    if (impl_->Defer([=, this] { SetDamping(id, linear, angular); })) return;
    if (b2Body* b = impl_->B2(id)) {
        b->SetLinearDamping(linear);
        b->SetAngularDamping(angular);
    }
}
void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
    if (impl_->Defer([=, this] { SetGravityScale(id, scale); })) return;
    if (b2Body* b = impl_->B2(id)) {
        b->SetGravityScale(scale);
        b->SetAwake(true);
    }
}
void PhysicsWorld::SetFixedRotation(BodyId id, bool fixed) {
    if (impl_->Defer([=, this] { SetFixedRotation(id, fixed); })) return;
    if (b2Body* b = impl_->B2(id)) b->SetFixedRotation(fixed);
}
void PhysicsWorld::SetBullet(BodyId id, bool bullet) {
    if (impl_->Defer([=, this] { SetBullet(id, bullet); })) return;
    if (b2Body* b = impl_->B2(id)) b->SetBullet(bullet);
}
float PhysicsWorld::GetMass(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? b->GetMass() : 0.0f;
}
Vec2 PhysicsWorld::GetCenterOfMass(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b ? FromB2(b->GetWorldCenter()) : Vec2{};
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
    if (impl_->Defer([=, this] { SetBodyEnabled(id, enabled); })) return;
    b2Body* b = impl_->B2(id);
    if (!b || b->IsEnabled() == enabled) return;
    if (!enabled) Impl::WakeAll(b);
    b->SetEnabled(enabled);
}
bool PhysicsWorld::IsBodyEnabled(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b && b->IsEnabled();
}
void PhysicsWorld::SetAwake(BodyId id, bool awake) {
    if (impl_->Defer([=, this] { SetAwake(id, awake); })) return;
    if (b2Body* b = impl_->B2(id)) b->SetAwake(awake);
}
bool PhysicsWorld::IsAwake(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b && b->IsAwake();
}
void PhysicsWorld::SetSleepingAllowed(BodyId id, bool allowed) {
    if (impl_->Defer([=, this] { SetSleepingAllowed(id, allowed); })) return;
    if (b2Body* b = impl_->B2(id)) b->SetSleepingAllowed(allowed);
}
bool PhysicsWorld::IsSleepingAllowed(BodyId id) const {
    b2Body* b = impl_->B2(id);
    return b && b->IsSleepingAllowed();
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
    Impl::ColliderSlot& c = m.colliders[id.index];
    c.center = center;
    c.radius = radius;
    if (!(radius >= kMinCircleRadius)) Log::Warn("Physics: circle collider radius {} is too small to collide", radius);
    m.BuildFixtures(id.index);
    return id;
}

ColliderId PhysicsWorld::AddPolygon(BodyId body, const PolygonWithHoles& shape, const ColliderDesc& desc) {
    Impl& m = *impl_;
    ColliderId id = m.NewCollider(body, desc, ColliderKind::Polygon);
    if (id.IsNull()) return id;
    m.SetPolygonShape(m.colliders[id.index], shape);
    m.BuildFixtures(id.index);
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
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || (c->kind == ColliderKind::Circle && c->center == center && c->radius == radius)) return;
    impl_->DestroyFixtures(id.index);
    c->kind = ColliderKind::Circle;
    c->center = center;
    c->radius = radius;
    c->poly = {};
    c->pieces.clear();
    if (!(radius >= kMinCircleRadius)) Log::Warn("Physics: circle collider radius {} is too small to collide", radius);
    impl_->BuildFixtures(id.index);
}

void PhysicsWorld::SetPolygon(ColliderId id, const PolygonWithHoles& shape) {
    if (impl_->Defer([=, this] { SetPolygon(id, shape); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c) return;
    impl_->DestroyFixtures(id.index);
    c->kind = ColliderKind::Polygon;
    c->radius = 0;
    impl_->SetPolygonShape(*c, shape);
    impl_->BuildFixtures(id.index);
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
    return c ? c->poly.shape : kEmptyShape;
}
const std::vector<ConvexPiece>& PhysicsWorld::GetPieces(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->pieces : kNoPieces;
}
Rect PhysicsWorld::GetBounds(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->fixtures.empty()) return {};
    b2AABB box;
    bool first = true;
    const b2Transform& xf = impl_->bodies[c->body].body->GetTransform();
    for (b2Fixture* f : c->fixtures) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, xf, 0);
        if (first) box = a;
        else box.Combine(a);
        first = false;
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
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
}
const LayerOverrides& PhysicsWorld::GetLayerOverrides(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->overrides : kDefaultOverrides;
}

void PhysicsWorld::SetMaterial(ColliderId id, const ColliderMaterial& material) {
    if (impl_->Defer([=, this] { SetMaterial(id, material); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c) return;
    c->material = material;
    if (c->fixtures.empty()) return;
    b2Body* body = impl_->bodies[c->body].body;
    for (b2Fixture* f : c->fixtures) {
        f->SetDensity(material.density);
        f->SetFriction(material.friction);
        f->SetRestitution(material.restitution);
    }
    body->ResetMassData();
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
    impl_->WakeAround(id.index);
}
ColliderMaterial PhysicsWorld::GetMaterial(ColliderId id) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c ? c->material : ColliderMaterial{};
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    if (impl_->Defer([=, this] { SetColliderEnabled(id, enabled); })) return;
    Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    if (enabled) impl_->BuildFixtures(id.index);
    else impl_->DestroyFixtures(id.index);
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
    for (b2Body* b = m.world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    m.WakeEverything();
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

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<ColliderId> results, bool includeTriggers) const {
    if (results.empty() || mask == 0 || !(radius >= 0)) return 0;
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
    if (mask == 0 || !(radius >= 0)) return out;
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
    if (mask == 0) return out;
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
    return c && radius >= 0 && impl_->ExactCircle(*c, center, radius);
}

bool PhysicsWorld::ColliderContainsPoint(ColliderId id, Vec2 point) const {
    const Impl::ColliderSlot* c = impl_->Collider(id);
    return c && impl_->ExactCircle(*c, point, 0.0f);
}

std::vector<ColliderId> PhysicsWorld::GetTouching(ColliderId id) const {
    std::vector<ColliderId> out;
    const Impl::ColliderSlot* c = impl_->Collider(id);
    if (!c) return out;
    const Impl& m = *impl_;
    for (const b2ContactEdge* e = m.bodies[c->body].body->GetContactList(); e; e = e->next) {
        const b2Contact* contact = e->contact;
        if (!contact->IsTouching()) continue;
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        if (!Impl::Ours(fa) || !Impl::Ours(fb)) continue;
        uint32_t other;
        if (Impl::IndexOf(fa) == id.index) other = Impl::IndexOf(fb);
        else if (Impl::IndexOf(fb) == id.index) other = Impl::IndexOf(fa);
        else continue;
        if (!(c->overrides.contactCaptureLayers & LayerBit(m.colliders[other].layer))) continue;
        ColliderId oid = m.ColliderIdOf(other);
        if (std::find(out.begin(), out.end(), oid) == out.end()) out.push_back(oid);
    }
    return out;
}

}  // namespace ke
