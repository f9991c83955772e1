/*
 * Keeps the lock and key templates together with the pieces placed from them. AssignLocksKey
 * refills _locks and _keys, and FindActiveLock reads _locks.
 */
#pragma once
// Places locks and keys on screws at level set-up.
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewLock;
class QZ_ScrewKey;

class QZ_LockKeyManager : public InstanceOF<QZ_LockKeyManager> {
public:
    ke::TemplateRef lockTemplate, keyTemplate;
    ke::SpriteRef sprite_keyActive;
    std::vector<ke::Ref<QZ_ScrewLock>> _locks;
    std::vector<ke::Ref<QZ_ScrewKey>> _keys;
    // Kept between calls, so AssignLocksKey can run again without a new list.
    std::vector<ke::Ref<QZ_ScrewController>> screwsList;

    void AssignLocksKey(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList);
    QZ_ScrewLock* FindActiveLock() const;

    static void Reflect(ke::TypeBuilder<QZ_LockKeyManager>& t);
};

}  // namespace kelvorn
