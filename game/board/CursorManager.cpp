#include "game/board/CursorManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(CursorManager);

void CursorManager::Reflect(ke::TypeBuilder<CursorManager>& t) {
    t.Field("handRect", &CursorManager::handRect)
        .Field("handBg", &CursorManager::handBg)
        .Field("_hover", &CursorManager::_hover)
        .Field("_tapped", &CursorManager::_tapped)
        .Field("isHandActive", &CursorManager::isHandActive);
}

void CursorManager::HideCursor() {
    if (ke::GameObject* g = _hover.Get()) g->SetActive(false);
    if (ke::GameObject* g = _tapped.Get()) g->SetActive(false);
}

void CursorManager::TappedDown() {
    if (ke::GameObject* g = _hover.Get()) g->SetActive(false);
    if (ke::GameObject* g = _tapped.Get()) g->SetActive(true);
}

void CursorManager::TappedUp() {
    if (ke::GameObject* g = _hover.Get()) g->SetActive(true);
    if (ke::GameObject* g = _tapped.Get()) g->SetActive(false);
}

}  // namespace kelvorn
