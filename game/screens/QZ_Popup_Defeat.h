#pragma once
// After the final loss of a level: restart it or leave it.
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"

namespace kelvorn {

class QZ_Popup_Defeat : public ke::Component {
public:
    float animationTime = 0.3f;
    int shownCount = 0;

    virtual void Show();
    void Hide();
    void Click_Restart();
    void Click_Close();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Defeat>& t);

protected:
    void Awake() override;

private:
    // Set by the first button that acts; the slide-out ignores further taps.
    bool acted_ = false;
    ke::Sequence slide_;
};

}  // namespace kelvorn
