#pragma once
// The timed-level banner: shows the limit and starts the level when tapped.
#include "engine/core/Registry.h"

namespace kelvorn {

class View_TimerLevel : public ke::Component {
public:
    ke::Ref<ke::GameObject> _view;
    float shownSeconds = 0;
    virtual void SetView(bool show, float seconds);
    void Click_View();

    static void Reflect(ke::TypeBuilder<View_TimerLevel>& t);
};

}  // namespace kelvorn
