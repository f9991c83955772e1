#include "game/screens/KQ_SpinWheel.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(KQ_SpinWheel);

void KQ_SpinWheel::Show() {}

}  // namespace kelvorn
