#pragma once
// Draws a rope between its two handles: keeps the rope's line renderer (a
// sliced sprite, drawn lengthwise along its y) spanning from one handle to
// the other; once a handle is gone the cut rope drops away and fades.
#include "engine/core/Registry.h"

namespace kelvorn {

class Util_RopeLine : public ke::Component {
public:
    float width = 0.16f;
    static void Reflect(ke::TypeBuilder<Util_RopeLine>& t);

protected:
    void LateUpdate() override;

private:
    bool falling_ = false;
};

}  // namespace kelvorn
