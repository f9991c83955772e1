/*
 * Shows and hides a confirmation, allowing one action per showing. Each showing re-arms the
 * buttons and decides anew whether the energy notices apply.
 */
#include "game/screens/ConfirmPopup.h"

#include "game/screens/QZ_TopBar.h"

namespace kelvorn {

void ConfirmPopup::Show() {
    ++shownCount;
    acted_ = false;
    gameObject()->SetActive(true);
    QZ_TopBar* bar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* energy = bar ? bar->_energy.Get() : nullptr;
    // Without a top bar or energy item the notices are shown, as if energy were limited.
    const bool costs = !(energy && energy->isInfinite);
    for (ke::Text* t : {_textInfo.Get(), _textInfo2.Get()})
        if (t) t->gameObject()->SetActive(costs);
    slide_ = ke::PopupSlide::Show(transform(), animationTime);
}

void ConfirmPopup::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

bool ConfirmPopup::TakeAction() {
    if (acted_) return false;
    acted_ = true;
    return true;
}

void ConfirmPopup::Click_Close() {
    if (!TakeAction()) return;
    Hide();
    popup::Tap();
}

}  // namespace kelvorn
