#pragma once
// Confirms leaving the level (the in-game back button).
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace kelvorn {

class QZ_Popup_Back : public ke::Component {
public:
    float animationTime = 0.3f;
    // Tell of the energy it costs; hidden while infinite energy runs.
    ke::Ref<ke::Text> _textInfo;
    ke::Ref<ke::Text> _textInfo2;
    int shownCount = 0;

    virtual void Show();
    void Hide();
    void Click_Yes();
    void Click_Close();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Back>& t);

protected:
    void Awake() override;

private:
    // Set by the first button that acts; the slide-out ignores further taps.
    bool acted_ = false;
    ke::Sequence slide_;
};

}  // namespace kelvorn
