// Creating objects, parenting them, finding them and destroying them.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace ke {

// A destroyed parent counts as none, and the object then becomes a root. No callbacks run here;
// they start when components are added or the active state changes.
GameObject* Engine::CreateObject(std::string name, Transform* parent, bool rect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    // Must match the position in objects_, because FreeDestroyed uses it to remove the object
    // without a search.
    go->ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    Transform* t = rect ? static_cast<Transform*>(new RectTransform()) : new Transform();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::unique_ptr<Component>(t));
    // Marked as awake from the start, so RefreshLiveState never calls Awake on a transform made
    // here.
    t->awakened_ = true;
    // The innermost scene under construction wins over the active one, so roots made by a builder
    // land in the scene it is building.
    Scene* target = !buildingScenes_.empty() ? buildingScenes_.back() : activeScene_;
    if (parent && !parent->IsDestroyed()) {
        go->scene_ = parent->gameObject()->scene_;
        t->parent_ = parent;
        parent->children_.push_back(t);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        AddRoot(go, target);
        go->activeInHierarchy_ = true;
    }
    return go;
}

// On an active object with waking not suspended, Awake and OnEnable run before this returns. Start
// is only queued.
void Engine::AddComponentTo(GameObject* /*go*/, Component* c) {
    if (!dynamic_cast<Transform*>(c)) behaviours_.push_back(c);
    RefreshLiveState(c);
}

void Engine::SetSubtreeScene(GameObject* go, Scene* scene) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
}

void Engine::AddRoot(GameObject* go, Scene* scene) {
    scene->roots_.push_back(go);
    SetSubtreeScene(go, scene);
}

// Leaves scene_ as it was; Reparent relies on that to put a detached root back into the same
// scene.
void Engine::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& r = go->scene_->roots_;
    auto it = std::find(r.begin(), r.end(), go);
    if (it != r.end()) r.erase(it);
}

// All links and scene pointers are updated before RefreshActiveState, because that may run
// callbacks, which then see the new hierarchy.
void Engine::Reparent(GameObject* child, Transform* newParent) {
    Transform* t = child->transform_;
    if (t->parent_) {
        auto& v = t->parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    } else {
        RemoveRoot(child);
    }
    t->parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(t);
        SetSubtreeScene(child, newParent->gameObject()->scene_);
    } else {
        AddRoot(child, child->scene_ ? child->scene_ : activeScene_);
    }
    t->MarkDirty();
    RefreshActiveState(child);
}

int Engine::RootSiblingIndex(const GameObject* go) const {
    if (!go->scene_) return -1;
    const auto& r = go->scene_->roots_;
    auto it = std::find(r.begin(), r.end(), go);
    return it == r.end() ? -1 : static_cast<int>(it - r.begin());
}

// The index applies to the list after the object is taken out. With roots A, B, C, moving A to 2
// gives B, C, A, and moving it to 9 is clamped to 2 with the same result.
void Engine::SetRootSiblingIndex(GameObject* go, int index) {
    if (!go->scene_) return;
    auto& r = go->scene_->roots_;
    auto it = std::find(r.begin(), r.end(), go);
    if (it == r.end()) return;
    r.erase(it);
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, go);
}

// Moves the whole tree containing the object, not just the object, since a subtree shares the
// scene of its root.
void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->IsDestroyed()) return;
    GameObject* root = go->transform_->root()->gameObject();
    if (root->scene_ == persistentScene_) return;
    RemoveRoot(root);
    AddRoot(root, persistentScene_);
}

// Depth-first search in sibling order, scene by scene. Roots and children are pushed in reverse so
// that the first sibling is popped first. An inactive object is skipped with everything below it.
GameObject* Engine::FindObjectByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        std::vector<GameObject*> stack(scene->roots_.rbegin(), scene->roots_.rend());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->activeInHierarchy()) continue;
            if (g->name_ == name) return g;
            const auto& ch = g->transform_->children_;
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
        }
    }
    return nullptr;
}

size_t Engine::LiveObjectCount() const {
    size_t n = 0;
    for (auto& o : objects_)
        if (!o->IsDestroyed()) ++n;
    return n;
}

// The object counts as destroyed and its callbacks have run when this returns, but its memory
// stays until FreeDestroyed. A second call on it before then does nothing.
void Engine::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A Transform cannot be destroyed on its own; destroy '{}' instead", c->name());
            return;
        }
        DestroyComponentNow(c);
    }
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // Slot and generation are stored because the object may be destroyed and freed before the
    // delay ends; RunDelayedDestroys resolves them and does not touch the raw pointer.
    delayedDestroys_.push_back({object, object->slot_, object->generation_, scaledTime_ + delaySeconds});
}

// Raising the generation makes existing handles to the object and its components stop resolving.
// The parent is added to the list before its children, and callbacks later run in that order.
void Engine::MarkDestroyed(GameObject* go, std::vector<GameObject*>& out) {
    go->destroyed_ = true;
    HandleEntry& h = handles_[go->slot_];
    h.object = nullptr;
    ++h.generation;
    for (auto& c : go->components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        HandleEntry& hc = handles_[c->slot_];
        hc.object = nullptr;
        ++hc.generation;
    }
    out.push_back(go);
    for (Transform* ch : go->transform_->children_) MarkDestroyed(ch->gameObject(), out);
}

// The whole subtree is marked before the first callback, so a callback that destroys another
// object of the same subtree returns early in Destroy instead of starting over.
void Engine::DestroyGameObjectNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    MarkDestroyed(go, subtree);
    Transform* t = go->transform_;
    if (t->parent_) {
        auto& v = t->parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
        t->parent_ = nullptr;
    } else {
        RemoveRoot(go);
    }
    for (GameObject* g : subtree) {
        g->activeInHierarchy_ = false;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            // Routines stop before OnDisable, the same order as when an object is deactivated.
            if (c->routineCount_ > 0) StopRoutinesOf(c);
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
        }
        for (Component* c : comps)
            if (c->awakened_ && !dynamic_cast<Transform*>(c)) c->OnDestroy();
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(g);
        destroyedObjects_.push_back(g);
    }
}

// The component stays in its object's list until FreeDestroyed, so loops over that list must check
// IsDestroyed.
void Engine::DestroyComponentNow(Component* c) {
    c->destroyed_ = true;
    HandleEntry& h = handles_[c->slot_];
    h.object = nullptr;
    ++h.generation;
    if (c->routineCount_ > 0) StopRoutinesOf(c);
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    if (c->awakened_) c->OnDestroy();
    destroyedComponents_.push_back(c);
}

// Frees memory, so no caller up the stack may still be using a destroyed object or component. The
// raw pointer lists are purged first, as the test reads the component itself.
void Engine::FreeDestroyed() {
    if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
    auto dead = [](Component* c) { return c->IsDestroyed(); };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), dead), pendingStarts_.end());

    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (Component* c : components) {
        GameObject* go = c->gameObject_;
        if (go->IsDestroyed()) continue;  // freed with its object below
        auto& v = go->components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                // The slot has to be read before the erase, which deletes the component.
                freeSlots_.push_back(c->slot_);
                v.erase(it);
                break;
            }
    }
    auto objects = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    for (GameObject* go : objects) {
        for (auto& c : go->components_) freeSlots_.push_back(c->slot_);
        freeSlots_.push_back(go->slot_);
        size_t i = go->ownerIndex_;
        // Swap and pop: freeing index 2 of 5 moves the last object from 4 to 2 and updates its
        // ownerIndex_. The order of objects_ is therefore not creation order.
        if (i != objects_.size() - 1) {
            std::swap(objects_[i], objects_.back());
            objects_[i]->ownerIndex_ = i;
        }
        objects_.pop_back();
    }
    // Scenes go last, after the objects that still point to them through scene_.
    deadScenes_.clear();
}
void Engine::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    // Entries that are not due yet move to the front and stay; the tail is due. It is taken out of
    // the member list before any Destroy, because callbacks may schedule further delayed destroys.
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [this](const PendingDestroy& d) { return d.due > scaledTime_ + kClockEpsilon; });
    due.assign(it, delayedDestroys_.end());
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due)
        if (Object* o = Resolve(d.slot, d.generation)) Destroy(o);
}

}  // namespace ke
