#pragma once
// Shows toasts in a colour; any number may be on screen at once.
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_ToastManager : public Singleton<QZ_ToastManager> {
public:
    virtual void ShowToast(const std::string& message, TOAST_COLOR color);
    // The messages shown so far, for whoever needs to know (tests, the automatic player).
    std::vector<std::string> shown;
};

}  // namespace kelvorn
