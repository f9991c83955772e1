#include "game/core/RotateObject.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(RotateObject);

void RotateObject::Reflect(ke::TypeBuilder<RotateObject>& t) {
    t.Field("rot", &RotateObject::rot).Field("time", &RotateObject::time).Field("isRight", &RotateObject::isRight);
}

void RotateObject::OnEnable() {
    // Tweens run on while the object is off; the old spin must not fight the new one.
    ke::Tweens::KillTweensOf(ke::Ref<ke::Object>(transform()));
    transform()->SetLocalEulerAngles({0, 0, 0});
    // Local, so that each loop joins the last seamlessly whatever the parent's turn.
    ke::DOLocalRotate(transform(), {0, 0, isRight ? -360.0f : 360.0f}, time, ke::RotateMode::FullAngle)
        .SetEase(ke::Ease::Linear)
        .SetLoops(-1, ke::LoopType::Restart);
}

}  // namespace kelvorn
