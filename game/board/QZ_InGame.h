#pragma once
// The HUD of a level: power-up buttons, restart and back, the hard-level mark,
// the level number and the tutorial toast. It slides in when its level scene
// starts, then starts the level's checks.
#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace ke {
class Text;
}

namespace kelvorn {

class QZ_PowerBtn;
class QZ_Toast;

class QZ_InGame : public InstanceOF<QZ_InGame> {
public:
    static constexpr float kSlideSeconds = 0.5f;

    ke::Ref<QZ_PowerBtn> _PowerBtn_Slots, _PowerBtn_Hammer, _PowerBtn_ToolBox, _PowerBtn_FreezeTime;
    ke::Ref<ke::GameObject> _resetLevel, _resetWithEnergy, _resetWithAd, _hardIndicator;
    ke::Ref<QZ_Toast> _toast;
    ke::Ref<ke::Text> _levelText;

    void Show();
    void Hide();
    void SetPowerVisibility(bool visible);
    void PowerUpOFF();
    void SetResetIcon();
    void Click_Restart();
    void Click_Back();
    void Click_HardIndicator();
    // Resumes the freeze power's own countdown (a continue during a freeze).
    void ResumeFreezeTimer();

    static void Reflect(ke::TypeBuilder<QZ_InGame>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
