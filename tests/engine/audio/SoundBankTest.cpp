#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

namespace ke {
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

TEST(SoundBankTest, EveryGameSoundExistsAndIsAShortCleanClip) {
    const SoundBank bank = SoundBank::CreateDefault();
    const std::vector<std::string> names = bank.Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), kGameSounds);
    for (const std::string& name : kGameSounds) {
        SCOPED_TRACE(name);
        const AudioClip* clip = bank.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.05);
        EXPECT_LT(clip->Length(), 2.0);
        EXPECT_GT(clip->Peak(), 0.1f);
        EXPECT_LE(clip->Peak(), 1.0f);
        for (float s : clip->Samples()) ASSERT_TRUE(std::isfinite(s));
        // Starting or stopping away from zero would click.
        EXPECT_LT(std::fabs(clip->Samples().front()), 1e-3f);
        EXPECT_LT(std::fabs(clip->Samples().back()), 1e-3f);
    }
    EXPECT_EQ(bank.Find("sfx_nothing"), nullptr);
}

TEST(SoundBankTest, BuiltInSoundsAreTheSameEveryTime) {
    const SoundBank a = SoundBank::CreateDefault();
    const SoundBank b = SoundBank::CreateDefault();
    for (const std::string& name : kGameSounds) EXPECT_EQ(a.Find(name)->Samples(), b.Find(name)->Samples()) << name;
    EXPECT_NE(a.Find("sfx_glassBreak")->Samples(), a.Find("sfx_iceBreak")->Samples());
}

class SoundFilesTest : public test::TempDataDirTest {};

TEST_F(SoundFilesTest, AWavFileReplacesItsBuiltInSoundAndABrokenOneIsReported) {
    std::vector<float> samples(4410);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    ASSERT_TRUE(WriteWav(AudioClip("x", samples), dataDir.path() / "sfx_buttonTap.wav"));
    // Half the rate: the bank converts it to its own.
    ASSERT_TRUE(WriteWav(AudioClip("x", samples, 22050), dataDir.path() / "sfx_coinsFly.wav"));
    std::ofstream(dataDir.path() / "sfx_timer.wav") << "not a sound";

    LogCapture log;
    const SoundBank builtIn = SoundBank::CreateDefault();
    const SoundBank bank = SoundBank::CreateDefault(dataDir.path());

    const AudioClip* tap = bank.Find("sfx_buttonTap");
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(bank.LoadedFromFile("sfx_buttonTap"));
    ASSERT_EQ(tap->Samples().size(), samples.size());
    for (size_t i = 0; i < samples.size(); i += 97) EXPECT_NEAR(tap->Samples()[i], samples[i], 1e-4f);

    const AudioClip* fly = bank.Find("sfx_coinsFly");
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->SampleRate(), AudioClip::kDefaultSampleRate);
    EXPECT_NEAR(fly->Length(), 0.2, 0.01);

    EXPECT_FALSE(bank.LoadedFromFile("sfx_timer"));
    EXPECT_EQ(bank.Find("sfx_timer")->Samples(), builtIn.Find("sfx_timer")->Samples());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sfx_timer.wav"));
    EXPECT_EQ(bank.Size(), kGameSounds.size());
}

TEST(SoundBankTest, AddingAClipOfAKnownNameKeepsItsPointer) {
    SoundBank bank;
    const AudioClip* first = bank.Add(AudioClip("a", {0.1f}));
    const AudioClip* second = bank.Add(AudioClip("a", {0.2f, 0.3f}));
    EXPECT_EQ(first, second);
    EXPECT_EQ(bank.Find("a")->Samples().size(), 2u);
    EXPECT_EQ(bank.Size(), 1u);
}

}  // namespace
}  // namespace ke
