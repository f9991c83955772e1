/*
 * Registers the badge component and exposes its flag and label as named fields.
 */
#include "game/core/QZ_Language.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Language);

void QZ_Language::Reflect(ke::TypeBuilder<QZ_Language>& t) {
    t.Field("_Flag", &QZ_Language::_Flag).Field("_Text", &QZ_Language::_Text);
}

}  // namespace kelvorn
