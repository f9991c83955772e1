#pragma once
// A power-up button of the in-game screen.
#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_PowerBtn : public ke::Component {
public:
    POWER_TYPE _powerType = POWER_TYPE::NONE;
    bool visible = true;
    void SetVisible(bool v);
    virtual void SetPower_OFF();

    static void Reflect(ke::TypeBuilder<QZ_PowerBtn>& t);
};

}  // namespace kelvorn
