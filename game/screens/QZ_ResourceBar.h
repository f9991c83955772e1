#pragma once
// A plain pair of energy and coin counters, for a screen that shows them
// without the currency bar's energy rules; not a shared instance.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/screens/QZ_ResourseItem.h"

namespace kelvorn {

class QZ_ResourceBar : public ke::Component {
public:
    ke::Ref<QZ_ResourseItem> _energy;
    ke::Ref<QZ_ResourseItem> _coins;

    void SetResource();
    void SetResource(RESOURCE_TYPE type);

    static void Reflect(ke::TypeBuilder<QZ_ResourceBar>& t);
};

}  // namespace kelvorn
