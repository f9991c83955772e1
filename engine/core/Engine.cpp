// The engine instance, its handles and the frame loop. The other concerns
// live beside it: EngineObjects, EngineLifecycle, EngineInvoke,
// EngineRoutines and EngineScenes.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace ke {
namespace {

// Process-wide by nature: which engine is current, and serials that no two
// engines share (a handle of a dead engine never resolves in a new one).
Engine* g_current = nullptr;
// Incremented before use, so the first engine gets 1 and no handle with serial 0 matches it.
uint32_t g_lastSerial = 0;

// Registered from static initializers, the same for every engine.
std::vector<std::function<void(Engine&)>>& CreateHooks() {
    // A function-local static exists by the time the first static initializer adds a hook,
    // whatever order the translation units initialize in.
    static std::vector<std::function<void(Engine&)>> hooks;
    return hooks;
}

}  // namespace

namespace detail {
Object* ResolveHandle(uint32_t engineSerial, uint32_t slot, uint32_t generation) {
    Engine* e = g_current;
    // Slots and generations repeat between engines, so the serial must match before they mean
    // anything.
    if (!e || e->serial_ != engineSerial) return nullptr;
    return e->Resolve(slot, generation);
}
}  // namespace detail

Object* Engine::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= handles_.size()) return nullptr;
    const HandleEntry& h = handles_[slot];
    return h.generation == generation ? h.object : nullptr;
}

Engine::Engine(EngineOptions options)
    : serial_(++g_lastSerial),
      clock_(std::make_unique<SystemWallClock>()),
      random_(options.randomSeed ? options.randomSeed : Random::kDefaultSeed) {
    if (g_current) Log::Error("A second engine was created while another is live; the new one becomes current");
    // Set before the scenes are made and the hooks run, so code they call can already reach this
    // engine through Current.
    g_current = this;
    handles_.push_back({});  // slot 0 is never used, so a zero handle is null
    auto persistent = std::make_unique<Scene>();
    persistent->name_ = "DontDestroyOnLoad";
    persistent->persistent_ = true;
    persistent->handle_ = nextSceneHandle_++;
    persistentScene_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    activeScene_ = NewScene("Untitled", -1);
    // Hooks come last because they may use the scenes, the clock and the random source.
    for (auto& hook : CreateHooks()) hook(*this);
}

Engine::~Engine() {
    // Routines first: their frames may hold objects' locals but never run again.
    for (auto& t : routines_)
        if (t->root) t->root.destroy();
    routines_.clear();
    // Reverse load order, so the scene of kept objects, at index 0, goes last.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) DestroySceneObjects(it->get());
    FreeDestroyed();
    objects_.clear();
    // Systems outlive the objects, whose destruction can still call into them. For the same reason
    // this engine stays current until the end.
    systems_.clear();
    systemsByType_.clear();
    // A newer engine may have taken over meanwhile; it must stay current.
    if (g_current == this) g_current = nullptr;
}

ManualWallClock& Engine::UseManualClock(DateTime startUtc) {
    auto clock = std::make_unique<ManualWallClock>(startUtc);
    // Taken before the move empties the pointer. The reference is valid only until the wall clock
    // is replaced again.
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
    // A reused slot keeps the generation stored in its entry. That number must have changed since
    // the previous owner, or old handles would resolve to the new object.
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

// ---- frame loop ----

void Engine::Step(float dt) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative steps.
    if (!(dt >= 0)) dt = 0;
    ++frameCount_;
    if (frameHolds_ > 0) {
        unscaledDeltaTime_ = 0;
        deltaTime_ = 0;
        // The size is read again on each pass, here and in the phases below, because a system's
        // callback may install another system through GetSystem.
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnHeldFrame(dt);
        FreeDestroyed();
        return;
    }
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
    // Start can activate further components, which queue here; looping until the queue is empty
    // starts them in this same frame. Moving the batch out keeps the iteration clear of those
    // additions.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](Component* a, Component* b) { return a->CreationSerial() < b->CreationSerial(); });
        for (Component* c : batch) {
            if (c->IsDestroyed()) continue;
            c->startQueued_ = false;
            // A component disabled while it waited is dropped from the queue unstarted; its queue
            // flag is already cleared, so it can be queued again.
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
    // A 0.05 s frame runs two steps and carries 0.01 s over. A 0.15 s frame stops at five steps
    // with 0.05 s left, which the check after the loop discards.
    while (fixedAccumulator_ + kClockEpsilon >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
        fixedTime_ += kFixedDeltaTime;
        inFixedStep_ = true;
        // Game code reading DeltaTime inside FixedUpdate sees the fixed step; the frame's own
        // value is put back after the systems' physics phase.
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
    // The count is fixed up front and elements are read by index, since Update may add components
    // and reallocate the vector. Components created after this frame's Start phase are not started
    // yet, so they are skipped until the next frame.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c->IsDestroyed() || !c->started_ || !c->live_ || !c->wantsUpdate_) continue;
        c->Update();
    }
}

void Engine::RunLateUpdates() {
    // Counted afresh, as updates, delayed calls and routines may have added behaviours since; the
    // started_ test still keeps those out.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c->IsDestroyed() || !c->started_ || !c->live_ || !c->wantsLateUpdate_) continue;
        c->LateUpdate();
    }
}

}  // namespace ke
