/*
 * Opens the settings popup through the hub and the feedback form through the rate-us manager, each
 * with a tap sound. The buttons reach these methods by the names registered in Reflect.
 */
#include "game/screens/QZ_SubMenu.h"

#include "game/core/QZ_HapticsManager.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/Popup_Feedback.h"
#include "game/screens/QZ_Popup_Settings.h"
#include "game/screens/QZ_RateUsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_SubMenu);

void QZ_SubMenu::Reflect(ke::TypeBuilder<QZ_SubMenu>& t) {
    t.Method("Show", &QZ_SubMenu::Show)
        .Method("Hide", &QZ_SubMenu::Hide)
        .Method("Click_Settings", &QZ_SubMenu::Click_Settings)
        .Method("Click_Review", &QZ_SubMenu::Click_Review);
}

namespace {
// Without a haptics manager the tap is silent and the click still does its work.
void PlayTap() {
    if (QZ_HapticsManager* s = QZ_HapticsManager::instance.Get()) s->PlayButtonTap();
}
}  // namespace

void QZ_SubMenu::Show() { gameObject()->SetActive(true); }

void QZ_SubMenu::Hide() { gameObject()->SetActive(false); }

void QZ_SubMenu::Click_Settings() {
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (QZ_Popup_Settings* settings = hub->popupSettings.Get()) settings->Show();
    // The menu closes even when the hub or its settings popup is absent, so it never stays open
    // behind the settings.
    Hide();
    PlayTap();
}

void QZ_SubMenu::Click_Review() {
    // Asked for by the player: no counter moves, and the menu stays open behind it.
    if (QZ_RateUsManager* rateUs = QZ_RateUsManager::instance.Get())
        if (Popup_Feedback* popup = rateUs->_popup.Get()) popup->Show();
    // The sound is outside the checks, so a tap is acknowledged even if no form opens.
    PlayTap();
}

}  // namespace kelvorn
