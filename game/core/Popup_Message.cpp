#include "game/core/Popup_Message.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Popup_Message);

void Popup_Message::ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                                MESSAGE_ACTIONS action) {
    lastTitle = title;
    lastMessage = message;
    lastButton = button;
    _action = action;
}

}  // namespace kelvorn
