#pragma once
// Sets a physics layer on an object's whole subtree, leaving alone the
// children in layers 5 and 26 with everything below them.
#include "engine/core/Registry.h"

namespace kelvorn {

class Util_LayerOverride : public ke::Component {
public:
    void SetLayer(int layer);

private:
    static void Apply(ke::GameObject* go, int layer);
};

}  // namespace kelvorn
