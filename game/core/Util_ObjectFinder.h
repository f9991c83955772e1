#pragma once
// Collects scene objects below a parent by name or by component, depth-first
// with each object before its descendants; the parent itself is never included.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace kelvorn {

class Util_ObjectFinder : public ke::Component {
public:
    static std::vector<ke::GameObject*> FindObjectsByName(std::string_view objectName, ke::Transform* parent);
    // By registered component type name.
    static std::vector<ke::GameObject*> FindObjectsByComponentClass(std::string_view componentType, ke::Transform* parent);

    template <class T>
    static std::vector<ke::GameObject*> FindObjectsByComponentType(ke::Transform* parent) {
        std::vector<ke::GameObject*> out;
        if (parent) Walk(parent, out, [](ke::GameObject* g) { return g->GetComponent<T>() != nullptr; });
        return out;
    }

private:
    template <class Pred>
    static void Walk(ke::Transform* parent, std::vector<ke::GameObject*>& out, const Pred& match) {
        for (ke::Transform* child : parent->children()) {
            if (child->IsDestroyed()) continue;
            if (match(child->gameObject())) out.push_back(child->gameObject());
            Walk(child, out, match);
        }
    }
};

}  // namespace kelvorn
