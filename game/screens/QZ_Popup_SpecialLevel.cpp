/*
 * Switches the offer on and off at once, without a slide, and hands a tap on Play to the home
 * screen, which starts the level.
 */
#include "game/screens/QZ_Popup_SpecialLevel.h"

#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_SpecialLevel);

void QZ_Popup_SpecialLevel::Reflect(ke::TypeBuilder<QZ_Popup_SpecialLevel>& t) {
    t.Method("Show", &QZ_Popup_SpecialLevel::Show)
        .Method("Hide", &QZ_Popup_SpecialLevel::Hide)
        .Method("Click_Play", &QZ_Popup_SpecialLevel::Click_Play);
}

void QZ_Popup_SpecialLevel::Show() { gameObject()->SetActive(true); }

void QZ_Popup_SpecialLevel::Hide() { gameObject()->SetActive(false); }

void QZ_Popup_SpecialLevel::Click_Play() {
    // Done first, so the offer goes away even when there is no hub or home screen to take the tap.
    Hide();
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (QZ_Home* home = hub->_menu_Home.Get()) home->Click_PlaySpcecial();
}

}  // namespace kelvorn
