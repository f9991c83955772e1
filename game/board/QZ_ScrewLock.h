#pragma once
// A lock on a screw, opened by a key that flies to it.
#include "engine/core/Registry.h"

namespace ke {
class SpriteRenderer;
}

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewKey;

class QZ_ScrewLock : public ke::Component {
public:
    bool isOpen = false;
    // A key is on its way here: no other key is sent to this lock.
    bool isClaimed = false;
    ke::Ref<QZ_ScrewController> _screwAssigned;
    ke::Ref<ke::SpriteRenderer> _rendererBase, _rendererHandle;
    ke::Ref<ke::GameObject> _particleSystem;

    void OpenLock(QZ_ScrewKey* _key);

    static void Reflect(ke::TypeBuilder<QZ_ScrewLock>& t);
};

}  // namespace kelvorn
