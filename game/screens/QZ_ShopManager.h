#pragma once
// The shop of coin, gem, power-up and bundle offers. Stands in until its screen is built: opening it does nothing yet.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_ShopManager : public ke::Component {
public:
    virtual void Show();
};

}  // namespace kelvorn
