#pragma once
// The settings popup: music and sound volumes, haptics and daily reminders,
// the app's version, and the privacy and terms pages.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace kelvorn {

class QZ_Switch;

class QZ_Popup_Settings : public ke::Component {
public:
    ke::Ref<ke::GameObject> _dimBg;
    ke::Ref<ke::Slider> _slider_Music;
    ke::Ref<ke::Slider> _slider_Sfx;
    ke::Ref<QZ_Switch> _notifications;
    ke::Ref<QZ_Switch> _haptics;
    ke::Ref<ke::Text> _textVersion;
    float animationTime = 0.3f;

    virtual void Show();
    void Hide();
    void SetUI();
    void ToggleHaptics();
    void ToggleNotifications();
    void SliderMusicChanged();
    void SliderSFXChanged();
    void Click_Privacy();
    void Click_Terms();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Settings>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    ke::Sequence slide_;
};

}  // namespace kelvorn
