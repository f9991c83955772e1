#pragma once
// Common root type of the popups; it carries nothing of its own.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_PopupBase : public ke::Component {
public:
    static void Reflect(ke::TypeBuilder<QZ_PopupBase>&) {}
};

}  // namespace kelvorn
