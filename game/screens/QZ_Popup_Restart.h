#pragma once
// Confirms restarting the level (the in-game restart button).
#include "game/screens/ConfirmPopup.h"

namespace kelvorn {

class QZ_Popup_Restart : public ConfirmPopup {
public:
    void Click_Restart();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Restart>& t);

protected:
    void Awake() override;
};

}  // namespace kelvorn
