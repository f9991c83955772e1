/*
 * Fills a reward card with an icon and a label and makes it visible.
 */
#include "game/screens/QZ_ResourceCard.h"

#include <fmt/format.h>

#include "game/screens/PopupParts.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ResourceCard);

void QZ_ResourceCard::Reflect(ke::TypeBuilder<QZ_ResourceCard>& t) {
    t.Field("_icon", &QZ_ResourceCard::_icon).Field("_text", &QZ_ResourceCard::_text).Field("_type", &QZ_ResourceCard::_type);
}

// A reference set by the template wins; the search by name runs only for an empty one.
void QZ_ResourceCard::Awake() {
    if (!_icon) _icon = popup::Part<ke::UIImage>(this, "Icon");
    if (!_text) _text = popup::Part<ke::Text>(this, "Value");
}

void QZ_ResourceCard::SetData(const ke::SpriteRef& image, int value, RESOURCE_TYPE resType) {
    if (ke::UIImage* icon = _icon.Get()) icon->sprite = image;
    // Checkpoints and ad removal have no amount to show, so they get fixed words or an empty
    // label; an amount of 50 reads "+50".
    if (ke::Text* t = _text.Get()) {
        if (resType == RESOURCE_TYPE::CHECK_POINT) t->text = "CHECK POINT!";
        else if (resType == RESOURCE_TYPE::REMOVEAD) t->text.clear();
        else t->text = fmt::format("+{0}", value);
    }
    _type = resType;
    gameObject()->SetActive(true);
}

}  // namespace kelvorn
