#pragma once
// Catches the release that chooses the glass panel for an armed hammer.
#include "engine/core/Registry.h"

namespace kelvorn {

class MouseDownDetector : public ke::Component {
public:
    static void Reflect(ke::TypeBuilder<MouseDownDetector>& t);

protected:
    void Update() override;
};

}  // namespace kelvorn
