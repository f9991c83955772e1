#include "engine/ui/RectMask2D.h"

namespace ke {

KE_REGISTER_COMPONENT(RectMask2D);

}  // namespace ke
