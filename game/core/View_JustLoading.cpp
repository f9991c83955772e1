/*
 * Shows and hides a busy overlay whose text fades in and out while it is up. Show and
 * ShowCollapsing both go through Open; Hide undoes it, whether called directly, by a click or
 * after the collapse delay. Open and Hide share pulse_, the running fade.
 */
#include "game/core/View_JustLoading.h"

#include "engine/ui/UITweens.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(View_JustLoading);

namespace {
constexpr float kPulseAlpha = 0.45f;
constexpr float kPulseSeconds = 0.6f;
}  // namespace

void View_JustLoading::Reflect(ke::TypeBuilder<View_JustLoading>& t) {
    t.Field("_view", &View_JustLoading::_view)
        .Field("_text", &View_JustLoading::_text)
        .Method("Show", &View_JustLoading::Show)
        .Method("ShowCollapsing", &View_JustLoading::ShowCollapsing)
        .Method("Hide", &View_JustLoading::Hide)
        .Method("Click_Action", &View_JustLoading::Click_Action);
}

void View_JustLoading::Open(const std::string& txt) {
    if (ke::Text* t = _text.Get()) {
        t->text = txt;
        // The old fade must stop before the alpha is reset, or it would go on writing the colour
        // beside the new one.
        pulse_.Kill();
        t->color = t->color.WithAlpha(1);
        // Loops without end, 0.6 s each way: from 1 down to 0.45 and back takes 1.2 s.
        pulse_ = ke::DOFade(t, kPulseAlpha, kPulseSeconds)
                     .SetEase(ke::Ease::InOutSine)
                     .SetLoops(-1, ke::LoopType::Yoyo)
                     .SetUnscaled();
    }
    if (ke::GameObject* v = _view.Get()) v->SetActive(true);
}

void View_JustLoading::Show(const std::string& txt) { Open(txt); }

void View_JustLoading::ShowCollapsing(const std::string& txt) {
    Open(txt);
    KE_INVOKE(Hide, kCollapseSeconds);
}

void View_JustLoading::Hide() {
    // Without this, a collapse left over from ShowCollapsing could close an overlay opened later.
    CancelInvoke("Hide");
    pulse_.Kill();
    if (ke::Text* t = _text.Get()) t->color = t->color.WithAlpha(1);
    if (ke::GameObject* v = _view.Get()) v->SetActive(false);
}

void View_JustLoading::Click_Action() {
    Hide();
    if (QZ_HapticsManager* sound = QZ_HapticsManager::instance.Get()) sound->PlayButtonTap();
}

}  // namespace kelvorn
