/*
 * Shows a message by tweening the x scale of its own object. ShowToast sets the text, starts the
 * growth and, with hasAutoHide, schedules CloseToast; a tap reaches the same CloseToast through
 * Click_Hide. Closing shrinks the object and then destroys it if the toast is temporary.
 */
#include "game/core/QZ_Toast.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Toast);

void QZ_Toast::Reflect(ke::TypeBuilder<QZ_Toast>& t) {
    t.Field("_color", &QZ_Toast::_color)
        .Field("_text", &QZ_Toast::_text)
        .Field("hasAutoHide", &QZ_Toast::hasAutoHide)
        .Field("_isTemp", &QZ_Toast::_isTemp)
        .Method("ShowToast", &QZ_Toast::ShowToast)
        .Method("CloseToast", &QZ_Toast::CloseToast)
        .Method("Click_Hide", &QZ_Toast::Click_Hide);
}

void QZ_Toast::ShowToast(const std::string& msg) {
    if (ke::Text* t = _text.Get()) t->text = msg;
    ke::DOScaleX(transform(), 1.0f, kGrowTime).SetEase(ke::Ease::InOutBack);
    // Delayed calls run in scaled time; scaling the delay keeps the toast up
    // for the same real time whatever the game's speed.
    if (hasAutoHide) KE_INVOKE(CloseToast, kShowSeconds * ke::Time::timeScale());
    if (QZ_HapticsManager* sound = QZ_HapticsManager::instance.Get())
        sound->PlayEffect(sound->sfx_toastOpen, nullptr, 0.5f);
}

void QZ_Toast::CloseToast() {
    // Drops the pending auto-close, so a toast closed by a tap is not closed again later.
    CancelInvoke();
    ke::Ref<ke::GameObject> self(gameObject());
    const bool destroy = _isTemp;
    ke::Sequence seq = ke::Tweens::Sequence();
    seq.SetTarget(ke::Ref<ke::Object>(transform()));
    seq.Append(ke::DOScaleX(transform(), 0.0f, kShrinkTime));
    // Captures a reference and a copied flag, not this component, so the callback can test whether
    // the object still exists when the shrink ends.
    seq.AppendCallback([self, destroy] {
        if (destroy && self) ke::Destroy(self.Get());
    });
}

void QZ_Toast::Click_Hide() { CloseToast(); }

}  // namespace kelvorn
