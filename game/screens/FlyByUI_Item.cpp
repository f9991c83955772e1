/*
 * Registers the flying icon component and exposes its image as _icon.
 */
#include "game/screens/FlyByUI_Item.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(FlyByUI_Item);

void FlyByUI_Item::Reflect(ke::TypeBuilder<FlyByUI_Item>& t) { t.Field("_icon", &FlyByUI_Item::_icon); }

}  // namespace kelvorn
