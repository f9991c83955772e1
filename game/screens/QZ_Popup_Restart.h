#pragma once
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Popup_Restart : public ke::Component {
public:
    float animationTime = 0.3f;
    virtual void Show();
    int shownCount = 0;
};

}  // namespace kelvorn
