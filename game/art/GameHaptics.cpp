// The game's haptic clips, by the names of its haptic fields (the misspelt
// "hfx_gamwWon" included: the field is named so).
#include "game/art/GameArt.h"

#include "engine/sdk/HapticClip.h"

namespace kelvorn {

void RegisterGameHaptics() {
    static const ke::HapticClip kClips[] = {
        {"hfx_unscrew", 0.10},       {"hfx_toolBoxOut", 0.35},     {"hfx_gamwWon", 0.80},
        {"hfx_gameLost", 0.60},      {"hfx_buy", 0.20},            {"hfx_success", 0.30},
        {"hfx_failure", 0.30},       {"hfx_covered", 0.12},        {"hfx_glassBreak", 0.40},
        {"hfx_shutterToggle", 0.15}, {"hfx_iceBreak", 0.30},       {"hfx_confettiWin", 0.50},
        {"hfc_unlocked", 0.35},      {"hfc_coinsCollected", 0.25}, {"hfx_overlap", 0.15},
        {"hfx_hardLevel", 0.60},
    };
    for (const ke::HapticClip& c : kClips) ke::HapticClips::Add(c);
}

}  // namespace kelvorn
