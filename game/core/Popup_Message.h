#pragma once
// The one message box: a title, a text and an action button whose follow-up
// is kept from the last ShowMessage.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_DataManager.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class Popup_Message : public Singleton<Popup_Message> {
public:
    ke::Ref<ke::GameObject> _parent;
    ke::Ref<ke::Text> _title;
    ke::Ref<ke::Text> _message;
    ke::Ref<ke::Text> _button;
    MESSAGE_ACTIONS _action = MESSAGE_ACTIONS::NONE;

    // Where the action button leads beyond the box: the roadmap and the shop
    // are screens above the core, so the scene builders bind these.
    ke::Event<> OnOpenRoadmap;
    ke::Event<> OnOpenShop;

    void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                     MESSAGE_ACTIONS action);
    void Hide();
    void Click_Close();
    void Click_Action();

    static void Reflect(ke::TypeBuilder<Popup_Message>& t);
};

}  // namespace kelvorn
