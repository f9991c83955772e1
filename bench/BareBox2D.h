#pragma once
// Bare Box2D copies of what an engine physics world holds: the floors the
// engine's physics is measured against. The same bodies, the same convex
// pieces, the same contact rule as a plain contact filter, nothing else (no
// handles, events, grouping work or deferred changes). Only bench/ and
// engine/physics include Box2D.
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace bench {

// The engine's contact rule, read from each fixture's user data.
struct BareRule {
    int layer = 0;
    ke::LayerOverrides overrides;
};

class BareFilter final : public b2ContactFilter {
public:
    ke::CollisionMatrix matrix;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const BareRule& ra = *reinterpret_cast<const BareRule*>(a->GetUserData().pointer);
        const BareRule& rb = *reinterpret_cast<const BareRule*>(b->GetUserData().pointer);
        return ke::LayersMayContact(matrix, ra.layer, ra.overrides, rb.layer, rb.overrides) &&
               ke::ContactIsObservable(ra.layer, ra.overrides, rb.layer, rb.overrides);
    }
};

struct BareScene {
    std::vector<std::unique_ptr<b2World>> worlds;
    std::vector<std::unique_ptr<BareRule>> rules;
    BareFilter filter;
    void Step(float dt) {
        for (auto& w : worlds) w->Step(dt, ke::PhysicsWorld::kVelocityIterations, ke::PhysicsWorld::kPositionIterations);
    }
    int BodyCount() const {
        int n = 0;
        for (const auto& w : worlds) n += w->GetBodyCount();
        return n;
    }
};

enum class BareLayout {
    OneWorld,     // every body in one world, as before the engine split them
    SameWorlds,   // one world per solver world of the engine: its grouping, bare
};

inline b2BodyType ToBare(ke::BodyType t) {
    return t == ke::BodyType::Dynamic ? b2_dynamicBody : t == ke::BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Copies the bodies of the given colliders (each body once, with all its
// colliders) as they are now: pose, velocity, sleep, fixtures.
inline std::unique_ptr<BareScene> CopyToBare(const ke::PhysicsWorld& world, const std::vector<ke::ColliderId>& colliders,
                                             BareLayout layout) {
    auto scene = std::make_unique<BareScene>();
    scene->filter.matrix = world.GetCollisionMatrix();
    std::vector<ke::BodyId> bodies;
    for (ke::ColliderId c : colliders) {
        ke::BodyId b = world.GetBody(c);
        if (world.IsValid(b) && std::find(bodies.begin(), bodies.end(), b) == bodies.end()) bodies.push_back(b);
    }
    std::map<uint32_t, b2World*> byIndex;
    auto worldFor = [&](uint32_t index) {
        auto it = byIndex.find(index);
        if (it != byIndex.end()) return it->second;
        ke::Vec2 g = world.Gravity();
        scene->worlds.push_back(std::make_unique<b2World>(b2Vec2(g.x, g.y)));
        b2World* w = scene->worlds.back().get();
        w->SetContactFilter(&scene->filter);
        w->SetAllowSleeping(world.SleepingEnabled());
        w->SetContinuousPhysics(world.ContinuousEnabled());
        byIndex[index] = w;
        return w;
    };
    for (ke::BodyId id : bodies) {
        if (!world.IsBodyEnabled(id)) continue;
        uint32_t mask = layout == BareLayout::SameWorlds ? world.SolverWorldsOf(id) : 1u;
        for (; mask; mask &= mask - 1) {
            b2World* w = worldFor(static_cast<uint32_t>(std::countr_zero(mask)));
            b2BodyDef def;
            def.type = ToBare(world.GetBodyType(id));
            ke::Vec2 p = world.GetPosition(id);
            def.position = {p.x, p.y};
            def.angle = world.GetAngle(id);
            def.awake = world.IsAwake(id);
            b2Body* body = w->CreateBody(&def);
            std::vector<float> densities;  // in creation order; the fixture list runs newest first
            for (ke::ColliderId c : world.GetColliders(id)) {
                if (!world.IsColliderEnabled(c)) continue;
                auto rule = std::make_unique<BareRule>();
                rule->layer = world.GetLayer(c);
                rule->overrides = world.GetLayerOverrides(c);
                b2FixtureDef fd;
                ke::ColliderMaterial m = world.GetMaterial(c);
                fd.density = 0;  // set below, so that the mass is worked out once per body
                fd.friction = m.friction;
                fd.restitution = m.restitution;
                fd.isSensor = world.IsTrigger(c);
                fd.userData.pointer = reinterpret_cast<uintptr_t>(rule.get());
                if (world.GetKind(c) == ke::ColliderKind::Circle) {
                    b2CircleShape s;
                    ke::Vec2 at = world.GetCircleCenter(c);
                    s.m_p = {at.x, at.y};
                    s.m_radius = world.GetCircleRadius(c);
                    fd.shape = &s;
                    body->CreateFixture(&fd);
                    densities.push_back(m.density);
                } else {
                    for (const ke::ConvexPiece& piece : world.GetPieces(c)) {
                        b2Vec2 pts[b2_maxPolygonVertices];
                        for (int i = 0; i < piece.count; ++i) pts[i] = {piece.points[static_cast<size_t>(i)].x, piece.points[static_cast<size_t>(i)].y};
                        b2PolygonShape s;
                        s.Set(pts, piece.count);
                        fd.shape = &s;
                        body->CreateFixture(&fd);
                        densities.push_back(m.density);
                    }
                }
                scene->rules.push_back(std::move(rule));
            }
            size_t k = densities.size();
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(densities[--k]);
            densities.clear();
            body->ResetMassData();
            ke::Vec2 v = world.GetLinearVelocity(id);
            body->SetLinearVelocity({v.x, v.y});
            body->SetAngularVelocity(world.GetAngularVelocity(id));
            if (!def.awake) body->SetAwake(false);
        }
    }
    return scene;
}

// Wall time of f, in microseconds.
template <class F>
double MicrosecondsOf(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace bench
