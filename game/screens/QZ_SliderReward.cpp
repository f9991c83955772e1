/*
 * Only registers the component, which exposes no fields and overrides no callback.
 */
#include "game/screens/QZ_SliderReward.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_SliderReward);

}  // namespace kelvorn
