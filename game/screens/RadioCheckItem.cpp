/*
 * Keeps a tab button's flag and its background in step, and still sets the flag when no background
 * is bound.
 */
#include "game/screens/RadioCheckItem.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(RadioCheckItem);

void RadioCheckItem::Reflect(ke::TypeBuilder<RadioCheckItem>& t) {
    t.Field("isSelected", &RadioCheckItem::isSelected)
        .Field("activeBg", &RadioCheckItem::activeBg)
        .Method("Select", &RadioCheckItem::Select)
        .Method("UnSelect", &RadioCheckItem::UnSelect);
}

void RadioCheckItem::Start() {
    // Scene data may leave the background visible, so a button not yet chosen is switched off; an
    // earlier Select survives.
    if (!chosen_) UnSelect();
}

void RadioCheckItem::Select() {
    chosen_ = true;
    isSelected = true;
    if (ke::GameObject* bg = activeBg.Get()) bg->SetActive(true);
}

void RadioCheckItem::UnSelect() {
    chosen_ = true;
    isSelected = false;
    if (ke::GameObject* bg = activeBg.Get()) bg->SetActive(false);
}

}  // namespace kelvorn
