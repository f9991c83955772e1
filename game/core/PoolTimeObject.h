#pragma once
// One pending delayed despawn of a pooled instance.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kelvorn {

struct PoolTimeObject {
    ke::Ref<ke::GameObject> instance;
    // Seconds of scaled game time to wait.
    float time = 0;
};

}  // namespace kelvorn
