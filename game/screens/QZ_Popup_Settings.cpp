/*
 * Connects the controls of the settings card to QZ_StatsData, which holds the values; the popup
 * keeps no copy of them. Awake finds the parts and wires their events, SetUI paints the stored
 * values at the start and again with each slide-in, and the handlers write a change back. A switch
 * is repainted from the store after its toggle, while a slider already shows what the player set.
 */
#include "game/screens/QZ_Popup_Settings.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/ui/PopupSlide.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_StatsData.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Switch.h"
#include "game/services/NotificationManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Settings);

void QZ_Popup_Settings::Reflect(ke::TypeBuilder<QZ_Popup_Settings>& t) {
    t.Field("_dimBg", &QZ_Popup_Settings::_dimBg)
        .Field("_slider_Music", &QZ_Popup_Settings::_slider_Music)
        .Field("_slider_Sfx", &QZ_Popup_Settings::_slider_Sfx)
        .Field("_notifications", &QZ_Popup_Settings::_notifications)
        .Field("_haptics", &QZ_Popup_Settings::_haptics)
        .Field("_textVersion", &QZ_Popup_Settings::_textVersion)
        .Field("animationTime", &QZ_Popup_Settings::animationTime)
        .Method("Show", &QZ_Popup_Settings::Show)
        .Method("Hide", &QZ_Popup_Settings::Hide)
        .Method("SetUI", &QZ_Popup_Settings::SetUI)
        .Method("ToggleHaptics", &QZ_Popup_Settings::ToggleHaptics)
        .Method("ToggleNotifications", &QZ_Popup_Settings::ToggleNotifications)
        .Method("SliderMusicChanged", &QZ_Popup_Settings::SliderMusicChanged)
        .Method("SliderSFXChanged", &QZ_Popup_Settings::SliderSFXChanged)
        .Method("Click_Privacy", &QZ_Popup_Settings::Click_Privacy)
        .Method("Click_Terms", &QZ_Popup_Settings::Click_Terms);
}

void QZ_Popup_Settings::Awake() {
    // These lookups replace whatever the reflected fields held. The handlers and SetUI test each
    // reference before use, so a card that lacks a slider or switch still works for the others.
    _dimBg = popup::Object(this, "Dim");
    _slider_Music = popup::Part<ke::Slider>(this, "Card/Music/Slider");
    _slider_Sfx = popup::Part<ke::Slider>(this, "Card/Sound/Slider");
    _haptics = popup::Part<QZ_Switch>(this, "Card/Haptics/Switch");
    _notifications = popup::Part<QZ_Switch>(this, "Card/Reminders/Switch");
    _textVersion = popup::Part<ke::Text>(this, "Card/Version");
    ke::Ref<QZ_Popup_Settings> self(this);
    // Shared by both sliders. The value passed with the event is dropped, because the handler
    // reads it from the slider itself; the Ref covers an event that comes after the popup is gone.
    auto onSlide = [self](ke::Slider* slider, void (QZ_Popup_Settings::*handler)()) {
        if (slider)
            slider->onValueChanged.AddListener([self, handler](float) {
                if (QZ_Popup_Settings* p = self.Get()) (p->*handler)();
            });
    };
    onSlide(_slider_Music.Get(), &QZ_Popup_Settings::SliderMusicChanged);
    onSlide(_slider_Sfx.Get(), &QZ_Popup_Settings::SliderSFXChanged);
    popup::OnTap(this, "Card/Haptics/Switch", &QZ_Popup_Settings::ToggleHaptics);
    popup::OnTap(this, "Card/Reminders/Switch", &QZ_Popup_Settings::ToggleNotifications);
    // Bound straight to Hide and without a one-tap guard: a repeated tap merely starts the
    // slide-out again.
    popup::OnTap(this, "Card/Close", &QZ_Popup_Settings::Hide);
    popup::OnTap(this, "Card/Privacy", &QZ_Popup_Settings::Click_Privacy);
    popup::OnTap(this, "Card/Terms", &QZ_Popup_Settings::Click_Terms);
}

// The hub builds the popup closed, off screen, so starting only paints it;
// hiding here would undo the first Show, which is what wakes it.
void QZ_Popup_Settings::Start() { SetUI(); }

void QZ_Popup_Settings::Show() {
    ke::Ref<QZ_Popup_Settings> self(this);
    // Painted at each opening and not just in Start, so values changed elsewhere since the last
    // time are shown.
    slide_ = ke::PopupSlide::Show(transform(), animationTime, [self] {
        if (QZ_Popup_Settings* p = self.Get()) p->SetUI();
    });
}

void QZ_Popup_Settings::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

void QZ_Popup_Settings::SetUI() {
    // Painting the stored values must not write them back through the sliders' events.
    if (ke::Slider* s = _slider_Music.Get()) s->SetValueWithoutNotify(QZ_StatsData::_MusicVolume());
    if (ke::Slider* s = _slider_Sfx.Get()) s->SetValueWithoutNotify(QZ_StatsData::_SfxVolume());
    if (QZ_Switch* s = _notifications.Get()) s->SetSwtich(QZ_StatsData::_Notifications());
    if (QZ_Switch* s = _haptics.Get()) s->SetSwtich(QZ_StatsData::_Haptics());
    // A version of 1.2.0 reads "v1.2.0".
    if (ke::Text* t = _textVersion.Get()) t->text = fmt::format("v{}", ke::Application::Version());
}

void QZ_Popup_Settings::ToggleHaptics() {
    // Getter and setter share one name: without an argument it reads, with one it stores. With
    // haptics on, this line stores false.
    QZ_StatsData::_Haptics(!QZ_StatsData::_Haptics());
    // Read back from the store, so the switch shows the value that was kept.
    if (QZ_Switch* s = _haptics.Get()) s->SetSwtich(QZ_StatsData::_Haptics());
}

void QZ_Popup_Settings::ToggleNotifications() {
    // Must be stored before ScheduleDaily below: that call gets no argument, so the stored setting
    // is what tells it whether to cancel or to schedule.
    QZ_StatsData::_Notifications(!QZ_StatsData::_Notifications());
    if (QZ_Switch* s = _notifications.Get()) s->SetSwtich(QZ_StatsData::_Notifications());
    // Off cancels every pending reminder; on schedules the daily ones again.
    if (NotificationManager* reminders = NotificationManager::instance.Get()) reminders->ScheduleDaily();
}

// Stored only: no music plays at this volume yet.
void QZ_Popup_Settings::SliderMusicChanged() {
    // Reached on value changes reported by the slider, so a single drag can store many values. The
    // painting in SetUI does not lead here.
    if (ke::Slider* s = _slider_Music.Get()) QZ_StatsData::_MusicVolume(s->value());
}

// The setter passes the volume on to the adverts as well.
void QZ_Popup_Settings::SliderSFXChanged() {
    if (ke::Slider* s = _slider_Sfx.Get()) QZ_StatsData::_SfxVolume(s->value());
}

void QZ_Popup_Settings::Click_Privacy() {
    ke::Application::OpenURL(InfoMaster::Instance()->privacyUrl);
    popup::Tap();
}

void QZ_Popup_Settings::Click_Terms() {
    ke::Application::OpenURL(InfoMaster::Instance()->termsUrl);
    popup::Tap();
}

}  // namespace kelvorn
