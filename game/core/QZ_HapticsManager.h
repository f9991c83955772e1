/*
 * Callers ask for an effect by name, or pass their own clips to PlayEffect, and never need to
 * touch the audio source or the haptics player. Both routes meet in PlayEffect, with Vibrate as
 * the gate for the haptic half. The clip pointers are filled from outside through Reflect, so they
 * have to be in place before the Play methods are of use.
 */
#pragma once
// The one place that plays sound effects and haptic effects. Each effect is
// a sound at the player's effect volume times a factor, and optionally a
// haptic clip that plays only while haptics are on. Clips come from
// configuration (assets/config/QZ_HapticsManager.json).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/sdk/HapticClip.h"
#include "engine/sdk/HapticsPlayer.h"
#include "game/core/Singleton.h"

namespace kelvorn {

// The Singleton base gives the rest of the game one shared instance to call.
class QZ_HapticsManager : public Singleton<QZ_HapticsManager> {
public:
    QZ_HapticsManager();

    ke::AudioSource audioSource;
    std::vector<const ke::AudioClip*> audioClips;
    std::vector<const ke::HapticClip*> hapticClips;
    // Set by the constructor and not owned. It may be null, so each method that uses it tests it
    // first.
    ke::HapticsPlayer* hapticSource = nullptr;

    // The clips are borrowed pointers: this class neither creates nor deletes them. Each stays
    // null until configuration supplies it. PlayEffect skips a null haptic clip, while a null
    // audio clip is passed on to the audio source as it is.
    const ke::AudioClip* sfx_unscrew = nullptr;
    const ke::HapticClip* hfx_unscrew = nullptr;
    const ke::AudioClip* sfx_toolBoxOut = nullptr;
    const ke::HapticClip* hfx_toolBoxOut = nullptr;
    const ke::AudioClip* sfx_gameWon = nullptr;
    const ke::HapticClip* hfx_gamwWon = nullptr;
    const ke::AudioClip* sfx_gameLost = nullptr;
    const ke::HapticClip* hfx_gameLost = nullptr;
    const ke::AudioClip* sfx_buy = nullptr;
    const ke::HapticClip* hfx_buy = nullptr;
    const ke::AudioClip* sfx_purchaseSuccess = nullptr;
    const ke::HapticClip* hfx_success = nullptr;
    const ke::AudioClip* sfx_purchasefailure = nullptr;
    const ke::HapticClip* hfx_failure = nullptr;
    const ke::AudioClip* sfx_covered = nullptr;
    const ke::HapticClip* hfx_covered = nullptr;
    const ke::AudioClip* sfx_glassBreak = nullptr;
    const ke::HapticClip* hfx_glassBreak = nullptr;
    const ke::AudioClip* sfx_shutterToggle = nullptr;
    const ke::HapticClip* hfx_shutterToggle = nullptr;
    const ke::AudioClip* sfx_iceBreak = nullptr;
    const ke::HapticClip* hfx_iceBreak = nullptr;
    const ke::AudioClip* sfx_confettiWin = nullptr;
    const ke::HapticClip* hfx_confettiWin = nullptr;
    const ke::AudioClip* sfx_unlocked = nullptr;
    const ke::HapticClip* hfc_unlocked = nullptr;
    const ke::AudioClip* sfx_coinsCollected = nullptr;
    const ke::HapticClip* hfc_coinsCollected = nullptr;
    // The sounds from here to sfx_toastOpen have no haptic partner declared beside them, apart
    // from sfx_hardLevel, whose hfx_hardLevel stands at the end of the list.
    const ke::AudioClip* sfx_screw = nullptr;
    const ke::AudioClip* sfx_bombTick = nullptr;
    const ke::AudioClip* sfx_bombBlast = nullptr;
    const ke::AudioClip* sfx_ropeBreak = nullptr;
    const ke::AudioClip* sfx_timer = nullptr;
    const ke::AudioClip* sfx_victoryPopup = nullptr;
    const ke::AudioClip* sfx_defeatPopup = nullptr;
    const ke::AudioClip* sfx_rewardClaim = nullptr;
    const ke::AudioClip* sfx_continue = nullptr;
    const ke::AudioClip* sfx_hardLevel = nullptr;
    const ke::AudioClip* sfx_viewShown = nullptr;
    const ke::AudioClip* sfx_coinsAppear = nullptr;
    const ke::AudioClip* sfx_coinsFly = nullptr;
    const ke::AudioClip* sfx_giftClaimed = nullptr;
    const ke::AudioClip* sfx_buttonTap = nullptr;
    const ke::AudioClip* sfx_toastOpen = nullptr;
    const ke::HapticClip* hfx_overlap = nullptr;
    const ke::HapticClip* hfx_hardLevel = nullptr;

    // The volume is a factor applied on top of the player's setting, not an absolute level. Pass
    // null as hapticClip for sound alone.
    void PlayEffect(const ke::AudioClip* audioClip, const ke::HapticClip* hapticClip, float volume);
    void Vibrate(const ke::HapticClip* clip);

    void PlayButtonTap();
    void PlayViewClick();
    void Play_GlassBreak();
    void Play_Unlocked();
    void Play_ConfettiWin();
    void Play_UnScrew();
    void Play_ToolBoxOut();
    void Play_Buy();
    void Play_PurchaseSuccess();
    void Play_Covered();
    void Play_ShutterToggle();
    void Play_IceBreak();
    void PlayCoinsCollected();
    void Play_Screw(float volume);

    // These three act directly on the haptics player and save nothing, so their effect is not
    // recorded in the player's settings.
    void HapicOn();
    void HapticOff();
    void SetHapticVolumne(float volumne);

    static void Reflect(ke::TypeBuilder<QZ_HapticsManager>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Id of the listener added in OnEnable, or 0 while none is registered.
    int stoppedListener_ = 0;
};

}  // namespace kelvorn
