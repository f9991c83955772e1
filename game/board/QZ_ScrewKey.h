#pragma once
// A key on a screw: taking its screw sends the key to a closed lock.
#include "engine/core/Registry.h"

namespace ke {
class SpriteRenderer;
}

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewLock;

class QZ_ScrewKey : public ke::Component {
public:
    ke::Ref<QZ_ScrewLock> _lockAssigned;
    ke::Ref<QZ_ScrewController> _screwAssigned;
    ke::Ref<ke::SpriteRenderer> _renderer;

    void ScrewTapUp();
    void OpenLock(QZ_ScrewLock* screwLock);

    static void Reflect(ke::TypeBuilder<QZ_ScrewKey>& t);
};

}  // namespace kelvorn
