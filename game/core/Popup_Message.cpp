/*
 * Fills the message box and slides it in, then slides it away on either button. The action button
 * also raises the event chosen by the latest ShowMessage. Widget refs are checked one by one, so
 * an unset one is skipped and the rest still work.
 */
#include "game/core/Popup_Message.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/PopupSlide.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Popup_Message);

namespace {
void PlayButtonTap() {
    // Without a haptics manager the click still works, just without the tap.
    if (QZ_HapticsManager* sound = QZ_HapticsManager::instance.Get()) sound->PlayButtonTap();
}
}  // namespace

void Popup_Message::Reflect(ke::TypeBuilder<Popup_Message>& t) {
    t.Field("_parent", &Popup_Message::_parent)
        .Field("_title", &Popup_Message::_title)
        .Field("_message", &Popup_Message::_message)
        .Field("_button", &Popup_Message::_button)
        .Field("_action", &Popup_Message::_action)
        .Method("Hide", &Popup_Message::Hide)
        .Method("Click_Close", &Popup_Message::Click_Close)
        .Method("Click_Action", &Popup_Message::Click_Action);
}

void Popup_Message::ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                                MESSAGE_ACTIONS action) {
    if (ke::Text* t = _title.Get()) t->text = title;
    if (ke::Text* t = _message.Get()) t->text = message;
    if (ke::Text* t = _button.Get()) t->text = button;
    // Kept until Click_Action reads it; closing the box does not reset it.
    _action = action;
    if (ke::GameObject* box = _parent.Get()) ke::PopupSlide::Show(box->transform());
}

void Popup_Message::Hide() {
    ke::GameObject* box = _parent.Get();
    // A box that is already switched off gets no second slide.
    if (!box || !box->activeSelf()) return;
    ke::PopupSlide::Hide(box->transform());
}

void Popup_Message::Click_Close() {
    Hide();
    PlayButtonTap();
}

void Popup_Message::Click_Action() {
    // The box starts to leave before the event opens another screen.
    Hide();
    switch (_action) {
        case MESSAGE_ACTIONS::ROADMAP: OnOpenRoadmap.Invoke(); break;
        case MESSAGE_ACTIONS::SHOP: OnOpenShop.Invoke(); break;
        // The button then only closes the box.
        case MESSAGE_ACTIONS::NONE: break;
    }
    PlayButtonTap();
}

}  // namespace kelvorn
