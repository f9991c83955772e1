#pragma once
// Weak handle to an Object. Null once the target is destroyed (from the moment
// Destroy is called) or once its engine is gone. Game code keeps Refs and
// uses raw pointers only within one call.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace ke {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) { Assign(o.Get()); }

    Ref& operator=(T* p) { Assign(p); return *this; }
    Ref& operator=(std::nullptr_t) { Reset(); return *this; }

    T* Get() const {
        if (serial_ == 0) return nullptr;
        Object* o = detail::ResolveHandle(serial_, slot_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { serial_ = slot_ = generation_ = 0; }

    // Identity, whether or not the target still lives.
    bool SameTarget(const Ref& o) const { return serial_ == o.serial_ && slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // True when the handle was set to something, even if that is gone now.
    bool WasAssigned() const { return serial_ != 0; }
    size_t Hash() const { return (size_t(serial_) << 48) ^ (size_t(slot_) << 20) ^ generation_; }

private:
    void Assign(T* p) {
        if (!p || p->IsDestroyed()) { Reset(); return; }
        const Object* o = p;
        serial_ = o->EngineSerial();
        slot_ = o->HandleSlot();
        generation_ = o->HandleGeneration();
    }
    uint32_t serial_ = 0, slot_ = 0, generation_ = 0;
};

// Checked downcast of a handle.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace ke

template <class T>
struct std::hash<ke::Ref<T>> {
    size_t operator()(const ke::Ref<T>& r) const { return r.Hash(); }
};
