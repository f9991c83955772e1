/*
 * Keeps one static list of template and pool pairs, and routes spawns and despawns to the right
 * pool. Spawning searches by template; despawning searches the active lists for the instance.
 * Entries hold refs, and lookups first drop those whose pool is gone, so a dead pool does not
 * block a new one for its template. Loops that destroy or despawn work on copies, because those
 * calls change the lists.
 */
#include "game/core/PoolManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/QZ_Global.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(PoolManager);

namespace {
// Every engine starts with no pools, like a fresh launch.
[[maybe_unused]] const bool kResetOnEngineCreate =
    (ke::Engine::AddCreateHook([](ke::Engine&) { PoolManager::Pools.clear(); }), true);
}  // namespace

// Empties the registry without destroying the pools themselves.
void PoolManager::OnDestroy() { Pools.clear(); }

void PoolManager::ForgetDestroyedPools() {
    std::erase_if(Pools, [](const auto& entry) { return !entry.second; });
}

Pool* PoolManager::Find(const ke::TemplateRef& tpl) {
    ForgetDestroyedPools();
    for (const auto& [key, pool] : Pools)
        if (key == tpl) return pool.Get();
    return nullptr;
}

void PoolManager::Add(Pool* pool) {
    if (!pool) return;
    if (pool->template_.empty()) {
        ke::Log::Error("{} has an empty template; the pool cannot be added to the PoolManager", pool->name());
        return;
    }
    if (Find(pool->template_)) {
        ke::Log::Error("A pool for template {} has already been added to the PoolManager", pool->template_.path);
        return;
    }
    Pools.emplace_back(pool->template_, pool);
}

Pool* PoolManager::CreatePool(const ke::TemplateRef& tpl, int preLoad, bool limit, int maxCount) {
    if (Find(tpl)) {
        ke::Log::Error("The PoolManager already holds a pool for template {}", tpl.path);
        return nullptr;
    }
    ke::GameObject* go = ke::GameObject::Create("Pool " + TemplateName(tpl));
    // The template is still empty here, so registration and preloading are left to the WakeUp call
    // after the fields are set.
    Pool* pool = go->AddComponent<Pool>();
    pool->template_ = tpl;
    pool->preLoad = preLoad;
    pool->limit = limit;
    pool->maxCount = maxCount;
    pool->WakeUp();
    return pool;
}

ke::GameObject* PoolManager::Spawn(const ke::TemplateRef& tpl, ke::Vec3 position, ke::Quat rotation) {
    if (tpl.empty()) {
        // A pool of nothing would never register, and every call would make another.
        ke::Log::Error("The PoolManager cannot spawn from an empty template");
        return nullptr;
    }
    if (!Find(tpl)) {
        QZ_Global::DebugLog("PoolManager: no pool for " + tpl.path + " yet, creating one");
        // Starts with nothing preloaded and no limit; maxCount 0 has no effect while limit is
        // false.
        CreatePool(tpl, 0, false, 0);
    }
    // Looked up again, so a pool that failed to register is not used and the result is null.
    Pool* pool = Find(tpl);
    return pool ? pool->Spawn(position, rotation) : nullptr;
}

void PoolManager::Despawn(ke::GameObject* instance, float time) {
    Pool* pool = GetPool(instance);
    // GetPool has already logged the error; an instance that no pool has handed out is left as it
    // is.
    if (!pool) return;
    if (time <= 0) pool->Despawn(instance);
    else pool->Despawn(instance, time);
}

Pool* PoolManager::GetPool(ke::GameObject* instance) {
    ForgetDestroyedPools();
    if (instance)
        for (const auto& entry : Pools)
            if (Pool* pool = entry.second.Get())
                for (const auto& r : pool->active)
                    if (r.Get() == instance) return pool;
    ke::Log::Error("PoolManager couldn't find Pool for instance: {}", instance ? instance->name() : "null");
    return nullptr;
}

void PoolManager::DeactivatePool(const ke::TemplateRef& tpl) {
    Pool* pool = Find(tpl);
    if (!pool) {
        ke::Log::Error("No pool found to deactivate for template {}", tpl.path);
        return;
    }
    // Pool::Despawn erases from active, so the loop walks a copy. The refs let it skip instances
    // that a handler destroyed meanwhile.
    std::vector<ke::Ref<ke::GameObject>> handedOut = pool->active;
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it)
        if (ke::GameObject* go = it->Get()) pool->Despawn(go);
}

void PoolManager::DestroyAllInactive(bool limitToPreLoad) {
    ForgetDestroyedPools();
    // Destroying objects can run code that edits Pools, so the pools are collected first.
    std::vector<ke::Ref<Pool>> pools;
    for (const auto& entry : Pools) pools.push_back(entry.second);
    for (const auto& r : pools)
        if (Pool* pool = r.Get()) pool->DestroyUnused(limitToPreLoad);
}

void PoolManager::DestroyPool(const ke::TemplateRef& tpl) {
    Pool* pool = Find(tpl);
    if (!pool) {
        ke::Log::Error("No pool found to destroy for template {}", tpl.path);
        return;
    }
    ke::Destroy(pool->gameObject());
    // Removes the entry by template, whether or not its ref already reads null, which frees the
    // template for a new pool.
    std::erase_if(Pools, [&](const auto& entry) { return entry.first == tpl; });
}

void PoolManager::DestroyAllPools() {
    // Pool::OnDestroy edits Pools, so the loop runs over a list moved out of its reach.
    auto pools = std::move(Pools);
    // A moved-from vector has no guaranteed content; clearing makes it empty for certain.
    Pools.clear();
    for (const auto& entry : pools)
        if (Pool* pool = entry.second.Get()) ke::Destroy(pool->gameObject());
}

}  // namespace kelvorn
