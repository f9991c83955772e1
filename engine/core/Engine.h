#pragma once
// The engine instance: objects and their handles, scenes, the frame loop,
// clocks, delayed calls, routines and the systems other modules install.
//
// One frame is one call of Step(dt):
//   1. clocks advance (scaled by the time scale), finished async scene work
//   2. systems' input phase (pointer, collider presses and releases)
//   3. pending Starts, in creation order
//   4. fixed steps of 0.02 s from an accumulator (at most 5 per frame):
//      FixedUpdate, then systems' fixed phase (physics)
//   5. Update
//   6. delayed calls that are due
//   7. routines
//   8. systems' tween phase
//   9. LateUpdate
//  10. systems' end-of-frame phase, then memory of destroyed objects is freed
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"

namespace ke {

// A module's per-engine service, called at fixed points of the frame. Modules
// keep their mutable state in one, so a new engine is a clean slate by
// construction; only what is the same for every engine (generated art and
// clips, parsed templates, registered types) is kept for the process.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    virtual void OnTweens() {}
    virtual void OnEndFrame() {}
    // A frame the game does not step (see Engine::AddFrameHold): only
    // what runs beside the game (a full-screen ad, a system form) moves.
    virtual void OnHeldFrame(float /*dt*/) {}
    // An object is being destroyed (handles already read as null).
    virtual void OnObjectDestroyed(GameObject*) {}
    // An object's physics layer changed (GameObject::SetLayer).
    virtual void OnObjectLayerChanged(GameObject*) {}
};

struct EngineOptions {
    // Seed of the shared random source; 0 keeps the default seed.
    uint32_t randomSeed = 0;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();
    uint32_t Serial() const { return serial_; }

    // Called at the end of every engine's construction (game-wide statics reset here).
    static void AddCreateHook(std::function<void(Engine&)> hook);

    void Step(float dt);

    // While a hold is active, Step runs no game code and moves no game clock
    // (as a phone pauses the app under a full-screen ad); it only gives the
    // systems their OnHeldFrame. Wall clocks run on.
    void AddFrameHold() { ++frameHolds_; }
    void ReleaseFrameHold() { if (frameHolds_ > 0) --frameHolds_; }
    bool FramesHeld() const { return frameHolds_ > 0; }

    // Clocks.
    double ScaledTime() const { return scaledTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int64_t FrameCount() const { return frameCount_; }
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 5;
    // Slack of every clock comparison: delays are floats while the clocks add
    // up in doubles, so "0.1 s after five 0.02 s frames" must not slip a frame.
    static constexpr double kClockEpsilon = 1e-6;
    double FixedTime() const { return fixedTime_; }
    bool InFixedStep() const { return inFixedStep_; }

    // Wall clocks (UTC and local): the system's, unless a test gives its own.
    const WallClock& Clock() const { return *clock_; }
    void SetWallClock(std::unique_ptr<WallClock> clock) { clock_ = std::move(clock); }
    // Replaces the wall clock by one that only moves when told; returns it.
    ManualWallClock& UseManualClock(DateTime startUtc = DateTime::Utc(2025, 1, 1));
    DateTime UtcNow() const { return clock_->UtcNow(); }
    DateTime LocalNow() const { return clock_->LocalNow(); }

    // The random source the game draws from (Random::Shared), started from
    // the options' seed.
    Random& SharedRandom() { return random_; }

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent, bool rect);
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* object);
    // First live component of type T on an object active in the hierarchy:
    // objects kept across loads first, then scenes in load order, depth-first.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // First root-or-descendant object with the name, in find order.
    GameObject* FindObjectByName(std::string_view name) const;
    size_t LiveObjectCount() const;

    // Wakes are held back while a suspension is active (template copies wake
    // only once whole); ResumeWake wakes what the subtree of root holds.
    void SuspendWake() { ++wakeSuspended_; }
    void ResumeWake(GameObject* root);
    bool WakeSuspended() const { return wakeSuspended_ > 0; }

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    int SceneCountInBuildList() const { return static_cast<int>(buildList_.size()); }
    std::string SceneNameInBuildList(int index) const;
    bool HasScene(std::string_view name) const;
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation UnloadSceneAsync(std::string_view name);
    AsyncOperation UnloadSceneAsync(Scene* scene);
    void UnloadScene(Scene* scene);
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    std::string ActiveSceneName() const;
    int LoadedSceneCount() const;  // not counting the kept-objects scene
    Scene* LoadedSceneAt(int index) const;
    Scene* FindLoadedScene(std::string_view name) const;
    Scene* PersistentScene() const { return persistentScene_; }

    // Systems, created on first use and kept for the engine's life.
    template <class T> T& GetSystem();
    template <class T> T* FindSystem() const;

    // Used by Transform, Component and the routines.
    void Reparent(GameObject* child, Transform* newParent);
    int RootSiblingIndex(const GameObject* go) const;
    void SetRootSiblingIndex(GameObject* go, int index);
    void RefreshActiveState(GameObject* go);
    void RefreshLiveState(Component* c);
    void NotifyLayerChanged(GameObject* go);
    void AddComponentTo(GameObject* go, Component* c);
    void ScheduleInvoke(Component* owner, std::string name, std::function<void()> fn, float delay, float repeat);
    void CancelInvoke(const Component* owner, std::string_view name);
    void CancelAllInvokes(const Component* owner);
    bool IsInvoking(const Component* owner, std::string_view name) const;
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle h) const;
    Object* Resolve(uint32_t slot, uint32_t generation) const;

private:
    struct HandleEntry {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    struct PendingInvoke {
        Component* owner;
        uint32_t slot, generation;
        std::string name;
        std::function<void()> fn;
        double due;
        float repeat;
    };
    // Position of a delayed call in the firing order: due time, then scheduling.
    struct InvokeKey {
        double due;
        uint64_t seq;
        bool operator>(const InvokeKey& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct PendingDestroy {
        Object* object;
        uint32_t slot, generation;
        double due;
    };
    struct SceneOp {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        Scene* scene;
        int handle;
        int64_t requestedFrame;
        AsyncOperation op;
    };

    void RegisterObject(Object* o);
    void DestroyGameObjectNow(GameObject* go);
    void MarkDestroyed(GameObject* go, std::vector<GameObject*>& out);
    void DestroyComponentNow(Component* c);
    void WakeTree(GameObject* go);
    void AwakeComponent(Component* c);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunInvokes();
    void QueueInvoke(InvokeKey key);
    void CompactInvokeQueue();
    void RunRoutines();
    void RunLateUpdates();
    void RunDelayedDestroys();
    void ProcessSceneOps();
    void FreeDestroyed();
    void StopTask(RoutineTask& task);
    Scene* NewScene(std::string name, int buildIndex);
    void BuildScene(Scene* scene, const SceneBuilder& builder);
    void DestroySceneObjects(Scene* scene);
    void RemoveScene(Scene* scene);
    void AddRoot(GameObject* go, Scene* scene);
    static void SetSubtreeScene(GameObject* go, Scene* scene);
    void RemoveRoot(GameObject* go);
    template <class T, class F> void ForEachInFindOrder(bool includeInactive, F&& f) const;

    friend class GameObject;
    friend class Component;
    friend class Object;
    friend Object* detail::ResolveHandle(uint32_t, uint32_t, uint32_t);

    uint32_t serial_;
    uint64_t nextCreationSerial_ = 1;
    std::vector<HandleEntry> handles_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // creation order; compacted at end of frame
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    // Delayed calls by scheduling number, and a min-heap of their keys. A
    // cancelled call leaves its key behind; keys that find no call, or a call
    // due at another time, are skipped when they come up.
    std::unordered_map<uint64_t, PendingInvoke> invokes_;
    std::vector<InvokeKey> invokeQueue_;
    size_t invokeSweepAt_ = 64;
    uint64_t nextInvokeSeq_ = 1;
    std::vector<PendingDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineTask>> routines_;
    uint64_t nextRoutineId_ = 1;
    int frameHolds_ = 0;
    int wakeSuspended_ = 0;
    std::vector<Ref<GameObject>> pendingWakeRoots_;

    std::vector<std::pair<std::string, SceneBuilder>> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order; [0] keeps objects across loads
    std::vector<std::unique_ptr<Scene>> deadScenes_;  // unloaded this frame, freed at its end
    Scene* persistentScene_ = nullptr;
    Scene* activeScene_ = nullptr;
    std::vector<Scene*> buildingScenes_;
    std::vector<SceneOp> sceneOps_;
    int nextSceneHandle_ = 1;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;

    std::unique_ptr<WallClock> clock_;
    Random random_;
    double scaledTime_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool inRoutinePhase_ = false;
};

// Scaled and unscaled clocks of the current engine.
struct Time {
    static float deltaTime() { return Engine::Current().DeltaTime(); }
    static float unscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
    static float time() { return static_cast<float>(Engine::Current().ScaledTime()); }
    static float unscaledTime() { return static_cast<float>(Engine::Current().UnscaledTime()); }
    static float timeScale() { return Engine::Current().TimeScale(); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
    static float fixedDeltaTime() { return Engine::kFixedDeltaTime; }
    static int64_t frameCount() { return Engine::Current().FrameCount(); }
};

// Destroys an object or component of the current engine (handles read null at once).
inline void Destroy(Object* object) { Engine::Current().Destroy(object); }
inline void Destroy(Object* object, float delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}

// ---- templates ----

template <class T, class F> void Engine::ForEachInFindOrder(bool includeInactive, F&& f) const {
    bool stop = false;
    for (const auto& scene : scenes_) {
        for (GameObject* root : scene->roots_) {
            GameObject::VisitDepthFirst<T>(root, includeInactive, [&](T* t) {
                if (!f(t)) stop = true;
                return !stop;
            });
            if (stop) return;
        }
    }
}

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachInFindOrder<T>(includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInFindOrder<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T> T& Engine::GetSystem() {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    if (it != systemsByType_.end()) return *static_cast<T*>(it->second);
    auto sys = std::make_unique<T>();
    T* raw = sys.get();
    systems_.push_back(std::move(sys));
    systemsByType_[std::type_index(typeid(T))] = raw;
    return *raw;
}

template <class T> T* Engine::FindSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace ke
