#pragma once
// Changes a transform every frame: sets a property to a value (pinning it),
// or adds to it (a speed per frame, not per second). One per scene.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class Util_TransformModifier : public InstanceOF<Util_TransformModifier> {
public:
    ke::Ref<ke::Transform> targetTransform;
    bool changePosition = true;
    bool changeScale = false;
    bool changeRotation = false;
    bool useIncrementalChange = false;
    ke::Vec3 absoluteChange{};
    ke::Vec3 incrementalChange{};
    // The change comes from xChange, yChange, zChange instead of the vectors.
    bool useIndividualInputs = false;
    float xChange = 0;
    float yChange = 0;
    float zChange = 0;

    static void Reflect(ke::TypeBuilder<Util_TransformModifier>& t);

protected:
    void Update() override;
};

}  // namespace kelvorn
