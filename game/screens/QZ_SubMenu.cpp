#include "game/screens/QZ_SubMenu.h"

#include "game/core/QZ_HapticsManager.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Settings.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_SubMenu);

void QZ_SubMenu::Reflect(ke::TypeBuilder<QZ_SubMenu>& t) {
    t.Method("Show", &QZ_SubMenu::Show)
        .Method("Hide", &QZ_SubMenu::Hide)
        .Method("Click_Settings", &QZ_SubMenu::Click_Settings)
        .Method("Click_Review", &QZ_SubMenu::Click_Review);
}

namespace {
void PlayTap() {
    if (QZ_HapticsManager* s = QZ_HapticsManager::instance.Get()) s->PlayButtonTap();
}
}  // namespace

void QZ_SubMenu::Show() { gameObject()->SetActive(true); }

void QZ_SubMenu::Hide() { gameObject()->SetActive(false); }

void QZ_SubMenu::Click_Settings() {
    if (QZ_Commons* hub = QZ_Commons::instance.Get())
        if (QZ_Popup_Settings* settings = hub->popupSettings.Get()) settings->Show();
    Hide();
    PlayTap();
}

void QZ_SubMenu::Click_Review() {
    // The feedback form belongs to the rate-us manager, which comes with the settings screens.
    PlayTap();
}

}  // namespace kelvorn
