#pragma once
// The special-level offer: opens from the home refresh and starts the next special level.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Popup_SpecialLevel : public ke::Component {
public:
    void Show();
    void Hide();
    void Click_Play();

    static void Reflect(ke::TypeBuilder<QZ_Popup_SpecialLevel>& t);
};

}  // namespace kelvorn
