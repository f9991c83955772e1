#pragma once
// Settings for a whole subtree: an alpha that multiplies every graphic below
// (fades), whether its buttons and sliders react, and whether it blocks the
// pointer at all. Nested groups multiply their alphas and combine their flags.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ke {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Reflect(TypeBuilder<CanvasGroup>& t);
};

}  // namespace ke
