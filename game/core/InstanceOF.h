#pragma once
// Shared-instance base whose instance lives as long as its scene. A second
// copy that wakes while one is registered destroys its whole object.
#include "engine/core/Component.h"
#include "game/core/SharedInstance.h"

namespace kelvorn {

template <class T>
class InstanceOF : public ke::Component {
public:
    inline static ke::Ref<T>& instance = detail::SharedInstance<T>::instance;

    // The registered instance, found or created on demand.
    static T* Instance() { return detail::SharedInstance<T>::Lazy(); }

protected:
    // The registration step; subclasses do not override it.
    void Awake() final { detail::SharedInstance<T>::Register(static_cast<T*>(this), false); }
};

}  // namespace kelvorn
