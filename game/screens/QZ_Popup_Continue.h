#pragma once
#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_Popup_Continue : public ke::Component {
public:
    static constexpr int COINS_REQUIRED = 250;
    float animationTime = 0.3f;
    GAMEOVER_REASON _reason = GAMEOVER_REASON::NONE;
    int shownCount = 0;
    virtual void Show(GAMEOVER_REASON reason);
};

}  // namespace kelvorn
