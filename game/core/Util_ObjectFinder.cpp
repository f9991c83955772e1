/*
 * Collects the objects under a given parent that match a name or carry a component of a named
 * type. Both searches hand Walk a test and an output list, and a null parent yields an empty list.
 */
#include "game/core/Util_ObjectFinder.h"

#include "engine/core/Registry.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Util_ObjectFinder);

std::vector<ke::GameObject*> Util_ObjectFinder::FindObjectsByName(std::string_view objectName, ke::Transform* parent) {
    std::vector<ke::GameObject*> out;
    if (parent) Walk(parent, out, [&](ke::GameObject* g) { return g->name() == objectName; });
    return out;
}

std::vector<ke::GameObject*> Util_ObjectFinder::FindObjectsByComponentClass(std::string_view componentType,
                                                                            ke::Transform* parent) {
    std::vector<ke::GameObject*> out;
    if (!parent) return out;
    Walk(parent, out, [&](ke::GameObject* g) {
        for (ke::Component* c : g->Components()) {
            const ke::TypeInfo* t = ke::TypeRegistry::Instance().Of(c);
            // The registered name must match exactly, and unregistered components are passed over.
            // Returning at the first match settles the object even if it carries several such
            // components.
            if (t && t->name == componentType) return true;
        }
        return false;
    });
    return out;
}

}  // namespace kelvorn
