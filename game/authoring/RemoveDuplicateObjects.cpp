/*
 * Groups objects by a key made of their body sprite and hole count, keeps and renames the first of
 * each key and destroys the rest. Start passes the active scene's roots, and other callers can
 * give their own list. One map from key to first object is carried through a run, so list order
 * decides which object stays.
 */
#include "game/authoring/RemoveDuplicateObjects.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(RemoveDuplicateObjects);

void RemoveDuplicateObjects::Reflect(ke::TypeBuilder<RemoveDuplicateObjects>&) {}

void RemoveDuplicateObjects::Start() { RemoveDuplicates(); }

void RemoveDuplicateObjects::RemoveDuplicates() {
    ke::Scene* scene = ke::Engine::Current().ActiveScene();
    if (!scene) return;
    RemoveDuplicates(scene->GetRootGameObjects());
}

void RemoveDuplicateObjects::RemoveDuplicates(const std::vector<ke::GameObject*>& roots) {
    removed.clear();
    std::map<std::string, ke::GameObject*> unique;
    // The tool's own object is no shape.
    for (ke::GameObject* g : roots)
        if (g && g != gameObject() && !g->IsDestroyed()) HandleRootObject(g, unique);
    if (!removed.empty()) ke::Log::Info("RemoveDuplicateObjects: {} duplicate shapes removed", removed.size());
}

void RemoveDuplicateObjects::HandleRootObject(ke::GameObject* rootObj, std::map<std::string, ke::GameObject*>& uniqueRootObjects) {
    std::string id = GenerateUniqueIdentifier(rootObj);
    std::string newName = GenerateNewName(rootObj);
    if (auto it = uniqueRootObjects.find(id); it != uniqueRootObjects.end()) {
        ke::Log::Info("RemoveDuplicateObjects: '{}' repeats '{}' ({})", rootObj->name(), it->second->name(), id);
        // A duplicate is never renamed, so this is the name it came with.
        removed.push_back(rootObj->name());
        ke::Destroy(rootObj);
        return;
    }
    uniqueRootObjects[id] = rootObj;
    rootObj->SetName(newName);
}

namespace {

struct ShapeKey {
    std::string sprite;
    int holes = 0;
};

ShapeKey KeyOf(ke::GameObject* rootObj) {
    ShapeKey k;
    // Only direct children count. A root without a Body sprite keeps an empty name, so such roots
    // differ by hole count alone.
    for (ke::Transform* c : rootObj->transform()->children()) {
        ke::GameObject* child = c->gameObject();
        if (child->name() == "Body")
            if (auto* r = child->GetComponent<ke::SpriteRenderer>()) k.sprite = r->sprite ? r->sprite->name : std::string();
        if (child->name() == "Slot") ++k.holes;
    }
    return k;
}

}  // namespace

std::string RemoveDuplicateObjects::GenerateUniqueIdentifier(ke::GameObject* rootObj) {
    ShapeKey k = KeyOf(rootObj);
    // Sprite "Shape_Disc" with 3 holes gives "Shape_Disc_s3".
    return fmt::format("{}_s{}", k.sprite, k.holes);
}

std::string RemoveDuplicateObjects::GenerateNewName(ke::GameObject* rootObj) {
    ShapeKey k = KeyOf(rootObj);
    std::string s = k.sprite;
    // 6 is the length of "Shape_", and each search starts again from the front. Sprite
    // "Shape_Disc" with 3 holes ends as "(3 Slots) Disc ", including the space at the end.
    for (size_t at; (at = s.find("Shape_")) != std::string::npos;) s.erase(at, 6);
    return fmt::format("({} Slots) {} ", k.holes, s);
}

}  // namespace kelvorn
