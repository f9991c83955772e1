#pragma once
// A small board built straight on the physics world: glass panels with round
// holes, screw circles in those holes, and a kill-zone trigger below.
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace ke::test {

constexpr float kDt = 0.02f;
constexpr float kScrewRadius = 0.2f;
constexpr float kHoleRadius = 0.25f;
constexpr int kHoleSegments = 16;
constexpr int kKillZoneLayer = 0;

inline PolygonWithHoles PanelShape(Vec2 size, const std::vector<Vec2>& holes, float holeRadius = kHoleRadius) {
    PolygonWithHoles s;
    s.outline = MakeRectanglePath({0, 0}, size);
    for (Vec2 h : holes) s.holes.push_back(MakeCirclePath(h, holeRadius, kHoleSegments));
    return s;
}

// A panel keeps its forces within its own layer and asks for no events.
inline LayerOverrides PanelOverrides(int layer) {
    LayerOverrides o;
    o.forceSendLayers = LayerBit(layer);
    o.forceReceiveLayers = LayerBit(layer);
    o.contactCaptureLayers = LayerBit(0);
    o.callbackLayers = kNoLayers;
    return o;
}

struct Panel {
    BodyId body;
    ColliderId collider;
    std::vector<Vec2> holes;  // local centres
};

struct Screw {
    BodyId body;
    ColliderId collider;
};

inline void StepFrames(PhysicsWorld& world, int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
}

class Board {
public:
    PhysicsWorld world;

    Panel AddPanel(Vec2 position, Vec2 size, std::vector<Vec2> holes, int layer, BodyType type = BodyType::Dynamic,
                   float angle = 0) {
        BodyDesc bd;
        bd.type = type;
        bd.position = position;
        bd.angle = angle;
        Panel p;
        p.body = world.CreateBody(bd);
        ColliderDesc cd;
        cd.layer = layer;
        cd.overrides = PanelOverrides(layer);
        p.collider = world.AddPolygon(p.body, PanelShape(size, holes), cd);
        p.holes = std::move(holes);
        return p;
    }

    Screw AddScrew(Vec2 position, int layer) {
        BodyDesc bd;
        bd.position = position;
        Screw s;
        s.body = world.CreateBody(bd);
        ColliderDesc cd;
        cd.layer = layer;
        s.collider = world.AddCircle(s.body, {0, 0}, kScrewRadius, cd);
        return s;
    }

    // One screw in every hole of the panel, at the hole's world centre.
    std::vector<Screw> ScrewPanel(const Panel& p, int layer) {
        std::vector<Screw> out;
        for (Vec2 h : p.holes) out.push_back(AddScrew(world.WorldPoint(p.body, h), layer));
        return out;
    }

    ColliderId AddKillZone(Vec2 center, Vec2 size) {
        BodyDesc bd;
        bd.position = center;
        BodyId b = world.CreateBody(bd);
        ColliderDesc cd;
        cd.trigger = true;
        cd.layer = kKillZoneLayer;
        PolygonWithHoles s;
        s.outline = MakeRectanglePath({0, 0}, size);
        return world.AddPolygon(b, s, cd);
    }
};

}  // namespace ke::test
