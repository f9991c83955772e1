#pragma once
// Kept for templates that place it beside the gauge; it has no behaviour.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_SliderReward : public ke::Component {
public:
    static void Reflect(ke::TypeBuilder<QZ_SliderReward>&) {}
};

}  // namespace kelvorn
