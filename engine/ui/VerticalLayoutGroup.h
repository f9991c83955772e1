#pragma once
// A column: children top to bottom (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace ke {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t) { ReflectLayout(t); }
};

}  // namespace ke
