#pragma once
// Clips everything below it to its rectangle, on screen and for the pointer.
// The clip is the screen-aligned box round the rectangle, so a rotated mask
// clips to its bounds.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ke {

class RectMask2D : public Component {
public:
    static void Reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace ke
