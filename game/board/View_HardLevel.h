#pragma once
// The hard-level banner and its in-game mark.
#include "engine/core/Registry.h"

namespace kelvorn {

class View_HardLevel : public ke::Component {
public:
    ke::Ref<ke::GameObject> _view;
    void SetHard(bool isHard);
    void ShowView();
    void HideView();
    void Click_View();

    static void Reflect(ke::TypeBuilder<View_HardLevel>& t);
};

}  // namespace kelvorn
