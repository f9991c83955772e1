/*
 * Pushes one colour to the renderer on every Update through a property block. Start looks the
 * renderer up once, and ChangeColor does the writing.
 */
#include "game/core/Util_ChangeColorAtRuntime.h"

#include "engine/core/Log.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Util_ChangeColorAtRuntime);

void Util_ChangeColorAtRuntime::Reflect(ke::TypeBuilder<Util_ChangeColorAtRuntime>& t) {
    t.Field("newColor", &Util_ChangeColorAtRuntime::newColor);
}

void Util_ChangeColorAtRuntime::Start() {
    rend = GetComponent<ke::Renderer>();
    propBlock = {};
    // Said once; every frame after that quietly does nothing.
    if (!rend) ke::Log::Warn("Util_ChangeColorAtRuntime on {} has no renderer to colour", name());
}

// Rewrites newColor each frame, so a colour passed to ChangeColor from elsewhere lasts only until
// the next Update; set newColor for a lasting change.
void Util_ChangeColorAtRuntime::Update() { ChangeColor(newColor); }

void Util_ChangeColorAtRuntime::ChangeColor(ke::Color color) {
    ke::Renderer* r = rend.Get();
    if (!r) return;
    propBlock.SetColor("_MainColor", color);
    r->SetPropertyBlock(propBlock);
}

}  // namespace kelvorn
