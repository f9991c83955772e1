#pragma once
// A toast: a short coloured message that grows in and shrinks away.
#include <string>

#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_Toast : public ke::Component {
public:
    TOAST_COLOR _color = TOAST_COLOR::BLACK;
    bool hasAutoHide = true;
    bool _isTemp = true;
    std::string lastMessage;

    virtual void ShowToast(const std::string& msg);
    void CloseToast();
    void Click_Hide() { CloseToast(); }

    static void Reflect(ke::TypeBuilder<QZ_Toast>& t);
};

}  // namespace kelvorn
