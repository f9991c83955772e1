/*
 * Turns a message and a colour into a new toast object. ShowToast picks the template and parent
 * for the colour, instantiates it, and hands the text to the QZ_Toast on the new object, which
 * from then on runs its own display and closing. The manager keeps no reference to the toasts it
 * makes.
 */
#include "game/core/QZ_ToastManager.h"

#include "engine/resources/ObjectTemplate.h"
#include "game/core/QZ_Toast.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ToastManager);

void QZ_ToastManager::Reflect(ke::TypeBuilder<QZ_ToastManager>& t) {
    t.Field("_toastRed", &QZ_ToastManager::_toastRed)
        .Field("_toastGreen", &QZ_ToastManager::_toastGreen)
        .Field("_toastGrey", &QZ_ToastManager::_toastGrey)
        .Field("_toastYellow", &QZ_ToastManager::_toastYellow)
        .Field("_toastBlack", &QZ_ToastManager::_toastBlack)
        .Field("_toastQuest", &QZ_ToastManager::_toastQuest)
        .Field("_questParent", &QZ_ToastManager::_questParent);
}

void QZ_ToastManager::ShowToast(const std::string& message, TOAST_COLOR color) {
    // Stays null only for colours that leave through the default case, so it can be dereferenced
    // after the switch.
    const ke::TemplateRef* tpl = nullptr;
    ke::Transform* parent = transform();
    switch (color) {
        case TOAST_COLOR::RED: tpl = &_toastRed; break;
        case TOAST_COLOR::GREEN: tpl = &_toastGreen; break;
        case TOAST_COLOR::GREY: tpl = &_toastGrey; break;
        case TOAST_COLOR::YELLOW: tpl = &_toastYellow; break;
        case TOAST_COLOR::BLACK: tpl = &_toastBlack; break;
        case TOAST_COLOR::QUEST:
            tpl = &_toastQuest;
            parent = _questParent.Get();
            break;
        default: return;
    }
    // A quest toast without a live _questParent shows nothing; it does not fall back to the
    // manager's own transform.
    if (tpl->empty() || !parent) return;
    ke::GameObject* go = ke::Instantiate(*tpl, parent);
    if (!go) return;
    QZ_Toast* toast = go->GetComponent<QZ_Toast>();
    if (!toast) return;
    toast->_color = color;
    toast->ShowToast(message);
    // The grow-in reads its start when it first plays, next frame: from 0.
    ke::Vec3 s = go->transform()->localScale();
    // Only x is zeroed, since the growth tween drives x alone; y and z keep the template's scale.
    go->transform()->SetLocalScale({0, s.y, s.z});
}

}  // namespace kelvorn
