#pragma once
// Starter of the splash scene: moves on to the title scene a moment after start.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Splash : public ke::Component {
public:
    void Click_Title();

protected:
    void Start() override;
};

}  // namespace kelvorn
