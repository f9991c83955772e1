#pragma once
// The leave-level popup. Stands in until its screen is built: opening it does nothing yet.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Popup_Back : public ke::Component {
public:
    virtual void Show();
};

}  // namespace kelvorn
