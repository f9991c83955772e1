#pragma once
// What Singleton<T> and InstanceOF<T> share: the registered instance of T,
// the lazy accessor and the registration step run when a component wakes.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace kelvorn::detail {

// The name a lazily created object gets: the component's type name.
std::string SharedInstanceName(const std::type_info& type);

template <class T>
struct SharedInstance {
    inline static ke::Ref<T> instance;

    static T* Lazy() {
        if (!instance) instance = ke::FindObjectOfType<T>();
        if (!instance) {
            auto* go = ke::GameObject::Create(SharedInstanceName(typeid(T)));
            instance = go->template AddComponent<T>();
        }
        return instance.Get();
    }

    // Returns false when this component is a duplicate and its object was destroyed.
    static bool Register(T* self, bool keepAcrossLoads) {
        if (!instance) {
            instance = self;
            if (keepAcrossLoads) ke::DontDestroyOnLoad(self->gameObject());
            return true;
        }
        if (instance.Get() != self) {
            ke::Destroy(self->gameObject());
            return false;
        }
        return true;
    }
};

}  // namespace kelvorn::detail
