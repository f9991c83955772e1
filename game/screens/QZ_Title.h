#pragma once
// Starter of the title scene: applies the first-run defaults once, then
// loads the home scene.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_Title : public ke::Component {
public:
    void Click_Home();

protected:
    void Start() override;
};

}  // namespace kelvorn
