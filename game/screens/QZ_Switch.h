#pragma once
// An animated on/off switch: the label turns first, then the handle slides
// to its end and the lit face shows once it gets there, so the state the
// switch reports is the one it shows.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kelvorn {

class QZ_Switch : public ke::Component {
public:
    bool isOn = false;
    ke::Ref<ke::UIImage> _bg;
    ke::Ref<ke::UIImage> _fg;
    ke::Ref<ke::UIImage> _handle;
    ke::Ref<ke::Text> _text;
    float handleMin = -56;
    float handleMax = 56;
    float animationTime = 0.3f;

    // isOn follows 1.5 animation times after the call.
    void SetSwtich(bool value);

    static void Reflect(ke::TypeBuilder<QZ_Switch>& t);

private:
    ke::Sequence move_;
};

}  // namespace kelvorn
