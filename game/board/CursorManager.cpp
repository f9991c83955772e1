#include "game/board/CursorManager.h"

#include "engine/input/Input.h"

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

// The hand eases towards the pointer at the physics rate, so it trails it
// alike whatever the frame rate.
void CursorManager::FixedUpdate() {
    if (!isHandActive) return;
    ke::RectTransform* rect = handRect.Get();
    ke::GameObject* hand = handBg.Get();
    if (!rect || !hand) return;
    ke::Vec3 from = rect->position();
    ke::Vec3 to = ke::Input::mousePosition();
    hand->transform()->SetPosition(from + (to - from) * 0.1f);
}

// Press and release are edges of one frame: read once per frame, so a
// frame with several physics steps (or none) neither doubles nor loses one.
void CursorManager::Update() {
    if (!isHandActive) return;
    if (ke::Input::GetMouseButtonDown(0)) TappedDown();
    if (ke::Input::GetMouseButtonUp(0)) TappedUp();
}

}  // namespace kelvorn
