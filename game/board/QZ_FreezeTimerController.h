#pragma once
// Marks the freeze-time countdown's object; the countdown itself is its QZ_Timer.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_FreezeTimerController : public ke::Component {
public:
    static void Reflect(ke::TypeBuilder<QZ_FreezeTimerController>& t);
};

}  // namespace kelvorn
