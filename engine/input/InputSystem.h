#pragma once
// Takes in the pointer events of a frame in the engine's input phase. Made by
// the first use of Input in an engine; a new engine starts with a fresh
// pointer state.
#include "engine/core/Engine.h"

namespace ke {

class InputSystem final : public EngineSystem {
public:
    InputSystem();
    void OnInput() override;
};

}  // namespace ke
