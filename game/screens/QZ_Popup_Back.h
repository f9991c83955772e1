#pragma once
// Confirms leaving the level (the in-game back button).
#include "game/screens/ConfirmPopup.h"

namespace kelvorn {

class QZ_Popup_Back : public ConfirmPopup {
public:
    void Click_Yes();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Back>& t);

protected:
    void Awake() override;
};

}  // namespace kelvorn
