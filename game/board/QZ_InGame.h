#pragma once
// The HUD of a level: power-up buttons, restart and back, the hard-level mark
// and the tutorial toast.
#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_PowerBtn;
class QZ_Toast;

class QZ_InGame : public InstanceOF<QZ_InGame> {
public:
    ke::Ref<QZ_PowerBtn> _PowerBtn_Slots, _PowerBtn_Hammer, _PowerBtn_ToolBox, _PowerBtn_FreezeTime;
    ke::Ref<ke::GameObject> _resetLevel, _resetWithEnergy, _resetWithAd, _hardIndicator;
    ke::Ref<QZ_Toast> _toast;

    void SetPowerVisibility(bool visible);
    void PowerUpOFF();
    void SetResetIcon();
    // Resumes the freeze power's own countdown (a continue during a freeze).
    void ResumeFreezeTimer();

    static void Reflect(ke::TypeBuilder<QZ_InGame>& t);
};

}  // namespace kelvorn
