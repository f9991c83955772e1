/*
 * Writes the band's factor into its label once at start, so a factor of 1.5 reads "x1.5".
 */
#include "game/screens/QZ_RG_Item.h"

#include <fmt/format.h>

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RG_Item);

void QZ_RG_Item::Reflect(ke::TypeBuilder<QZ_RG_Item>& t) {
    t.Field("multiplyFactor", &QZ_RG_Item::multiplyFactor).Field("txt_value", &QZ_RG_Item::txt_value);
}

void QZ_RG_Item::Start() {
    if (ke::Text* t = txt_value.Get()) t->text = fmt::format("x{}", multiplyFactor);
}

}  // namespace kelvorn
