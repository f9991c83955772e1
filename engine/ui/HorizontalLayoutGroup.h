#pragma once
// A row: children left to right (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace ke {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) { childAlignment = TextAnchor::MiddleCenter; }
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { ReflectLayout(t); }
};

}  // namespace ke
