#pragma once
// Marks the gauge's needle; the gauge turns its transform.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_RG_Needle : public ke::Component {
public:
    static void Reflect(ke::TypeBuilder<QZ_RG_Needle>&) {}
};

}  // namespace kelvorn
