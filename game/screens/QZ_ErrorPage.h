#pragma once
// A page shown over a level when something went wrong: it hides the in-game
// power-up and restart buttons a moment after it starts.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_ErrorPage : public ke::Component {
public:
    void HideUI();

protected:
    void Start() override;
};

}  // namespace kelvorn
