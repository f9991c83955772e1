// Activation in the hierarchy and the Awake / OnEnable / OnDisable calls it drives.
#include "engine/core/Engine.h"

namespace ke {

// Combines the object's own flag with its parent's cached state and goes on to the children only
// when the result differs from the cached value. A child switched off by itself stays false when
// its parent turns on, so its whole branch is skipped.
void Engine::RefreshActiveState(GameObject* go) {
    if (go->IsDestroyed()) return;
    Transform* p = go->transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    bool now = go->activeSelf_ && parentActive;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    // Iterates over copies here and for the children, since the callbacks may change the
    // originals. Each entry is then checked again for being destroyed or moved elsewhere.
    std::vector<Component*> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->IsDestroyed() || c->gameObject_ != go) continue;
        if (!now && c->routineCount_ > 0) StopRoutinesOf(c);
        RefreshLiveState(c);
    }
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* ch : children)
        if (!ch->IsDestroyed() && ch->parent_ == go->transform_) RefreshActiveState(ch->gameObject());
}

void Engine::RefreshLiveState(Component* c) {
    if (c->IsDestroyed()) return;
    GameObject* go = c->gameObject_;
    bool active = go->activeInHierarchy();
    // The flag is set before the call, so a nested refresh from inside Awake cannot run Awake
    // twice.
    if (active && wakeSuspended_ == 0 && !c->awakened_) {
        c->awakened_ = true;
        c->Awake();
        // Awake may have destroyed the component or switched its object off, so both are read
        // again before OnEnable.
        if (c->IsDestroyed()) return;
        active = go->activeInHierarchy();
    }
    bool shouldBeLive = active && c->enabled_ && c->awakened_ && wakeSuspended_ == 0;
    if (shouldBeLive && !c->live_) {
        c->live_ = true;
        if (!c->started_ && !c->startQueued_ && !dynamic_cast<Transform*>(c)) {
            c->startQueued_ = true;
            pendingStarts_.push_back(c);
        }
        c->OnEnable();
    } else if (!shouldBeLive && c->live_ && (!active || !c->enabled_)) {
        // Suspended waking alone does not lead here: a component that is already live stays live
        // until it is disabled or its object goes inactive.
        c->live_ = false;
        c->OnDisable();
    }
}

void Engine::NotifyLayerChanged(GameObject* go) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectLayerChanged(go);
}

void Engine::WakeTree(GameObject* go) {
    if (go->IsDestroyed() || !go->activeInHierarchy()) return;
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps)
        if (!c->IsDestroyed()) RefreshLiveState(c);
    std::vector<Transform*> children = go->transform_->children_;
    for (Transform* ch : children)
        if (!ch->IsDestroyed()) WakeTree(ch->gameObject());
}

// Nested suspensions are counted: at 2 the first call only queues its root, and the second wakes
// every queued root still alive.
void Engine::ResumeWake(GameObject* root) {
    if (root) pendingWakeRoots_.push_back(root);
    if (wakeSuspended_ > 0) --wakeSuspended_;
    if (wakeSuspended_ > 0) return;
    auto roots = std::move(pendingWakeRoots_);
    pendingWakeRoots_.clear();
    for (auto& r : roots)
        if (GameObject* g = r.Get()) WakeTree(g);
}

}  // namespace ke
