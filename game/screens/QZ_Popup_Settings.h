#pragma once
// The settings popup (volumes, haptics, reminders). Stands in until its screen is built: opening it does nothing yet.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Popup_Settings : public ke::Component {
public:
    virtual void Show();
};

}  // namespace kelvorn
