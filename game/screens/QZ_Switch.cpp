/*
 * Plays a switch's change as one tween sequence: a pause, the label, the handle's slide, then the
 * lit face and isOn. The sequence is kept in move_ so that a new call can cut off the one before.
 */
#include "game/screens/QZ_Switch.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Switch);

void QZ_Switch::Reflect(ke::TypeBuilder<QZ_Switch>& t) {
    t.Field("isOn", &QZ_Switch::isOn)
        .Field("_bg", &QZ_Switch::_bg)
        .Field("_fg", &QZ_Switch::_fg)
        .Field("_handle", &QZ_Switch::_handle)
        .Field("_text", &QZ_Switch::_text)
        .Field("handleMin", &QZ_Switch::handleMin)
        .Field("handleMax", &QZ_Switch::handleMax)
        .Field("animationTime", &QZ_Switch::animationTime)
        .Method("SetSwtich", &QZ_Switch::SetSwtich);
}

void QZ_Switch::SetSwtich(bool value) {
    // A quick second toggle takes over from the first, so the handle never
    // runs two ways at once.
    move_.Kill();
    const float t = animationTime;
    // The callbacks run later, so they hold a reference and check it in case the switch is gone by
    // then.
    ke::Ref<QZ_Switch> self(this);
    move_ = ke::Tweens::Sequence();
    move_.SetTarget(ke::Ref<ke::Object>(this));
    // At the default 0.3 s the label changes at 0.15 s and the handle arrives at 0.45 s.
    move_.AppendInterval(t * 0.5f);
    move_.AppendCallback([self, value] {
        if (QZ_Switch* s = self.Get())
            if (ke::Text* text = s->_text.Get()) text->text = value ? "ON" : "OFF";
    });
    if (ke::UIImage* handle = _handle.Get())
        move_.Append(ke::DOLocalMoveX(handle->transform(), value ? handleMax : handleMin, t));
    else
        move_.AppendInterval(t);
    // Without a handle an equal pause keeps this step on time. A sequence killed earlier never
    // gets here, so isOn keeps its last settled value.
    move_.AppendCallback([self, value] {
        QZ_Switch* s = self.Get();
        if (!s) return;
        if (ke::UIImage* fg = s->_fg.Get()) fg->gameObject()->SetActive(value);
        s->isOn = value;
    });
}

}  // namespace kelvorn
