#pragma once
// The remove-ads offer. Stands in until its popup is built: opening it does nothing yet.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Popup_RemoveAds : public ke::Component {
public:
    virtual void Show();
};

}  // namespace kelvorn
