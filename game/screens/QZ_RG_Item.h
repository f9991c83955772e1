#pragma once
// One band's reward factor on the gauge, with its "x2" label.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace kelvorn {

class QZ_RG_Item : public ke::Component {
public:
    float multiplyFactor = 1;
    ke::Ref<ke::Text> txt_value;

    static void Reflect(ke::TypeBuilder<QZ_RG_Item>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
