#pragma once
// The tutorial hand on the screen overlay. While active it also trails the
// player's pointer and presses with it.
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class CursorManager : public Singleton<CursorManager> {
public:
    ke::Ref<ke::RectTransform> handRect;
    ke::Ref<ke::GameObject> handBg;
    ke::Ref<ke::GameObject> _hover;
    ke::Ref<ke::GameObject> _tapped;
    bool isHandActive = false;

    void HideCursor();
    void TappedDown();
    void TappedUp();

    static void Reflect(ke::TypeBuilder<CursorManager>& t);

protected:
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace kelvorn
