#include "app/PointerBridge.h"

namespace kelvorn::app {

void ForwardPointer(PointerPhase phase, ke::Vec2 position, int button) {
    // INPUT HOOK: hand the event to engine/input's pointer entry point once
    // that module provides one; until then the pointer goes nowhere.
    (void)phase;
    (void)position;
    (void)button;
}

}  // namespace kelvorn::app
