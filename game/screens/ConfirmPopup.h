#pragma once
// What the in-game confirmations (restart, leave) share: the energy notice,
// yes, no and close, the slide, and one action per showing.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupParts.h"

namespace kelvorn {

class ConfirmPopup : public ke::Component {
public:
    float animationTime = 0.3f;
    // Tell of the energy it costs; hidden while infinite energy runs.
    ke::Ref<ke::Text> _textInfo;
    ke::Ref<ke::Text> _textInfo2;
    int shownCount = 0;

    virtual void Show();
    void Hide();
    void Click_Close();

protected:
    // Finds the notices and binds "Yes" to `confirm`, "No" and "Close" to closing.
    template <class P>
    void BindParts(P* self, void (P::*confirm)()) {
        _textInfo = popup::Part<ke::Text>(this, "Card/Info");
        _textInfo2 = popup::Part<ke::Text>(this, "Card/Info2");
        popup::OnTap(self, "Card/Yes", confirm);
        popup::OnTap<P>(self, "Card/No", &P::Click_Close);
        popup::OnTap<P>(self, "Card/Close", &P::Click_Close);
    }
    // True for the first button that acts in a showing; the slide-out ignores further taps.
    bool TakeAction();

private:
    bool acted_ = false;
    ke::Sequence slide_;
};

}  // namespace kelvorn
