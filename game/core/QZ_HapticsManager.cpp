/*
 * Turns named game effects into sound and vibration. The Play methods each pick their clips and a
 * fixed loudness factor and hand them to PlayEffect, which plays the sound and passes any haptic
 * clip on to Vibrate. The saved settings are consulted at the moment of playing, so nothing has to
 * be pushed here when the player changes them. Reflect binds the clip pointers to configuration
 * names, and the enable and disable callbacks hold one listener on the haptic player.
 */
#include "game/core/QZ_HapticsManager.h"

#include "engine/audio/Audio.h"
#include "engine/sdk/Haptics.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_HapticsManager);

// Both outputs are taken from the engine here, so the audio device and the haptics player must be
// reachable when the component is constructed.
QZ_HapticsManager::QZ_HapticsManager() : audioSource(&ke::Audio::Device()), hapticSource(&ke::Haptics::Player()) {}

// Binds each clip pointer to the name used for it in configuration. The strings must stay in step
// with that data, including unusual spellings such as hfx_gamwWon and the hfc_ prefix, because
// changing one cuts the clip off from its entry.
void QZ_HapticsManager::Reflect(ke::TypeBuilder<QZ_HapticsManager>& t) {
    t.Field("sfx_unscrew", &QZ_HapticsManager::sfx_unscrew)
        .Field("hfx_unscrew", &QZ_HapticsManager::hfx_unscrew)
        .Field("sfx_toolBoxOut", &QZ_HapticsManager::sfx_toolBoxOut)
        .Field("hfx_toolBoxOut", &QZ_HapticsManager::hfx_toolBoxOut)
        .Field("sfx_gameWon", &QZ_HapticsManager::sfx_gameWon)
        .Field("hfx_gamwWon", &QZ_HapticsManager::hfx_gamwWon)
        .Field("sfx_gameLost", &QZ_HapticsManager::sfx_gameLost)
        .Field("hfx_gameLost", &QZ_HapticsManager::hfx_gameLost)
        .Field("sfx_buy", &QZ_HapticsManager::sfx_buy)
        .Field("hfx_buy", &QZ_HapticsManager::hfx_buy)
        .Field("sfx_purchaseSuccess", &QZ_HapticsManager::sfx_purchaseSuccess)
        .Field("hfx_success", &QZ_HapticsManager::hfx_success)
        .Field("sfx_purchasefailure", &QZ_HapticsManager::sfx_purchasefailure)
        .Field("hfx_failure", &QZ_HapticsManager::hfx_failure)
        .Field("sfx_covered", &QZ_HapticsManager::sfx_covered)
        .Field("hfx_covered", &QZ_HapticsManager::hfx_covered)
        .Field("sfx_glassBreak", &QZ_HapticsManager::sfx_glassBreak)
        .Field("hfx_glassBreak", &QZ_HapticsManager::hfx_glassBreak)
        .Field("sfx_shutterToggle", &QZ_HapticsManager::sfx_shutterToggle)
        .Field("hfx_shutterToggle", &QZ_HapticsManager::hfx_shutterToggle)
        .Field("sfx_iceBreak", &QZ_HapticsManager::sfx_iceBreak)
        .Field("hfx_iceBreak", &QZ_HapticsManager::hfx_iceBreak)
        .Field("sfx_confettiWin", &QZ_HapticsManager::sfx_confettiWin)
        .Field("hfx_confettiWin", &QZ_HapticsManager::hfx_confettiWin)
        .Field("sfx_unlocked", &QZ_HapticsManager::sfx_unlocked)
        .Field("hfc_unlocked", &QZ_HapticsManager::hfc_unlocked)
        .Field("sfx_coinsCollected", &QZ_HapticsManager::sfx_coinsCollected)
        .Field("hfc_coinsCollected", &QZ_HapticsManager::hfc_coinsCollected)
        .Field("sfx_screw", &QZ_HapticsManager::sfx_screw)
        .Field("sfx_bombTick", &QZ_HapticsManager::sfx_bombTick)
        .Field("sfx_bombBlast", &QZ_HapticsManager::sfx_bombBlast)
        .Field("sfx_ropeBreak", &QZ_HapticsManager::sfx_ropeBreak)
        .Field("sfx_timer", &QZ_HapticsManager::sfx_timer)
        .Field("sfx_victoryPopup", &QZ_HapticsManager::sfx_victoryPopup)
        .Field("sfx_defeatPopup", &QZ_HapticsManager::sfx_defeatPopup)
        .Field("sfx_rewardClaim", &QZ_HapticsManager::sfx_rewardClaim)
        .Field("sfx_continue", &QZ_HapticsManager::sfx_continue)
        .Field("sfx_hardLevel", &QZ_HapticsManager::sfx_hardLevel)
        .Field("sfx_viewShown", &QZ_HapticsManager::sfx_viewShown)
        .Field("sfx_coinsAppear", &QZ_HapticsManager::sfx_coinsAppear)
        .Field("sfx_coinsFly", &QZ_HapticsManager::sfx_coinsFly)
        .Field("sfx_giftClaimed", &QZ_HapticsManager::sfx_giftClaimed)
        .Field("sfx_buttonTap", &QZ_HapticsManager::sfx_buttonTap)
        .Field("sfx_toastOpen", &QZ_HapticsManager::sfx_toastOpen)
        .Field("hfx_overlap", &QZ_HapticsManager::hfx_overlap)
        .Field("hfx_hardLevel", &QZ_HapticsManager::hfx_hardLevel);
}

// The final loudness is the saved effect volume times the caller's factor. With a saved volume of
// 0.5, a button tap at 0.2 plays at 0.1 and a glass break at 0.5 plays at 0.25.
void QZ_HapticsManager::PlayEffect(const ke::AudioClip* audioClip, const ke::HapticClip* hapticClip, float volume) {
    // The effect volume is read afresh on each call, so a settings change applies at once.
    audioSource.PlayOneShot(audioClip, QZ_StatsData::_SfxVolume() * volume);
    // A null haptic clip marks an effect that is sound only. The haptics setting is left to
    // Vibrate, so turning haptics off does not silence the sound.
    if (hapticClip) Vibrate(hapticClip);
}

// Can also be called directly for a vibration without sound. It returns quietly when haptics are
// switched off in the settings, when there is no clip, or when there is no haptics player.
void QZ_HapticsManager::Vibrate(const ke::HapticClip* clip) {
    if (!QZ_StatsData::_Haptics() || !clip || !hapticSource) return;
    // Play takes no argument and uses the clip set on the player, so SetClip has to come first.
    // The player is shared by all effects, so each call replaces the previous clip.
    hapticSource->SetClip(*clip);
    hapticSource->Play();
}

// The wrappers from here on keep the mix in one place: most use a factor of 0.5, the button tap is
// quieter at 0.2 and the shutter at 0.25.
void QZ_HapticsManager::PlayButtonTap() { PlayEffect(sfx_buttonTap, nullptr, 0.2f); }
void QZ_HapticsManager::PlayViewClick() { PlayEffect(sfx_viewShown, nullptr, 0.5f); }
void QZ_HapticsManager::Play_GlassBreak() { PlayEffect(sfx_glassBreak, hfx_glassBreak, 0.5f); }
void QZ_HapticsManager::Play_Unlocked() { PlayEffect(sfx_unlocked, hfc_unlocked, 0.5f); }
void QZ_HapticsManager::Play_ConfettiWin() { PlayEffect(sfx_confettiWin, hfx_confettiWin, 0.5f); }
void QZ_HapticsManager::Play_UnScrew() { PlayEffect(sfx_unscrew, hfx_unscrew, 0.5f); }
void QZ_HapticsManager::Play_ToolBoxOut() { PlayEffect(sfx_toolBoxOut, nullptr, 0.5f); }
void QZ_HapticsManager::Play_Buy() { PlayEffect(sfx_buy, hfx_buy, 0.5f); }
void QZ_HapticsManager::Play_PurchaseSuccess() { PlayEffect(sfx_purchaseSuccess, nullptr, 0.5f); }
void QZ_HapticsManager::Play_Covered() { PlayEffect(sfx_covered, hfx_covered, 0.5f); }
void QZ_HapticsManager::Play_ShutterToggle() { PlayEffect(sfx_shutterToggle, nullptr, 0.25f); }
void QZ_HapticsManager::Play_IceBreak() { PlayEffect(sfx_iceBreak, nullptr, 0.5f); }
void QZ_HapticsManager::PlayCoinsCollected() { PlayEffect(sfx_coinsCollected, nullptr, 0.5f); }
void QZ_HapticsManager::Play_Screw(float) { PlayEffect(sfx_screw, nullptr, 0.5f); }

// Switches playback on the player itself. This is separate from the saved _Haptics setting, which
// Vibrate checks and which this call neither reads nor changes.
void QZ_HapticsManager::HapicOn() {
    if (hapticSource) hapticSource->SetPlaybackEnabled(true);
}
void QZ_HapticsManager::HapticOff() {
    if (hapticSource) hapticSource->SetPlaybackEnabled(false);
}
void QZ_HapticsManager::SetHapticVolumne(float volumne) {
    if (hapticSource) hapticSource->SetOutputLevel(volumne);
}

void QZ_HapticsManager::OnEnable() {
    // The listener does nothing when playback stops. Its id is kept because OnDisable needs it to
    // remove the registration.
    if (hapticSource) stoppedListener_ = hapticSource->AddPlaybackStoppedListener([](const ke::HapticClip&) {});
}

void QZ_HapticsManager::OnDisable() {
    if (hapticSource && stoppedListener_) hapticSource->RemovePlaybackStoppedListener(stoppedListener_);
    // Back to 0, which stands for "no listener", so a second disable does not try to remove the
    // same id again.
    stoppedListener_ = 0;
}

}  // namespace kelvorn
