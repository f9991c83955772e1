/*
 * Checks the built-in sound bank and the haptic clips against the names the game uses, and that
 * each clip is fit to play. The names are matched both ways, so a clip that is missing and one
 * that is not listed both fail. A further test builds two banks and compares their samples, which
 * must come out identical.
 */
#include "engine/audio/SoundBank.h"
#include "engine/sdk/HapticClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace kelvorn {
namespace {

// Every sound field the game plays by name.
const std::set<std::string> kGameSounds = {
    "sfx_unscrew",      "sfx_toolBoxOut",  "sfx_gameWon",       "sfx_gameLost",      "sfx_buy",
    "sfx_purchaseSuccess", "sfx_purchasefailure", "sfx_covered", "sfx_glassBreak",   "sfx_shutterToggle",
    "sfx_iceBreak",     "sfx_confettiWin", "sfx_unlocked",      "sfx_coinsCollected", "sfx_screw",
    "sfx_bombTick",     "sfx_bombBlast",   "sfx_ropeBreak",     "sfx_timer",         "sfx_victoryPopup",
    "sfx_defeatPopup",  "sfx_rewardClaim", "sfx_continue",      "sfx_hardLevel",     "sfx_viewShown",
    "sfx_coinsAppear",  "sfx_coinsFly",    "sfx_giftClaimed",   "sfx_buttonTap",     "sfx_toastOpen",
};

TEST(GameSoundsTest, EveryGameSoundExistsAndIsAShortCleanClip) {
    const ke::SoundBank bank = ke::SoundBank::CreateDefault();
    const std::vector<std::string> names = bank.Names();
    // Compared as sets because the bank's order doesn't matter. A new sound needs its name added
    // to kGameSounds as well.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), kGameSounds);
    for (const std::string& name : kGameSounds) {
        SCOPED_TRACE(name);
        const ke::AudioClip* clip = bank.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05);
        EXPECT_LT(clip->Length(), 2.0);
        // The lower bound catches a clip that is almost silent, the upper one samples beyond full
        // scale.
        EXPECT_GT(clip->Peak(), 0.1f);
        EXPECT_LE(clip->Peak(), 1.0f);
        // One NaN or infinite sample fails the clip; the assertion stops at the first instead of
        // reporting thousands.
        for (float s : clip->Samples()) ASSERT_TRUE(std::isfinite(s));
        // Starting or stopping away from zero would click.
        EXPECT_LT(std::fabs(clip->Samples().front()), 1e-3f);
        EXPECT_LT(std::fabs(clip->Samples().back()), 1e-3f);
    }
    EXPECT_EQ(bank.Find("sfx_nothing"), nullptr);
}

TEST(GameSoundsTest, GameSoundsAreTheSameEveryTime) {
    const ke::SoundBank a = ke::SoundBank::CreateDefault();
    const ke::SoundBank b = ke::SoundBank::CreateDefault();
    // Samples are compared value for value, so a generator that used an unseeded random source
    // would fail here.
    for (const std::string& name : kGameSounds) EXPECT_EQ(a.Find(name)->Samples(), b.Find(name)->Samples()) << name;
    // Two similar sounds must still differ, which also shows that the comparison above can tell
    // clips apart.
    EXPECT_NE(a.Find("sfx_glassBreak")->Samples(), a.Find("sfx_iceBreak")->Samples());
}

// The names are matched letter for letter as the game spells them, including hfx_gamwWon and the
// two that start with hfc_. Tidying a spelling on one side only would break the lookup.
TEST(GameHapticsTest, EveryGameHapticClipExistsWithALength) {
    const char* names[] = {"hfx_unscrew",  "hfx_toolBoxOut",   "hfx_gamwWon",        "hfx_gameLost",
                           "hfx_buy",      "hfx_success",      "hfx_failure",        "hfx_covered",
                           "hfx_glassBreak", "hfx_shutterToggle", "hfx_iceBreak",    "hfx_confettiWin",
                           "hfc_unlocked", "hfc_coinsCollected", "hfx_overlap",      "hfx_hardLevel"};
    for (const char* name : names) {
        const ke::HapticClip* clip = ke::HapticClips::Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length, 0.0) << name;
        EXPECT_LE(clip->length, 1.0) << name;
    }
    // Every name above was found, so an equal count means that there are no further clips.
    EXPECT_EQ(ke::HapticClips::All().size(), std::size(names));
    EXPECT_EQ(ke::HapticClips::Find("hfx_gameWon"), nullptr);  // the game's field is hfx_gamwWon
}

}  // namespace
}  // namespace kelvorn
