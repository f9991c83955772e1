#pragma once
// Stacks the active rectangle children of its object along one axis, in
// hierarchy order, with padding and spacing; rows made at run time (quest and
// roadmap lists) need no positions of their own. Each child is anchored to
// the group's top-left corner and keeps its own size, or takes the group's
// inner size across the axis. With fitContent the group's own size along the
// axis becomes that of what it holds (a scrolled list's content). Laid out
// every LateUpdate, or at once with LayoutNow.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/UITypes.h"

namespace ke {

class LayoutGroup : public Component {
public:
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    // Where the block of children sits when it is smaller than the group.
    TextAnchor childAlignment = TextAnchor::UpperCenter;
    // Children take the group's inner size across the axis.
    bool stretchChildren = false;
    bool fitContent = false;

    void LayoutNow();

    template <class T>
    static void ReflectLayout(TypeBuilder<T>& t) {
        t.Field("paddingLeft", &LayoutGroup::paddingLeft)
            .Field("paddingRight", &LayoutGroup::paddingRight)
            .Field("paddingTop", &LayoutGroup::paddingTop)
            .Field("paddingBottom", &LayoutGroup::paddingBottom)
            .Field("spacing", &LayoutGroup::spacing)
            .Field("childAlignment", &LayoutGroup::childAlignment)
            .Field("stretchChildren", &LayoutGroup::stretchChildren)
            .Field("fitContent", &LayoutGroup::fitContent);
    }

protected:
    explicit LayoutGroup(int axis) : axis_(axis) {}
    void LateUpdate() override { LayoutNow(); }

private:
    int axis_;  // 0 = a row (left to right), 1 = a column (top to bottom)
};

}  // namespace ke
