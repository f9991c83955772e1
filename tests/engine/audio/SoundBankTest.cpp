/*
 * Checks that SoundBank builds its clips from registered recipes and lets WAV files take their
 * place. Recipes are registered through static calls and stay registered after a test ends, so
 * each suite uses its own test_ names and a test that swaps a recipe puts it back. CreateDefault
 * makes a bank from the recipes, and given a directory it prefers a file named after the clip. The
 * last test covers a bank filled by hand.
 */
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

namespace ke {
namespace {

// Small recipes of the suite's own: the bank knows only what it is given.
AudioClip Beep(synth::Synth& s, std::string_view name) {
    s.Add(0, synth::Tone{880, 0, 0.1, 0.7, 0.004, 0.03, 0.02});
    return s.Finish(name, 0.6f);
}

// Noise depends on the seed, so this recipe, unlike the plain tone in Beep, sounds different under
// each name.
AudioClip Hiss(synth::Synth& s, std::string_view name) {
    s.Add(0, synth::Noise{synth::Pass::High, 3000, 0, 0.7, 0.1, 0.5, 0.001, 0.02});
    return s.Finish(name, 0.6f);
}

class SoundRecipesTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Two names share each recipe: test_hiss2 shows
    // the effect of the seed, and test_other is the one that gets swapped.
    static void SetUpTestSuite() {
        SoundBank::AddRecipe("test_beep", 0.2, Beep);
        SoundBank::AddRecipe("test_hiss", 0.2, Hiss);
        SoundBank::AddRecipe("test_other", 0.2, Beep);
        SoundBank::AddRecipe("test_hiss2", 0.2, Hiss);
    }
};

TEST_F(SoundRecipesTest, EveryRecipeMakesItsClipTheSameEveryTime) {
    const SoundBank a = SoundBank::CreateDefault();
    const SoundBank b = SoundBank::CreateDefault();
    for (const char* name : {"test_beep", "test_hiss"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(a.Find(name), nullptr);
        EXPECT_EQ(a.Find(name)->Name(), name);
        EXPECT_GT(a.Find(name)->Samples().size(), 100u);
        EXPECT_EQ(a.Find(name)->Samples(), b.Find(name)->Samples());
    }
    // Seeded by the name: one recipe under two names gives two clips.
    EXPECT_NE(a.Find("test_hiss")->Samples(), a.Find("test_hiss2")->Samples());
    // An unknown name gives a null pointer from Find but an empty clip from Synthesize.
    EXPECT_EQ(a.Find("test_nothing"), nullptr);
    EXPECT_TRUE(SoundBank::Synthesize("test_nothing").Samples().empty());
}

TEST_F(SoundRecipesTest, ARecipeAddedUnderAKnownNameReplacesTheOldOne) {
    const size_t count = SoundBank::DefaultClipNames().size();
    SoundBank::AddRecipe("test_other", 0.2, Hiss);
    // An unchanged count shows that the recipe was replaced and not listed twice.
    EXPECT_EQ(SoundBank::DefaultClipNames().size(), count);
    EXPECT_NE(SoundBank::Synthesize("test_other").Samples(), SoundBank::Synthesize("test_beep").Samples());
    // Puts the first recipe back, since the registry outlives this test.
    SoundBank::AddRecipe("test_other", 0.2, Beep);
    EXPECT_EQ(SoundBank::Synthesize("test_other").Samples(), SoundBank::Synthesize("test_beep").Samples());
}

class SoundFilesTest : public test::TempDataDirTest {
protected:
    static void SetUpTestSuite() {
        for (const char* name : {"test_tap", "test_fly", "test_timer"}) SoundBank::AddRecipe(name, 0.2, Beep);
    }
};

TEST_F(SoundFilesTest, AWavFileReplacesItsBuiltInSoundAndABrokenOneIsReported) {
    std::vector<float> samples(4410);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    ASSERT_TRUE(WriteWav(AudioClip("x", samples), dataDir.path() / "test_tap.wav"));
    // Half the rate: the bank converts it to its own.
    ASSERT_TRUE(WriteWav(AudioClip("x", samples, 22050), dataDir.path() / "test_fly.wav"));
    std::ofstream(dataDir.path() / "test_timer.wav") << "not a sound";

    LogCapture log;
    // Made without a directory, this bank supplies the built-in sound that the broken file must
    // fall back to.
    const SoundBank builtIn = SoundBank::CreateDefault();
    const SoundBank bank = SoundBank::CreateDefault(dataDir.path());

    const AudioClip* tap = bank.Find("test_tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(bank.LoadedFromFile("test_tap"));
    ASSERT_EQ(tap->Samples().size(), samples.size());
    // The tolerance allows for rounding on the way through the file; every 97th sample is
    // compared.
    for (size_t i = 0; i < samples.size(); i += 97) EXPECT_NEAR(tap->Samples()[i], samples[i], 1e-4f);

    const AudioClip* fly = bank.Find("test_fly");
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->SampleRate(), AudioClip::kDefaultSampleRate);
    // 4410 samples at 22050 last 0.2 seconds, and the conversion must keep that length while it
    // changes the sample count.
    EXPECT_NEAR(fly->Length(), 0.2, 0.01);

    EXPECT_FALSE(bank.LoadedFromFile("test_timer"));
    EXPECT_EQ(bank.Find("test_timer")->Samples(), builtIn.Find("test_timer")->Samples());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "test_timer.wav"));
    EXPECT_EQ(bank.Size(), SoundBank::DefaultClipNames().size());
}

TEST(SoundBankTest, AddingAClipOfAKnownNameKeepsItsPointer) {
    SoundBank bank;
    const AudioClip* first = bank.Add(AudioClip("a", {0.1f}));
    const AudioClip* second = bank.Add(AudioClip("a", {0.2f, 0.3f}));
    // Replacing a clip changes its contents in place, so a pointer obtained earlier stays valid
    // and now sees the two new samples.
    EXPECT_EQ(first, second);
    EXPECT_EQ(bank.Find("a")->Samples().size(), 2u);
    EXPECT_EQ(bank.Size(), 1u);
}

}  // namespace
}  // namespace ke
