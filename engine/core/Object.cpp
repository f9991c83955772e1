/*
 * Registers each object with the current engine during construction.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace ke {

Object::Object() { Engine::Current().RegisterObject(this); }

Object::~Object() = default;

}  // namespace ke
