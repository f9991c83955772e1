#pragma once
// The one second chance of a level: more time or two more slots, for coins or an ad.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_Popup_Continue : public ke::Component {
public:
    static constexpr int COINS_REQUIRED = 250;
    float animationTime = 0.3f;
    ke::Ref<ke::Text> _textReason;
    GAMEOVER_REASON _reason = GAMEOVER_REASON::NONE;
    int shownCount = 0;

    virtual void Show(GAMEOVER_REASON reason);
    void Hide();
    void Click_Coins();
    void Click_Ad();
    void Click_GiveUp();
    void KeptPlaying();

    static void Reflect(ke::TypeBuilder<QZ_Popup_Continue>& t);

protected:
    void Awake() override;

private:
    // Set once the popup has acted (kept playing or given up): taps during
    // the slide-out, and a late ad outcome, change nothing more.
    bool acted_ = false;
    ke::Sequence slide_;
};

}  // namespace kelvorn
