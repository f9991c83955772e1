#pragma once
// Creates toasts from one template per colour. Any number may be up at once:
// there is no queue and no limit.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_Toast;

class QZ_ToastManager : public Singleton<QZ_ToastManager> {
public:
    ke::TemplateRef _toastRed;
    ke::TemplateRef _toastGreen;
    ke::TemplateRef _toastGrey;
    ke::TemplateRef _toastYellow;
    ke::TemplateRef _toastBlack;
    ke::TemplateRef _toastQuest;
    // Quest toasts appear here; the others under the manager's own transform.
    ke::Ref<ke::Transform> _questParent;

    // TUTE (and any colour without a template) shows nothing.
    void ShowToast(const std::string& message, TOAST_COLOR color);

    static void Reflect(ke::TypeBuilder<QZ_ToastManager>& t);
};

}  // namespace kelvorn
