#pragma once
// The message box: a title, a text and one action button.
#include <string>

#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class Popup_Message : public Singleton<Popup_Message> {
public:
    MESSAGE_ACTIONS _action = MESSAGE_ACTIONS::NONE;
    std::string lastTitle, lastMessage, lastButton;

    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                             MESSAGE_ACTIONS action);
};

}  // namespace kelvorn
