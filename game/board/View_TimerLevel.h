#pragma once
// The timed-level banner of the hub: shows a timed level's limit before the
// level starts, and starts it when tapped.
#include "engine/core/Registry.h"

namespace ke {
class Text;
}

namespace kelvorn {

class View_TimerLevel : public ke::Component {
public:
    ke::Ref<ke::GameObject> _view;
    ke::Ref<ke::Text> _text;

    virtual void SetView(bool isView, float timerVal);
    void ShowView();
    void HideView();
    void Click_View();
    void Click_Indicator();

    static void Reflect(ke::TypeBuilder<View_TimerLevel>& t);
};

}  // namespace kelvorn
