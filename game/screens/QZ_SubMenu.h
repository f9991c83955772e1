#pragma once
// The home screen's sub-menu: settings and the feedback form.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_SubMenu : public ke::Component {
public:
    void Show();
    void Hide();
    void Click_Settings();
    void Click_Review();

    static void Reflect(ke::TypeBuilder<QZ_SubMenu>& t);
};

}  // namespace kelvorn
