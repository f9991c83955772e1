#pragma once
// The seven-day reward. Stands in until its popup is built: opening it does nothing yet.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Popup_Daily7 : public ke::Component {
public:
    virtual void Show();
};

}  // namespace kelvorn
