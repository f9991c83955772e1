#pragma once
// What the popups and their rows share: finding their parts in their template by
// path, binding taps, the slide and the popup sounds.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupSlide.h"
#include "game/core/QZ_HapticsManager.h"

namespace kelvorn::popup {

template <class T>
T* Part(ke::Component* popup, std::string_view path) {
    ke::Transform* t = popup->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

inline ke::GameObject* Object(ke::Component* popup, std::string_view path) {
    ke::Transform* t = popup->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Binds a tap of the button at `path`; the handler runs only while the popup lives.
template <class P>
void OnTap(P* popup, std::string_view path, void (P::*handler)()) {
    ke::Button* b = Part<ke::Button>(popup, path);
    if (!b) return;
    ke::Ref<P> self(popup);
    b->onClick.AddListener([self, handler] {
        if (P* p = self.Get()) (p->*handler)();
    });
}

// Shows or hides a part that a template may lack.
inline void Show(const ke::Ref<ke::GameObject>& part, bool on) {
    if (ke::GameObject* g = part.Get()) g->SetActive(on);
}

// Tints an image or a text that a template may lack.
template <class G>
void Tint(const ke::Ref<G>& part, ke::Color c) {
    if (G* p = part.Get()) p->color = c;
}

inline void Tap() {
    if (QZ_HapticsManager* hm = QZ_HapticsManager::instance.Get()) hm->PlayButtonTap();
}

inline QZ_HapticsManager* Sounds() { return QZ_HapticsManager::instance.Get(); }

}  // namespace kelvorn::popup
