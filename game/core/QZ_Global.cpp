/*
 * Restores the process-wide state and, during static initialisation, hooks that reset to engine
 * creation.
 */
#include "game/core/QZ_Global.h"

#include "engine/core/Engine.h"

namespace kelvorn {

// These values repeat the initialisers in the header. A new mutable static needs a line here too,
// or it carries over into the next engine.
void QZ_Global::Reset() {
    _hammerActive = false;
    _extraToolBoxActive = false;
    _freezeTimeActive = false;
    _toolBoxMovingIn = false;
    _today = 0;
    feature_unlocked.reset();
    feature_Next.reset();
    feature_Last.reset();
    _JustEntered = true;
}

namespace {
// Every engine starts like a fresh launch.
[[maybe_unused]] const bool kResetOnEngineCreate =
    (ke::Engine::AddCreateHook([](ke::Engine&) { QZ_Global::Reset(); }), true);
}  // namespace

}  // namespace kelvorn
