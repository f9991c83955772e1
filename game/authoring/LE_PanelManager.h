#pragma once
// The level editor scene's placeholder: no behaviour.
#include "engine/core/Registry.h"

namespace kelvorn {

class LE_PanelManager : public ke::Component {
public:
    static void Reflect(ke::TypeBuilder<LE_PanelManager>&) {}

protected:
    void Start() override {}
};

}  // namespace kelvorn
