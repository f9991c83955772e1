/*
 * Creates game objects through the current engine and passes on to it changes of active state,
 * layer and component list. The object stores the new value or component first and calls the
 * engine second, so the engine finds it already in place.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace ke {

GameObject::GameObject(std::string name, bool /*rect*/) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

const std::vector<Transform*>& GameObject::ChildrenOf(const GameObject* go) { return go->transform_->children(); }
GameObject* GameObject::ObjectOf(const Transform* t) { return t->gameObject(); }
const Transform* GameObject::ParentOf(const Transform* t) { return t->parent(); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent, true);
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().RefreshActiveState(this);
}

void GameObject::SetLayer(int layer) {
    // Layers 0 and 31 pass, while -1 or 32 is logged and leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        Log::Error("Layer {} of '{}' is outside 0..31", layer, name_);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    // With no engine current, the layer is just stored.
    if (Engine* e = Engine::CurrentOrNull()) e->NotifyLayerChanged(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    if (IsDestroyed()) {
        Log::Warn("Component added to destroyed object '{}'", name_);
    }
    c->gameObject_ = this;
    // The move hands over ownership but leaves the component at the same address, so c stays
    // usable below.
    components_.push_back(std::move(component));
    Engine::Current().AddComponentTo(this, c);
    return c;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_)
        if (!c->IsDestroyed()) out.push_back(c.get());
    return out;
}

}  // namespace ke
