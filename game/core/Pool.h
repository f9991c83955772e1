#pragma once
// A reusable set of objects made from one template. Spawning hands out an
// inactive instance, or makes a new one (up to maxCount when limit is set);
// despawning deactivates it and keeps it for the next spawn. Every instance
// hangs below the pool's object while the pool holds it, and hears "OnSpawn"
// and "OnDespawn" through ke::IMessageReceiver.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "game/core/PoolTimeObject.h"

namespace kelvorn {

// A template's name as pools show it: the last part of its resource path.
std::string TemplateName(const ke::TemplateRef& tpl);

class Pool : public ke::Component {
public:
    // Named "template" in templates; the word is taken in C++.
    ke::TemplateRef template_;
    int preLoad = 0;
    bool limit = false;
    // The most active instances while limit is set.
    int maxCount = 0;
    // Handed out, and kept for reuse. An instance destroyed by other means
    // reads as null here and is dropped by the next operation.
    std::vector<ke::Ref<ke::GameObject>> active;
    std::vector<ke::Ref<ke::GameObject>> inactive;

    // Live instances in both lists.
    int totalCount() const;

    void PreLoad();
    // Appends the running number, three digits at least ("Spark001").
    void Rename(ke::GameObject* instance);
    // An active instance at the world position and rotation; none at the limit.
    ke::GameObject* Spawn(ke::Vec3 position, ke::Quat rotation);
    void Despawn(ke::GameObject* instance);
    // After time seconds of scaled time, unless the instance was deactivated
    // or handed out anew meanwhile.
    void Despawn(ke::GameObject* instance, float time);
    // All inactive instances, or those beyond the first preLoad.
    void DestroyUnused(bool limitToPreLoad);
    // The last count inactive instances.
    void DestroyCount(int count);

    static void Reflect(ke::TypeBuilder<Pool>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class PoolManager;
    // Registers the pool and preloads; also run by PoolManager::CreatePool
    // once it has set the fields.
    void WakeUp();
    ke::Routine DespawnAfter(PoolTimeObject pending);
    void DropDestroyed();
    uint64_t SpawnIdOf(const ke::GameObject* instance) const;

    // Latest spawn of each instance (by creation serial), so that a delayed
    // despawn can tell the hand-out it was meant for from a later one.
    std::unordered_map<uint64_t, uint64_t> spawnIds_;
    uint64_t nextSpawnId_ = 0;
};

}  // namespace kelvorn
