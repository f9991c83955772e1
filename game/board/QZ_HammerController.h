#pragma once
// The hammer power-up's animation: shown at rest when armed, it flies to the
// chosen glass panel, swings, and the panel shatters.
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace ke {
class Animator;
}

namespace kelvorn {

class QZ_HammerController : public InstanceOF<QZ_HammerController> {
public:
    static constexpr const char* BREAK = "Break";

    ke::Ref<ke::Transform> defaultTransform;
    ke::Ref<ke::GameObject> _hammer;
    ke::Ref<ke::Animator> _animator;
    ke::Vec3 eularAngles{};
    // A smash is under way (from the release on a panel to its end 1.6 s later).
    bool isSmashing = false;

    void ActivateHammer();
    // target: the panel; pos: where it was tapped, in screen coordinates.
    void AnimateHammer(ke::Transform* target, ke::Vec3 pos, ke::Color assignedColor);
    void HideHammer();

    static void Reflect(ke::TypeBuilder<QZ_HammerController>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
