/*
 * Runs the five registration functions once per process, even when several threads make the first
 * call together.
 */
#include "game/art/GameContent.h"

#include "game/art/GameArt.h"

#include <mutex>

namespace kelvorn {

void RegisterGameContent() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterGameSounds();
        RegisterGameHaptics();
        RegisterGameMaterials();
        RegisterGameSprites();
        RegisterGameLayers();
    });
}

}  // namespace kelvorn
