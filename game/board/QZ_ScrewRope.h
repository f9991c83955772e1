#pragma once
// A rope tying two screws of one layer: a tap on either takes both.
#include "engine/core/Registry.h"

namespace ke {
class SpriteRenderer;
}

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewRope : public ke::Component {
public:
    ke::Ref<ke::SpriteRenderer> _renderer;
    ke::Ref<QZ_ScrewController> _screw1, _screw2;
    ke::Ref<ke::GameObject> handle1, handle2;
    // The pair is on its way: further taps on either screw are ignored, so
    // the partner is never marked twice.
    bool isBreaking = false;

    void Attach_Screws(QZ_ScrewController* controller1, QZ_ScrewController* controller2);
    void ScrewTapUp(int screwId);

    static void Reflect(ke::TypeBuilder<QZ_ScrewRope>& t);

protected:
    void OnDestroy() override;
};

}  // namespace kelvorn
