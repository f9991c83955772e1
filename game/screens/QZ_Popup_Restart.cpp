#include "game/screens/QZ_Popup_Restart.h"

#include "game/core/QZ_StatsData.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_TopBar.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_Restart);

void QZ_Popup_Restart::Reflect(ke::TypeBuilder<QZ_Popup_Restart>& t) {
    t.Field("animationTime", &QZ_Popup_Restart::animationTime)
        .Field("_textInfo", &QZ_Popup_Restart::_textInfo)
        .Field("_textInfo2", &QZ_Popup_Restart::_textInfo2)
        .Method("Click_Restart", &QZ_Popup_Restart::Click_Restart)
        .Method("Click_Close", &QZ_Popup_Restart::Click_Close);
}

void QZ_Popup_Restart::Awake() {
    _textInfo = popup::Part<ke::Text>(this, "Card/Info");
    _textInfo2 = popup::Part<ke::Text>(this, "Card/Info2");
    popup::OnTap(this, "Card/Yes", &QZ_Popup_Restart::Click_Restart);
    popup::OnTap(this, "Card/No", &QZ_Popup_Restart::Click_Close);
    popup::OnTap(this, "Card/Close", &QZ_Popup_Restart::Click_Close);
}

void QZ_Popup_Restart::Show() {
    ++shownCount;
    acted_ = false;
    gameObject()->SetActive(true);
    QZ_TopBar* bar = QZ_TopBar::instance.Get();
    QZ_ResourseItem* energy = bar ? bar->_energy.Get() : nullptr;
    const bool costs = !(energy && energy->isInfinite);
    for (ke::Text* t : {_textInfo.Get(), _textInfo2.Get()})
        if (t) t->gameObject()->SetActive(costs);
    slide_ = ke::PopupSlide::Show(transform(), animationTime);
}

void QZ_Popup_Restart::Hide() { slide_ = ke::PopupSlide::Hide(transform(), animationTime); }

void QZ_Popup_Restart::Click_Restart() {
    if (acted_) return;
    acted_ = true;
    if (QZ_Commons* hub = QZ_Commons::instance.Get()) hub->Restart();
    Hide();
    QZ_StatsData::_Win_Streak(0);
    popup::Tap();
}

void QZ_Popup_Restart::Click_Close() {
    if (acted_) return;
    acted_ = true;
    Hide();
    popup::Tap();
}

}  // namespace kelvorn
