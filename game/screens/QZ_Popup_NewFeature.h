#pragma once
// Announces the obstacle a level brings in: its icon and what it does. The
// level's start-of-level checks wait for the tap that closes it.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kelvorn {

class QZ_Popup_NewFeature : public ke::Component {
public:
    float animationTime = 0.3f;
    ke::Ref<ke::UIImage> _iconFeature;
    ke::Ref<ke::Text> _textInfo;

    // Fills the popup from the level's announced feature and opens it.
    void ShowFeature();
    // Closes the popup and lets the level go on with its start.
    void Click_Hide();
    bool IsOpen() const { return open_; }

    static void Reflect(ke::TypeBuilder<QZ_Popup_NewFeature>& t);

protected:
    void Awake() override;

private:
    // One tap closes it; further taps during the slide-out do nothing.
    bool open_ = false;
    ke::Sequence slide_;
};

}  // namespace kelvorn
