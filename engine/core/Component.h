#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle: Awake once when the component's object is first active in the
// hierarchy (for a template copy: after the whole copy exists), then OnEnable
// when enabled; Start once before the first Update (components that became
// active in the same frame start in creation order); Update and LateUpdate
// each frame and FixedUpdate each physics step while enabled and active;
// OnDisable; OnDestroy.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ke {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name (components have no name of their own).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Delayed calls by method name in scaled time. They fire even while the
    // object is inactive, and never after it is destroyed. The name is the
    // cancel key; the member pointer lets the compiler check the method exists.
    template <class T>
    void Invoke(std::string name, void (T::*method)(), float delay) {
        static_assert(std::is_base_of_v<Component, T>);
        T* self = static_cast<T*>(this);
        ScheduleInvoke(std::move(name), [self, method] { (self->*method)(); }, delay, -1.0f);
    }
    template <class T>
    void InvokeRepeating(std::string name, void (T::*method)(), float delay, float repeatRate) {
        static_assert(std::is_base_of_v<Component, T>);
        T* self = static_cast<T*>(this);
        ScheduleInvoke(std::move(name), [self, method] { (self->*method)(); }, delay, repeatRate);
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Routines owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Callbacks from other modules (physics contacts, pointer on colliders).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    // Pointer pressed on this object's collider, and released after such a press.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults clear a flag so the frame loop stops calling them.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    void ScheduleInvoke(std::string name, std::function<void()> fn, float delay, float repeat);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool startQueued_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool wantsLateUpdate_ = true;
    int routineCount_ = 0;
};

// Invoke("Name", &Class::Name, delay) without repeating the name.
#define KE_INVOKE(Method, delay) \
    this->Invoke(#Method, &std::remove_cvref_t<decltype(*this)>::Method, (delay))
#define KE_INVOKE_REPEATING(Method, delay, rate) \
    this->InvokeRepeating(#Method, &std::remove_cvref_t<decltype(*this)>::Method, (delay), (rate))

}  // namespace ke

#include "engine/core/GameObject.h"

namespace ke {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace ke
