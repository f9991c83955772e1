#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"

namespace ke {
namespace {

Engine* g_current = nullptr;
uint32_t g_lastSerial = 0;

// Delays are given as floats while clocks add up in doubles; a microsecond of
// slack keeps "0.1 s after five 0.02 s frames" from slipping a frame.
constexpr double kTimeEpsilon = 1e-6;

std::vector<std::function<void(Engine&)>>& CreateHooks() {
    static std::vector<std::function<void(Engine&)>> hooks;
    return hooks;
}

}  // namespace

namespace detail {
Object* ResolveHandle(uint32_t engineSerial, uint32_t slot, uint32_t generation) {
    Engine* e = g_current;
    if (!e || e->serial_ != engineSerial) return nullptr;
    return e->Resolve(slot, generation);
}
}  // namespace detail

Object* Engine::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= handles_.size()) return nullptr;
    const HandleEntry& h = handles_[slot];
    return h.generation == generation ? h.object : nullptr;
}

Engine::Engine(EngineOptions options) : serial_(++g_lastSerial), clock_(std::make_unique<SystemWallClock>()) {
    if (g_current) Log::Error("A second engine was created while another is live; the new one becomes current");
    g_current = this;
    handles_.push_back({});  // slot 0 is never used, so a zero handle is null
    auto persistent = std::make_unique<Scene>();
    persistent->name_ = "DontDestroyOnLoad";
    persistent->persistent_ = true;
    persistent->handle_ = nextSceneHandle_++;
    persistentScene_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    activeScene_ = NewScene("Untitled", -1);
    // A new engine starts like a fresh launch.
    Random::Shared().Seed(options.randomSeed ? options.randomSeed : Random::kDefaultSeed);
    Application::Reset();
    LocalTime::Reset();
    for (auto& hook : CreateHooks()) hook(*this);
}

Engine::~Engine() {
    // Routines first: their frames may hold objects' locals but never run again.
    for (auto& t : routines_)
        if (t->root) t->root.destroy();
    routines_.clear();
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) DestroySceneObjects(it->get());
    FreeDestroyed();
    objects_.clear();
    systems_.clear();
    systemsByType_.clear();
    if (g_current == this) g_current = nullptr;
}

ManualWallClock& Engine::UseManualClock(DateTime startUtc) {
    auto clock = std::make_unique<ManualWallClock>(startUtc);
    ManualWallClock& ref = *clock;
    clock_ = std::move(clock);
    return ref;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fputs("kelvorn: no engine is live\n", stderr);
        std::abort();
    }
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::AddCreateHook(std::function<void(Engine&)> hook) { CreateHooks().push_back(std::move(hook)); }

// ---- handles ----

void Engine::RegisterObject(Object* o) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(handles_.size());
        handles_.push_back({});
    }
    handles_[slot].object = o;
    o->slot_ = slot;
    o->generation_ = handles_[slot].generation;
    o->engineSerial_ = serial_;
    o->creationSerial_ = nextCreationSerial_++;
}

void Engine::ReleaseSlot(Object* o) {
    HandleEntry& h = handles_[o->slot_];
    if (h.object == o) {
        h.object = nullptr;
        ++h.generation;
    }
    freeSlots_.push_back(o->slot_);
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, Transform* parent, bool rect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    go->ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    Transform* t = rect ? static_cast<Transform*>(new RectTransform()) : new Transform();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::unique_ptr<Component>(t));
    t->awakened_ = true;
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

void Engine::AddComponentTo(GameObject* /*go*/, Component* c) {
    if (!dynamic_cast<Transform*>(c)) behaviours_.push_back(c);
    RefreshLiveState(c);
}

void Engine::AddRoot(GameObject* go, Scene* scene) {
    scene->roots_.push_back(go);
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
}

void Engine::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& r = go->scene_->roots_;
    auto it = std::find(r.begin(), r.end(), go);
    if (it != r.end()) r.erase(it);
}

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
        Scene* s = newParent->gameObject()->scene_;
        std::vector<GameObject*> stack{child};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->scene_ = s;
            for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
        }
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

void Engine::SetRootSiblingIndex(GameObject* go, int index) {
    if (!go->scene_) return;
    auto& r = go->scene_->roots_;
    auto it = std::find(r.begin(), r.end(), go);
    if (it == r.end()) return;
    r.erase(it);
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, go);
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->IsDestroyed()) return;
    GameObject* root = go->transform_->root()->gameObject();
    if (root->scene_ == persistentScene_) return;
    RemoveRoot(root);
    AddRoot(root, persistentScene_);
}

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

// ---- activation and lifecycle ----

void Engine::RefreshActiveState(GameObject* go) {
    if (go->IsDestroyed()) return;
    Transform* p = go->transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    bool now = go->activeSelf_ && parentActive;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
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
    if (active && wakeSuspended_ == 0 && !c->awakened_) {
        c->awakened_ = true;
        c->Awake();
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

void Engine::ResumeWake(GameObject* root) {
    if (root) pendingWakeRoots_.push_back(root);
    if (wakeSuspended_ > 0) --wakeSuspended_;
    if (wakeSuspended_ > 0) return;
    auto roots = std::move(pendingWakeRoots_);
    pendingWakeRoots_.clear();
    for (auto& r : roots)
        if (GameObject* g = r.Get()) WakeTree(g);
}

// ---- destruction ----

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
    delayedDestroys_.push_back({object, object->slot_, object->generation_, scaledTime_ + delaySeconds});
}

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
        if (i != objects_.size() - 1) {
            std::swap(objects_[i], objects_.back());
            objects_[i]->ownerIndex_ = i;
        }
        objects_.pop_back();
    }
    for (auto& s : deadScenes_) (void)s;
    deadScenes_.clear();
}

// ---- frame loop ----

void Engine::Step(float dt) {
    if (!(dt >= 0)) dt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    scaledTime_ += deltaTime_;

    ProcessSceneOps();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();
    RunPendingStarts();
    RunFixedSteps();
    RunUpdates();
    RunInvokes();
    RunDelayedDestroys();
    RunRoutines();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens();
    RunLateUpdates();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndFrame();
    FreeDestroyed();
}

void Engine::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](Component* a, Component* b) { return a->CreationSerial() < b->CreationSerial(); });
        for (Component* c : batch) {
            if (c->IsDestroyed()) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    float frameDelta = deltaTime_;
    while (fixedAccumulator_ + 1e-9 >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
        fixedTime_ += kFixedDeltaTime;
        inFixedStep_ = true;
        deltaTime_ = kFixedDeltaTime;
        size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = behaviours_[i];
            if (c->IsDestroyed() || !c->started_ || !c->live_ || !c->wantsFixedUpdate_) continue;
            c->FixedUpdate();
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(kFixedDeltaTime);
        deltaTime_ = frameDelta;
        inFixedStep_ = false;
    }
    // Drop a backlog the frame could not catch up with.
    if (fixedAccumulator_ >= kFixedDeltaTime) fixedAccumulator_ = 0;
}

void Engine::RunUpdates() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c->IsDestroyed() || !c->started_ || !c->live_ || !c->wantsUpdate_) continue;
        c->Update();
    }
}

void Engine::RunLateUpdates() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c->IsDestroyed() || !c->started_ || !c->live_ || !c->wantsLateUpdate_) continue;
        c->LateUpdate();
    }
}

// ---- delayed calls ----

void Engine::ScheduleInvoke(Component* owner, std::string name, std::function<void()> fn, float delay, float repeat) {
    if (!owner || owner->IsDestroyed()) return;
    invokes_.push_back({owner, owner->slot_, owner->generation_, std::move(name), std::move(fn),
                        scaledTime_ + std::max(0.0f, delay), repeat, nextInvokeSeq_++, false});
}

void Engine::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& i : invokes_)
        if (i.owner == owner && i.name == name && Resolve(i.slot, i.generation)) i.cancelled = true;
}

void Engine::CancelAllInvokes(const Component* owner) {
    for (auto& i : invokes_)
        if (i.owner == owner && Resolve(i.slot, i.generation)) i.cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view name) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.owner == owner && (name.empty() || i.name == name) && Resolve(i.slot, i.generation))
            return true;
    return false;
}

void Engine::RunInvokes() {
    if (invokes_.empty()) return;
    std::vector<uint64_t> due;
    for (auto& i : invokes_)
        if (!i.cancelled && i.due <= scaledTime_ + kTimeEpsilon) due.push_back(i.seq);
    if (!due.empty()) {
        // Fire in order of due time, then of scheduling.
        std::vector<std::pair<double, uint64_t>> order;
        for (auto& i : invokes_)
            if (std::find(due.begin(), due.end(), i.seq) != due.end()) order.push_back({i.due, i.seq});
        std::sort(order.begin(), order.end());
        for (auto& [when, seq] : order) {
            (void)when;
            size_t idx = invokes_.size();
            for (size_t k = 0; k < invokes_.size(); ++k)
                if (invokes_[k].seq == seq) { idx = k; break; }
            if (idx == invokes_.size() || invokes_[idx].cancelled) continue;
            if (!Resolve(invokes_[idx].slot, invokes_[idx].generation)) {
                invokes_[idx].cancelled = true;
                continue;
            }
            std::function<void()> fn = invokes_[idx].fn;
            if (invokes_[idx].repeat > 0) {
                invokes_[idx].due += invokes_[idx].repeat;
            } else {
                invokes_[idx].cancelled = true;
            }
            fn();
        }
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [this](const PendingInvoke& i) { return i.cancelled || !Resolve(i.slot, i.generation); }),
                   invokes_.end());
}

void Engine::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [this](const PendingDestroy& d) { return d.due > scaledTime_ + kTimeEpsilon; });
    due.assign(it, delayedDestroys_.end());
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due)
        if (Object* o = Resolve(d.slot, d.generation)) Destroy(o);
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner || owner->IsDestroyed()) return {};
    if (!owner->gameObject_->activeInHierarchy()) {
        Log::Warn("A routine could not start because '{}' is inactive", owner->name());
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->owner = owner;
    task->ownerSlot = owner->slot_;
    task->ownerGeneration = owner->generation_;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineHandle h{task->id};
    RoutineTask* raw = task.get();
    routines_.push_back(std::move(task));
    ++owner->routineCount_;
    raw->running = true;
    raw->leaf.resume();
    raw->running = false;
    if (raw->done || raw->stopped) StopTask(*raw);
    return h;
}

void Engine::StopTask(RoutineTask& t) {
    if (!t.stopped) {
        t.stopped = true;
        if (Component* c = static_cast<Component*>(Resolve(t.ownerSlot, t.ownerGeneration))) --c->routineCount_;
        else if (t.owner && t.owner->routineCount_ > 0 && !t.owner->IsDestroyed()) --t.owner->routineCount_;
    }
    if (!t.running && t.root) {
        t.root.destroy();
        t.root = {};
    }
}

void Engine::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto& t : routines_)
        if (t->id == h.id) {
            StopTask(*t);
            return;
        }
}

void Engine::StopRoutinesOf(const Component* owner) {
    if (owner->routineCount_ <= 0) return;
    for (auto& t : routines_)
        if (t->owner == owner && !t->stopped) StopTask(*t);
    const_cast<Component*>(owner)->routineCount_ = 0;
}

bool Engine::IsRoutineRunning(RoutineHandle h) const {
    for (auto& t : routines_)
        if (t->id == h.id) return !t->stopped && !t->done;
    return false;
}

void Engine::RunRoutines() {
    inRoutinePhase_ = true;
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *routines_[i];
        if (t.stopped || t.done) continue;
        auto* owner = static_cast<Component*>(Resolve(t.ownerSlot, t.ownerGeneration));
        if (!owner || !owner->gameObject_->activeInHierarchy()) {
            StopTask(t);
            continue;
        }
        bool ready = false;
        switch (t.wait) {
            case RoutineWait::None: ready = true; break;
            case RoutineWait::Frame: ready = frameCount_ > t.waitFrame; break;
            case RoutineWait::ScaledTime: ready = frameCount_ > t.waitFrame && scaledTime_ + kTimeEpsilon >= t.until; break;
            case RoutineWait::UnscaledTime: ready = frameCount_ > t.waitFrame && unscaledTime_ + kTimeEpsilon >= t.until; break;
            case RoutineWait::Async: ready = !t.op || t.op->isDone; break;
        }
        if (!ready) continue;
        t.wait = RoutineWait::None;
        t.op.reset();
        t.running = true;
        t.leaf.resume();
        t.running = false;
        if (t.done || t.stopped) StopTask(t);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineTask>& t) { return t->stopped && !t->root; }),
                    routines_.end());
    inRoutinePhase_ = false;
}

// ---- scenes ----

Scene* Engine::NewScene(std::string name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->name_ = std::move(name);
    s->buildIndex_ = buildIndex;
    s->handle_ = nextSceneHandle_++;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    return raw;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : buildList_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    buildList_.push_back({std::move(name), std::move(builder)});
}

std::string Engine::SceneNameInBuildList(int index) const {
    if (index < 0 || index >= SceneCountInBuildList()) return {};
    return buildList_[static_cast<size_t>(index)].first;
}

bool Engine::HasScene(std::string_view name) const {
    for (auto& [n, b] : buildList_)
        if (n == name) return true;
    return false;
}

void Engine::BuildScene(Scene* scene, const SceneBuilder& builder) {
    buildingScenes_.push_back(scene);
    if (builder) builder(*scene);
    buildingScenes_.pop_back();
}

void Engine::DestroySceneObjects(Scene* scene) {
    auto roots = scene->roots_;
    for (GameObject* r : roots)
        if (!r->IsDestroyed()) DestroyGameObjectNow(r);
}

void Engine::RemoveScene(Scene* scene) {
    scene->loaded_ = false;
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
        if (it->get() == scene) {
            deadScenes_.push_back(std::move(*it));
            scenes_.erase(it);
            break;
        }
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (!s->persistent_) activeScene_ = s.get();
        if (!activeScene_) activeScene_ = NewScene("Untitled", -1);
    }
}

void Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = -1;
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].first == name) index = static_cast<int>(i);
    if (index < 0) {
        Log::Error("Scene '{}' is not in the build list; nothing was loaded", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            if (!s->persistent_) old.push_back(s.get());
        for (Scene* s : old) DestroySceneObjects(s);
        for (Scene* s : old) {
            s->loaded_ = false;
            for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
                if (it->get() == s) {
                    deadScenes_.push_back(std::move(*it));
                    scenes_.erase(it);
                    break;
                }
        }
        activeScene_ = nullptr;
    }
    Scene* s = NewScene(std::string(name), index);
    if (!activeScene_) activeScene_ = s;
    // The builder list may change while a builder runs; keep a copy.
    SceneBuilder builder = buildList_[static_cast<size_t>(index)].second;
    BuildScene(s, builder);
}

AsyncOperation Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperation op;
    if (!HasScene(name)) Log::Error("Scene '{}' is not in the build list; nothing will be loaded", name);
    sceneOps_.push_back({SceneOp::Load, std::string(name), mode, nullptr, 0, frameCount_, op});
    return op;
}

AsyncOperation Engine::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(FindLoadedScene(name));
}

AsyncOperation Engine::UnloadSceneAsync(Scene* scene) {
    AsyncOperation op;
    if (!scene || scene->persistent_) {
        Log::Error("Unload of a scene that is not loaded");
        sceneOps_.push_back({SceneOp::Unload, {}, LoadSceneMode::Single, nullptr, 0, frameCount_, op});
        return op;
    }
    sceneOps_.push_back({SceneOp::Unload, scene->name_, LoadSceneMode::Single, scene, scene->handle_, frameCount_, op});
    return op;
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene || scene->persistent_ || !scene->loaded_) return;
    DestroySceneObjects(scene);
    RemoveScene(scene);
}

void Engine::ProcessSceneOps() {
    if (sceneOps_.empty()) return;
    std::vector<SceneOp> ready;
    auto it = std::stable_partition(sceneOps_.begin(), sceneOps_.end(),
                                    [this](const SceneOp& op) { return op.requestedFrame >= frameCount_; });
    ready.assign(std::make_move_iterator(it), std::make_move_iterator(sceneOps_.end()));
    sceneOps_.erase(it, sceneOps_.end());
    for (auto& op : ready) {
        if (op.kind == SceneOp::Load) {
            if (HasScene(op.name)) LoadScene(op.name, op.mode);
        } else if (op.scene) {
            // The scene may have been unloaded meanwhile; match it by handle.
            for (auto& s : scenes_)
                if (s->handle_ == op.handle) {
                    UnloadScene(s.get());
                    break;
                }
        }
        op.op.state()->Complete();
    }
}

void Engine::SetActiveScene(Scene* scene) {
    if (scene && scene->loaded_ && !scene->persistent_) activeScene_ = scene;
}

std::string Engine::ActiveSceneName() const { return activeScene_ ? activeScene_->name_ : std::string(); }

int Engine::LoadedSceneCount() const { return static_cast<int>(scenes_.size()) - 1; }

Scene* Engine::LoadedSceneAt(int index) const {
    if (index < 0 || index + 1 >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[static_cast<size_t>(index + 1)].get();
}

Scene* Engine::FindLoadedScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (!s->persistent_ && s->name_ == name) return s.get();
    return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : roots_)
        if (!g->IsDestroyed()) out.push_back(g);
    return out;
}

}  // namespace ke
