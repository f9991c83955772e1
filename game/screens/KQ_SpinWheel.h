#pragma once
// The daily spin wheel. Stands in until its screen is built: opening it does nothing yet.
#include "engine/core/Registry.h"

namespace kelvorn {

class KQ_SpinWheel : public ke::Component {
public:
    virtual void Show();
};

}  // namespace kelvorn
