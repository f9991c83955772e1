#pragma once
// A power-up button of the in-game screen: shows its stock, spends one on a
// tap (or offers the shop when none is left) and ends its power-up.
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace ke {
class Button;
class Text;
class UIImage;
}  // namespace ke

namespace kelvorn {

class QZ_Timer;

class QZ_PowerBtn : public ke::Component {
public:
    // The button's rectangle while the hammer is armed, and otherwise.
    static constexpr ke::Vec2 kArmedSize{700, 150};
    static constexpr ke::Vec2 kNormalSize{200, 115};

    POWER_TYPE _type = POWER_TYPE::NONE;
    ke::Ref<ke::Text> _textCounter;
    ke::Ref<ke::GameObject> powerUpActive;
    ke::Ref<ke::UIImage> _iconImage;
    ke::Ref<QZ_Timer> _timer;
    // The clickable face; the button on this object, else the first below it.
    ke::Ref<ke::Button> _button;
    bool visible = true;

    void SetCounters();
    void SetVisible(bool v);
    void Click_Power_AddSlot();
    void Click_Power_Hammer();
    void Click_Power_ToolBox();
    void Click_Power_FreezeTime();
    virtual void SetPower_ON();
    virtual void SetPower_OFF();

    // The stock of a kind in the player state (0 for NONE).
    static int Stock(POWER_TYPE type);

    static void Reflect(ke::TypeBuilder<QZ_PowerBtn>& t);

protected:
    void Start() override;

private:
    void Tap();
    void Resize(ke::Vec2 size);
};

}  // namespace kelvorn
