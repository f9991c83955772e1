#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace ke {

InputSystem::InputSystem() { Input::Reset(); }

void InputSystem::OnInput() { Input::ProcessFrame(); }

}  // namespace ke
