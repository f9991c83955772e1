#include "game/screens/QZ_ResourseItem.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ResourseItem);

void QZ_ResourseItem::Reflect(ke::TypeBuilder<QZ_ResourseItem>& t) {
    t.Field("_type", &QZ_ResourseItem::_type).Field("infinityTime", &QZ_ResourseItem::infinityTime);
}

void QZ_ResourseItem::SetEnergy() {}

void QZ_ResourseItem::SetCoins() {}

}  // namespace kelvorn
