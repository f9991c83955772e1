#pragma once
// The currency bar: energy and coin counters, and the energy rules.
#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"
#include "game/screens/QZ_ResourseItem.h"

namespace kelvorn {

class QZ_TopBar : public InstanceOF<QZ_TopBar> {
public:
    ke::Ref<QZ_ResourseItem> _energy;
    ke::Ref<QZ_ResourseItem> _coins;

    // Redraws both counters.
    void SetResource();
    // Redraws one counter (coins or energy); other kinds have no counter.
    void SetResource(RESOURCE_TYPE type);

    // Starts an infinite-energy period now, replacing a running one.
    void InfiniteEnergyTimer();
    // The stored part of an infinite-energy grant: no refill period, the
    // infinite period stamped now. Runs even when no bar is registered.
    static void StampInfinitePeriod();
    // Starts the 15-minute refill period when none is running (a spend after
    // full energy); later spends inside the period leave it as it is.
    void EnergyRefilTimer();
    // Shows or hides the "+" buttons of both counters.
    void Set_AddButtons(bool visible);
    bool addButtonsVisible = true;
    // The level's HUD takes the top row over the play area: the counters
    // fade out there (their countdown keeps running) and come back at home.
    void Set_Counters(bool visible);

    static void Reflect(ke::TypeBuilder<QZ_TopBar>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
