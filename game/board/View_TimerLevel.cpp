#include "game/board/View_TimerLevel.h"

#include "game/board/QZ_GameManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(View_TimerLevel);

void View_TimerLevel::Reflect(ke::TypeBuilder<View_TimerLevel>& t) {
    t.Field("_view", &View_TimerLevel::_view).Method("Click_View", &View_TimerLevel::Click_View);
}

void View_TimerLevel::SetView(bool show, float seconds) {
    shownSeconds = seconds;
    if (ke::GameObject* v = _view.Get()) v->SetActive(show);
}

void View_TimerLevel::Click_View() {
    if (ke::GameObject* v = _view.Get()) v->SetActive(false);
    if (QZ_GameManager* gm = QZ_GameManager::instance.Get()) gm->GameStarted();
}

}  // namespace kelvorn
