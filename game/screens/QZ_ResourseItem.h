#pragma once
// One counter of the currency bar (energy or coins).
#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_ResourseItem : public ke::Component {
public:
    RESOURCE_TYPE _type = RESOURCE_TYPE::FREE;
    bool isInfinite = false;
    float infinityTime = 0;

    // Redraws the energy counter and its countdown.
    virtual void SetEnergy();
    // Redraws the coin balance.
    virtual void SetCoins();

    static void Reflect(ke::TypeBuilder<QZ_ResourseItem>& t);
};

}  // namespace kelvorn
