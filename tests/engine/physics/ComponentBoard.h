#pragma once
// A small board built from components the way a level template builds it:
// layer objects holding panels (Rigidbody2D + PolygonCollider2D with a
// compact rounded rectangle and "Slot" children) and the screws in their
// holes (CircleCollider2D, no body), and a trigger kill zone below that
// counts what enters it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ke::test {

constexpr float kStep = 0.02f;
constexpr float kScrewRadius = 0.2f;
constexpr float kHoleRadius = 0.25f;
constexpr Vec2 kPanelSize{2.4f, 1.2f};
const std::vector<Vec2> kTwoHoles = {{-0.8f, 0.25f}, {0.8f, 0.25f}};

inline void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Current().Step(kStep);
}

// Counts trigger and collision enters per object; may destroy what enters.
class EnterCounter : public Component {
public:
    std::map<std::string, int> enters;
    std::map<std::string, int> exits;
    bool destroyEntering = false;
    int Total() const {
        int n = 0;
        for (auto& [name, count] : enters) n += count;
        return n;
    }
    void OnTriggerEnter2D(Collider2D* other) override { Enter(other->gameObject()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Enter(c.gameObject()); }
    void OnTriggerExit2D(Collider2D* other) override { ++exits[other->gameObject()->name()]; }

private:
    void Enter(GameObject* go) {
        ++enters[go->name()];
        if (destroyEntering) Destroy(go);
    }
};

// A panel's forces stay within its layer and it asks for no callbacks.
inline LayerOverrides PanelOverrides(int layer) {
    LayerOverrides o;
    o.includeLayers = kNoLayers;
    o.excludeLayers = kNoLayers;
    o.forceSendLayers = LayerBit(layer);
    o.forceReceiveLayers = LayerBit(layer);
    o.contactCaptureLayers = LayerBit(0);
    o.callbackLayers = kNoLayers;
    return o;
}

struct BoardPanel {
    GameObject* object = nullptr;
    Rigidbody2D* body = nullptr;
    PolygonCollider2D* collider = nullptr;
    std::vector<Vec2> holes;  // local
    std::vector<GameObject*> screws;

    Vec2 HoleWorld(size_t i) const { return object->transform()->TransformPoint(Vec3{holes[i], 0}).xy(); }
    Vec2 Position() const { return object->transform()->position().xy(); }
    float Angle() const {
        float z = object->transform()->eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

class ComponentBoard {
public:
    // A layer object on physics layer `layer` at depth z.
    GameObject* AddLayer(std::string name, int layer, float z = 0) {
        GameObject* go = GameObject::Create(std::move(name));
        go->SetLayer(layer);
        go->transform()->SetPosition({0, 0, z});
        return go;
    }

    // Wakes as a template copy does: once the panel and its holes all exist.
    BoardPanel AddPanel(GameObject* layerObject, Vec2 position, std::vector<Vec2> holes,
                        RigidbodyType2D type = RigidbodyType2D::Dynamic, bool screwed = true, Vec2 size = kPanelSize) {
        Engine& e = Engine::Current();
        e.SuspendWake();
        BoardPanel p;
        p.holes = holes;
        int layer = layerObject->layer();
        p.object = GameObject::Create("Panel_" + std::to_string(++panels_), layerObject->transform());
        p.object->SetLayer(layer);
        p.object->transform()->SetLocalPosition({position, 0});
        for (Vec2 h : holes) {
            GameObject* slot = GameObject::Create("Slot", p.object->transform());
            slot->SetLayer(layer);
            slot->transform()->SetLocalPosition({h, 0});
        }
        p.body = p.object->AddComponent<Rigidbody2D>();
        p.body->SetBodyType(type);
        p.collider = p.object->AddComponent<PolygonCollider2D>();
        PolygonShapeDesc d;
        d.kind = "roundedRect";
        d.size = size;
        d.cornerRadius = 0.2f;
        d.holesFrom = "Slot";
        d.holeRadius = kHoleRadius;
        p.collider->SetShapeDesc(d);
        p.collider->SetLayerOverrides(PanelOverrides(layer));
        e.ResumeWake(p.object);
        if (screwed)
            for (size_t i = 0; i < holes.size(); ++i) p.screws.push_back(AddScrew(layerObject, p.HoleWorld(i)));
        return p;
    }

    GameObject* AddScrew(GameObject* layerObject, Vec2 world) {
        GameObject* s = GameObject::Create("Screw_" + std::to_string(++screws_), layerObject->transform());
        s->SetLayer(layerObject->layer());
        s->transform()->SetPosition({world, layerObject->transform()->position().z});
        s->AddComponent<CircleCollider2D>()->SetRadius(kScrewRadius);
        return s;
    }

    EnterCounter* AddKillZone(Vec2 center = {0, -12}, Vec2 size = {40, 2}) {
        GameObject* go = GameObject::Create("KillZone");
        go->transform()->SetPosition({center, 0});
        auto* c = go->AddComponent<PolygonCollider2D>();
        c->SetPath(0, MakeRectanglePath({0, 0}, size));
        c->SetIsTrigger(true);
        return go->AddComponent<EnterCounter>();
    }

private:
    int panels_ = 0;
    int screws_ = 0;
};

// Sets a layer on an object and everything below it.
inline void SetLayerRecursively(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (Transform* c : go->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

}  // namespace ke::test
