#pragma once
// Spins its object about z without end, one full turn every `time` seconds,
// clockwise when isRight. Each enable starts again from no rotation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace kelvorn {

class RotateObject : public ke::Component {
public:
    // Kept for scene data; the turn is always about z.
    ke::Vec3 rot{0, 0, 1};
    float time = 2;
    bool isRight = false;

    static void Reflect(ke::TypeBuilder<RotateObject>& t);

protected:
    void OnEnable() override;
};

}  // namespace kelvorn
