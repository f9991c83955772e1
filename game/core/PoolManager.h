#pragma once
// The registry of pools by template, shared by the whole game. It starts
// empty with each engine; a pool leaves it when the pool is destroyed (its
// scene unloaded, for one), so a template can be pooled again afterwards.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/core/Pool.h"

namespace kelvorn {

class PoolManager : public ke::Component {
public:
    // Template (by resource path) to its pool, in the order they were added.
    static inline std::vector<std::pair<ke::TemplateRef, ke::Ref<Pool>>> Pools;

    static void Add(Pool* pool);
    // A new object "Pool <name>" carrying the pool; none when the template
    // already has one.
    static Pool* CreatePool(const ke::TemplateRef& tpl, int preLoad, bool limit, int maxCount);
    // Creates the template's pool on first use.
    static ke::GameObject* Spawn(const ke::TemplateRef& tpl, ke::Vec3 position, ke::Quat rotation);
    // At once when time is 0 or less.
    static void Despawn(ke::GameObject* instance, float time = 0);
    // The first pool that has the instance handed out.
    static Pool* GetPool(ke::GameObject* instance);
    static void DeactivatePool(const ke::TemplateRef& tpl);
    static void DestroyAllInactive(bool limitToPreLoad);
    static void DestroyPool(const ke::TemplateRef& tpl);
    static void DestroyAllPools();

    static void Reflect(ke::TypeBuilder<PoolManager>&) {}

protected:
    void OnDestroy() override;

private:
    friend class Pool;
    // Drops entries whose pool is gone.
    static void ForgetDestroyedPools();
    static Pool* Find(const ke::TemplateRef& tpl);
};

}  // namespace kelvorn
