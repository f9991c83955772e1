/*
 * Pairs up screws from the end of a list, putting a lock on one and a key on the screw three
 * places earlier. AssignLocksKey links piece and screw both ways and marks the screw's cover,
 * which keeps later pairs off it. FindActiveLock then searches the placed locks.
 */
#include "game/board/QZ_LockKeyManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ScrewKey.h"
#include "game/board/QZ_ScrewLock.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_LockKeyManager);

void QZ_LockKeyManager::Reflect(ke::TypeBuilder<QZ_LockKeyManager>& t) {
    t.Field("lockTemplate", &QZ_LockKeyManager::lockTemplate)
        .Field("keyTemplate", &QZ_LockKeyManager::keyTemplate)
        .Field("sprite_keyActive", &QZ_LockKeyManager::sprite_keyActive);
}

void QZ_LockKeyManager::AssignLocksKey(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList) {
    // A null argument reuses the list from the previous call.
    if (tempScrewList) screwsList = *tempScrewList;
    _locks.clear();
    _keys.clear();
    auto topLayer = [](QZ_ScrewController* s) {
        ke::SpriteRenderer* top = s->renderer_top.Get();
        return top ? top->sortingLayerName() : std::string("Default");
    };
    // With 12 screws i takes 11, 8, 5 and 2. The lock goes on 11 and its key on 8; at 8 the screw
    // is already covered, so the pair is skipped; 5 and 2 form the next pair, and 2 is too low to
    // start one.
    for (int i = static_cast<int>(screwsList.size()) - 1; i >= 0; i -= 3) {
        if (i < 4) continue;
        QZ_ScrewController* locked = screwsList[static_cast<size_t>(i)].Get();
        QZ_ScrewController* keyed = screwsList[static_cast<size_t>(i - 3)].Get();
        if (!locked || !keyed || locked->_cover != SCREW_COVER::NONE || keyed->_cover != SCREW_COVER::NONE) continue;
        ke::GameObject* lockObj = ke::Instantiate(lockTemplate, locked->transform(), locked->transform()->position());
        ke::GameObject* keyObj = ke::Instantiate(keyTemplate, keyed->transform(), keyed->transform()->position());
        auto* lock = lockObj ? lockObj->GetComponent<QZ_ScrewLock>() : nullptr;
        auto* key = keyObj ? keyObj->GetComponent<QZ_ScrewKey>() : nullptr;
        // Lock and key are placed together or not at all, so a half-made pair is removed before
        // either screw is marked.
        if (!lock || !key) {
            if (lockObj) ke::Destroy(lockObj);
            if (keyObj) ke::Destroy(keyObj);
            continue;
        }
        lockObj->SetLayer(locked->gameObject()->layer());
        for (const auto& r : {lock->_rendererBase, lock->_rendererHandle})
            if (ke::SpriteRenderer* p = r.Get()) p->SetSortingLayerName(topLayer(locked));
        locked->_lockAssigned = lock;
        lock->_screwAssigned = locked;
        locked->_cover = SCREW_COVER::LOCK;
        _locks.push_back(lock);

        keyObj->SetLayer(keyed->gameObject()->layer());
        if (ke::SpriteRenderer* r = key->_renderer.Get()) r->SetSortingLayerName(topLayer(keyed));
        keyed->_keyAssigned = key;
        key->_screwAssigned = keyed;
        keyed->_cover = SCREW_COVER::KEY;
        _keys.push_back(key);
    }
}

// Returns the first lock in placement order that is neither open nor claimed and whose screw is
// not overlapped, or null.
QZ_ScrewLock* QZ_LockKeyManager::FindActiveLock() const {
    for (const auto& ref : _locks) {
        QZ_ScrewLock* lock = ref.Get();
        if (!lock || lock->isOpen || lock->isClaimed) continue;
        QZ_ScrewController* s = lock->_screwAssigned.Get();
        if (s && s->_overlap) continue;
        return lock;
    }
    return nullptr;
}

}  // namespace kelvorn
