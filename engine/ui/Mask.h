#pragma once
// Clips its children to its rectangle like RectMask2D, and may hide the
// graphic on its own object (showMaskGraphic false) while that graphic still
// takes the pointer: a list viewport that is both a drag area and a clip.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ke {

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    static void Reflect(TypeBuilder<Mask>& t);
};

}  // namespace ke
