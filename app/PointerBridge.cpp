#include "app/PointerBridge.h"

#include "engine/input/Input.h"
#include "engine/ui/UIInput.h"

namespace kelvorn::app {

void ForwardPointer(PointerPhase phase, ke::Vec2 position, int button) {
    // SDL numbers buttons from 1 (left); the engine from 0. Only the left
    // button stands in for a finger on the UI.
    const int b = button > 0 ? button - 1 : 0;
    switch (phase) {
        case PointerPhase::Down:
            ke::Input::FeedPointerDown(b, position);
            if (b == 0) ke::UIInput::Press(position);
            break;
        case PointerPhase::Move:
            ke::Input::FeedPointerMove(position);
            ke::UIInput::Move(position);
            break;
        case PointerPhase::Up:
            ke::Input::FeedPointerUp(b, position);
            if (b == 0) ke::UIInput::Release(position);
            break;
    }
}

}  // namespace kelvorn::app
