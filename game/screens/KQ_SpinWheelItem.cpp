/*
 * Holds one segment's reward and its resting angle: the wheel calls SetData to fill the view, then
 * reads angle to know how far to turn.
 */
#include "game/screens/KQ_SpinWheelItem.h"

#include <cmath>

#include <fmt/format.h>

#include "game/screens/PopupParts.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(KQ_SpinWheelItem);

void KQ_SpinWheelItem::Reflect(ke::TypeBuilder<KQ_SpinWheelItem>& t) { t.Field("angle", &KQ_SpinWheelItem::angle); }

void KQ_SpinWheelItem::Awake() {
    _icon = popup::Part<ke::UIImage>(this, "Icon");
    _text = popup::Part<ke::Text>(this, "Value");
}

void KQ_SpinWheelItem::Start() {
    // Brings the rotation into a single positive turn: -45 becomes 315 and 405 becomes 45.
    float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    angle = z;
}

void KQ_SpinWheelItem::SetData(const SpinWheel_Item& item) {
    // Keeps its own copy; a filled _data is also what marks the view as bound for the wheel.
    _data = item;
    if (ke::UIImage* icon = _icon.Get()) icon->sprite = item.sprite;
    if (ke::Text* t = _text.Get()) {
        if (item.type == RESOURCE_TYPE::GIFT) t->text = "Gift";
        else if (item.type == RESOURCE_TYPE::MISS) t->text = "";
        else t->text = fmt::format("{}", item.value);
    }
}

}  // namespace kelvorn
