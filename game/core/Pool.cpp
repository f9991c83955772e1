/*
 * Moves instances between two lists: Spawn takes from the front of inactive or makes a copy, and
 * Despawn appends to inactive again. Operations that change the lists first call DropDestroyed, so
 * the code after it can use the refs without null checks. Each hand-out gets a new spawn id, which
 * delayed despawns compare before acting. List changes come before activation and messages, so
 * handlers that call back into the pool see the new state.
 */
#include "game/core/Pool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/core/PoolManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Pool);

std::string TemplateName(const ke::TemplateRef& tpl) {
    // "props/Spark" gives "Spark"; a path without a slash is returned whole.
    size_t slash = tpl.path.rfind('/');
    return slash == std::string::npos ? tpl.path : tpl.path.substr(slash + 1);
}

namespace {
int LiveCount(const std::vector<ke::Ref<ke::GameObject>>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return bool(r); }));
}
}  // namespace

void Pool::Reflect(ke::TypeBuilder<Pool>& t) {
    t.Field("template", &Pool::template_)
        .Field("preLoad", &Pool::preLoad)
        .Field("limit", &Pool::limit)
        .Field("maxCount", &Pool::maxCount);
}

int Pool::totalCount() const { return LiveCount(active) + LiveCount(inactive); }

void Pool::Awake() { WakeUp(); }

void Pool::WakeUp() {
    // CreatePool adds the component before it sets the template. An Awake at that moment stops
    // here, and CreatePool calls WakeUp again once the fields are filled.
    if (template_.empty()) return;
    PoolManager::Add(this);
    PreLoad();
}

void Pool::OnDestroy() {
    active.clear();
    inactive.clear();
    spawnIds_.clear();
    PoolManager::ForgetDestroyedPools();
}

void Pool::DropDestroyed() {
    auto dead = [](const ke::Ref<ke::GameObject>& r) { return !r; };
    size_t before = active.size() + inactive.size();
    active.erase(std::remove_if(active.begin(), active.end(), dead), active.end());
    inactive.erase(std::remove_if(inactive.begin(), inactive.end(), dead), inactive.end());
    // Equal sizes mean nothing was removed, so the id map needs no rebuild.
    if (active.size() + inactive.size() == before) return;
    // Forget the spawn ids of the instances that are gone.
    std::unordered_map<uint64_t, uint64_t> kept;
    for (const auto* list : {&active, &inactive})
        for (const auto& r : *list) {
            auto it = spawnIds_.find(r->CreationSerial());
            // Preloaded instances that were not spawned yet have no id to keep.
            if (it != spawnIds_.end()) kept.insert(*it);
        }
    spawnIds_ = std::move(kept);
}

// 0 means no recorded spawn; real ids start at 1 because Spawn increments the counter before
// storing it.
uint64_t Pool::SpawnIdOf(const ke::GameObject* instance) const {
    if (!instance) return 0;
    auto it = spawnIds_.find(instance->CreationSerial());
    return it == spawnIds_.end() ? 0 : it->second;
}

void Pool::PreLoad() {
    if (template_.empty()) {
        ke::Log::Warn("{} has no template; nothing is preloaded", name());
        return;
    }
    DropDestroyed();
    // Counts both lists, so a repeated call only tops up: with preLoad 5, two active and one
    // inactive, it makes two copies.
    while (totalCount() < preLoad) {
        ke::GameObject* go = ke::Instantiate(template_, transform(), ke::Vec3{}, ke::Quat{});
        if (!go) return;  // the copy failed and said why; trying again would fail the same way
        Rename(go);
        go->SetActive(false);
        inactive.emplace_back(go);
    }
}

void Pool::Rename(ke::GameObject* instance) {
    if (!instance) return;
    // Must run before the instance joins a list: with two pooled already, the new one gets 003.
    instance->SetName(fmt::format("{}{:03d}", instance->name(), totalCount() + 1));
}

ke::GameObject* Pool::Spawn(ke::Vec3 position, ke::Quat rotation) {
    DropDestroyed();
    ke::GameObject* go = nullptr;
    if (inactive.empty()) {
        // With limit set and maxCount 3, a request returns null while three are active and none
        // waits for reuse.
        if (limit && static_cast<int>(active.size()) >= maxCount) return nullptr;
        go = ke::Instantiate(template_, transform(), position, rotation);
        if (!go) return nullptr;
        Rename(go);
    } else {
        // Despawn appends at the back, so the instance that has waited longest is reused first.
        go = inactive.front().Get();
        inactive.erase(inactive.begin());
    }
    ke::Transform* t = go->transform();
    t->SetPosition(position);
    t->SetRotation(rotation);
    if (t->parent() != transform()) t->SetParent(transform());
    active.emplace_back(go);
    spawnIds_[go->CreationSerial()] = ++nextSpawnId_;
    // Activation or an OnSpawn handler may destroy the instance; the ref then reads null, the
    // message is skipped and the caller gets null.
    ke::Ref<ke::GameObject> handle(go);
    go->SetActive(true);
    if (handle) ke::BroadcastMessage(go, "OnSpawn");
    return handle.Get();
}

void Pool::Despawn(ke::GameObject* instance) {
    DropDestroyed();
    auto it = std::find_if(active.begin(), active.end(), [&](const auto& r) { return instance && r.Get() == instance; });
    // Only instances in active are accepted, so a second despawn of the same one warns and changes
    // nothing.
    if (it == active.end()) {
        ke::Log::Warn("Can't despawn - Instance not found: {} in Pool {}", instance ? instance->name() : "null", name());
        return;
    }
    ke::Transform* t = instance->transform();
    if (t->parent() != transform()) t->SetParent(transform());
    active.erase(it);
    inactive.emplace_back(instance);
    ke::Ref<ke::GameObject> handle(instance);
    // Sent while the instance is still switched on, and followed by a fresh check in case a
    // handler destroyed it.
    ke::BroadcastMessage(instance, "OnDespawn");
    if (handle) instance->SetActive(false);
}

void Pool::Despawn(ke::GameObject* instance, float time) { StartRoutine(DespawnAfter(PoolTimeObject{instance, time})); }

ke::Routine Pool::DespawnAfter(PoolTimeObject pending) {
    // At scaled time 10 with time 2.5 the deadline is 12.5; the despawn happens on the first
    // resume at or after it.
    const double deadline = ke::Engine::Current().ScaledTime() + pending.time;
    const uint64_t spawnId = SpawnIdOf(pending.instance.Get());
    while (pending.instance && pending.instance->activeInHierarchy() && ke::Engine::Current().ScaledTime() < deadline) {
        co_await ke::NextFrame{};
    }
    ke::GameObject* go = pending.instance.Get();
    // Left alone when deactivated by other means, or despawned and handed out again meanwhile.
    if (go && go->activeInHierarchy() && SpawnIdOf(go) == spawnId) Despawn(go);
}

void Pool::DestroyUnused(bool limitToPreLoad) {
    DropDestroyed();
    // With limitToPreLoad, preLoad 5 and eight inactive, the last three go. Active instances are
    // not counted, and a negative preLoad keeps none.
    size_t keep = limitToPreLoad ? static_cast<size_t>(std::max(preLoad, 0)) : 0;
    while (inactive.size() > keep) {
        ke::Ref<ke::GameObject> last = inactive.back();
        inactive.pop_back();
        if (ke::GameObject* go = last.Get()) ke::Destroy(go);
    }
}

void Pool::DestroyCount(int count) {
    DropDestroyed();
    int available = static_cast<int>(inactive.size());
    if (available < count) {
        ke::Log::Warn(
            "Destroy Count value: {} is greater than inactive Count: {}. Destroying all available inactive objects of "
            "type: {}. Use DestroyUnused(false) instead to achieve the same.",
            count, available, TemplateName(template_));
        DestroyUnused(false);
        return;
    }
    // A count of 0 or less reaches this loop and destroys nothing.
    for (int i = 0; i < count; ++i) {
        ke::Ref<ke::GameObject> last = inactive.back();
        inactive.pop_back();
        if (ke::GameObject* go = last.Get()) ke::Destroy(go);
    }
}

}  // namespace kelvorn
