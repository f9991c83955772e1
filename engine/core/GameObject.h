#pragma once
// A scene object: name, active flag, physics layer, transform and an ordered
// list of components it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace ke {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the scene new objects go to (the scene being built,
    // else the active scene), under parent when one is given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !IsDestroyed(); }
    void SetActive(bool active);

    // Physics layer index 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T> T* AddComponent();
    // Adds a component made elsewhere (the component registry does this).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent() const;

    // Live components, in the order they were added.
    std::vector<Component*> Components() const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int i) const { return components_[static_cast<size_t>(i)].get(); }

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, bool rect);
    template <class T, class F> static bool VisitDepthFirst(const GameObject* go, bool includeInactive, F&& f);
    // Keep the templates below free of Transform's definition (headers include each other).
    static const std::vector<Transform*>& ChildrenOf(const GameObject* go);
    static GameObject* ObjectOf(const Transform* t);
    static const Transform* ParentOf(const Transform* t);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t ownerIndex_ = 0;  // position in the engine's object list
};

}  // namespace ke

#include "engine/core/Transform.h"

namespace ke {

template <class T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Pre-order walk; stops as soon as f returns false. Returns false when stopped.
template <class T, class F> bool GameObject::VisitDepthFirst(const GameObject* go, bool includeInactive, F&& f) {
    if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) return true;
    for (auto& c : go->components_)
        if (!c->IsDestroyed())
            if (T* t = dynamic_cast<T*>(c.get()))
                if (!f(t)) return false;
    for (Transform* child : ChildrenOf(go))
        if (!VisitDepthFirst<T>(ObjectOf(child), includeInactive, f)) return false;
    return true;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst<T>(this, includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitDepthFirst<T>(this, includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = ParentOf(t)) {
        const GameObject* g = ObjectOf(t);
        if (g->IsDestroyed()) continue;
        for (auto& c : g->components_)
            if (!c->IsDestroyed())
                if (T* r = dynamic_cast<T*>(c.get())) return r;
    }
    return nullptr;
}

}  // namespace ke
