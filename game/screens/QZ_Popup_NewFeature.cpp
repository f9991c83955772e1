/*
 * Fills the card from QZ_Global::feature_unlocked, slides it in, and on a tap slides it out and
 * resumes the level's start through Checks_Part2. open_ links the two halves: ShowFeature sets it
 * and Click_Hide clears it, so one opening leads to at most one resume.
 */
#include "game/screens/QZ_Popup_NewFeature.h"

#include "game/board/QZ_GameManager.h"
#include "game/core/QZ_Global.h"
#include "game/screens/PopupParts.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Popup_NewFeature);

void QZ_Popup_NewFeature::Reflect(ke::TypeBuilder<QZ_Popup_NewFeature>& t) {
    t.Field("animationTime", &QZ_Popup_NewFeature::animationTime)
        .Field("_iconFeature", &QZ_Popup_NewFeature::_iconFeature)
        .Field("_textInfo", &QZ_Popup_NewFeature::_textInfo)
        .Method("ShowFeature", &QZ_Popup_NewFeature::ShowFeature)
        .Method("Click_Hide", &QZ_Popup_NewFeature::Click_Hide);
}

void QZ_Popup_NewFeature::Awake() {
    // A reference that is already set is kept; the lookup by path fills only an empty one.
    if (!_iconFeature) _iconFeature = popup::Part<ke::UIImage>(this, "Card/Icon");
    if (!_textInfo) _textInfo = popup::Part<ke::Text>(this, "Card/Info");
    // The whole screen takes the tap, the card as well as the dim around it.
    popup::OnTap(this, "Dim", &QZ_Popup_NewFeature::Click_Hide);
    popup::OnTap(this, "Card/Ok", &QZ_Popup_NewFeature::Click_Hide);
}

void QZ_Popup_NewFeature::ShowFeature() {
    const std::optional<FeatureItem>& f = QZ_Global::feature_unlocked;
    // With nothing to announce the card is not opened and no tap will lead to Checks_Part2, so the
    // caller has to go on by itself.
    if (!f) return;
    if (ke::UIImage* icon = _iconFeature.Get()) icon->sprite = f->icon_Feature;
    if (ke::Text* info = _textInfo.Get()) info->text = f->text_info;
    open_ = true;
    gameObject()->SetActive(true);
    slide_ = ke::PopupSlide::Show(transform(), animationTime);
    if (QZ_HapticsManager* hm = popup::Sounds()) hm->PlayEffect(hm->sfx_unlocked, hm->hfc_unlocked, 0.5f);
}

void QZ_Popup_NewFeature::Click_Hide() {
    if (!open_) return;
    // Cleared before Checks_Part2, so code reached from there already sees IsOpen() as false.
    open_ = false;
    slide_ = ke::PopupSlide::Hide(transform(), animationTime);
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->Checks_Part2();
}

}  // namespace kelvorn
