#pragma once
// A panel's drop shadow, offset once along the light direction.
#include "engine/core/Registry.h"

namespace ke {
class SpriteRenderer;
}

namespace kelvorn {

class QZ_PanelShadow : public ke::Component {
public:
    ke::Vec3 lightDirection{1, -1, 1};
    ke::Ref<ke::GameObject> assignedTo;
    ke::Ref<ke::SpriteRenderer> _renderer;

    void UpdateShadowPosition();

    static void Reflect(ke::TypeBuilder<QZ_PanelShadow>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
