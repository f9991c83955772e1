#pragma once
// One counter of the currency bar (energy or coins).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/QZ_Timer.h"

namespace kelvorn {

class QZ_ResourseItem : public ke::Component {
public:
    RESOURCE_TYPE _type = RESOURCE_TYPE::FREE;
    // Reward fly-bys aim at this icon and fly its sprite.
    ke::Ref<ke::UIImage> _icon;
    ke::Ref<ke::Text> _text;
    // The "+" button; a counter may have none.
    ke::Ref<ke::GameObject> _button;
    bool isInfinite = false;
    float infinityTime = 0;
    ke::Ref<ke::GameObject> _infinityIcon;
    // Countdown of the running energy period.
    ke::Ref<QZ_Timer> _timer;

    // Redraws the energy counter and restarts its countdown from the saved stamps.
    virtual void SetEnergy();
    // Redraws the coin balance.
    virtual void SetCoins();
    void SetGems();
    void Click_Add();
    // The running energy period is over: energy is full again.
    void EnergyTimerComplete();
    // Starts the countdown with what is left of a saved period.
    void StartCountdown(std::string_view key, int minutes);

    static void Reflect(ke::TypeBuilder<QZ_ResourseItem>& t);

protected:
    void Start() override;
};

// Redraws an energy and a coin counter (either may be missing): both, or the
// one of `type` (other kinds have no counter). Shared by the bars that hold
// the pair.
void RedrawCounters(QZ_ResourseItem* energy, QZ_ResourseItem* coins);
void RedrawCounters(QZ_ResourseItem* energy, QZ_ResourseItem* coins, RESOURCE_TYPE type);

}  // namespace kelvorn
