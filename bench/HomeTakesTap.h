#pragma once
// The first frame at which the home screen takes a tap: the home scene
// runs, the home view has settled, and a press on Play lands on the Play
// button, which takes it.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"

namespace bench {

inline bool HomeTakesTap() {
    if (ke::Engine::Current().ActiveSceneName() != "Home") return false;
    kelvorn::QZ_Commons* hub = kelvorn::QZ_Commons::instance.Get();
    kelvorn::QZ_Home* home = hub ? hub->_menu_Home.Get() : nullptr;
    if (!hub || !hub->onHome || !home || !home->gameObject()->activeInHierarchy()) return false;
    if (std::fabs(home->transform()->position().x - 540) > 0.5f) return false;
    ke::RectTransform* play = home->_rect_btnPlay.Get();
    ke::UISystem* ui = ke::UISystem::Find();
    if (!play || !ui) return false;
    ke::Vec3 c[4];
    play->GetWorldCorners(c);
    ke::Graphic* hit = ui->Raycast((c[0].xy() + c[2].xy()) * 0.5f);
    ke::Button* button = hit ? hit->GetComponentInParent<ke::Button>() : nullptr;
    return button && button->gameObject() == play->gameObject() && button->IsInteractable();
}

}  // namespace bench
