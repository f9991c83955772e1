#pragma once
// The covered test of a screw: does anything of the layers above lie over it?
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/QZ_DataManager.h"

namespace ke {
class Collider2D;
}

namespace kelvorn {

class Util_CircleCollisionChecker : public ke::Component {
public:
    std::string layerName;
    ke::LayerMask layerMask = 0;
    float radius = 1.0f;
    ke::Collider2D* collidersBuffer[1] = {nullptr};
    std::vector<std::string> OtherLayerCheck;

    void SetLayerID(LAYER_ID _id);
    bool IsOverlapping();

    static void Reflect(ke::TypeBuilder<Util_CircleCollisionChecker>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
