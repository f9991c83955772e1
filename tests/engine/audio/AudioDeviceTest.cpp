/*
 * Checks how AudioDevice records and mixes one-shot plays, without needing a sound card. Most
 * tests use the silent backend, whose Played() list shows which clip was asked for and at what
 * final volume. One test opens the real mixer on SDL's dummy driver to check channel allocation,
 * growth and exhaustion. The fixture selects that driver through the environment, so it has to run
 * before a device is opened.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace ke {
namespace {

// The sample count is seconds times rate, cut to a whole number: 20 seconds at 22050 gives 441000
// samples. The sine advances by a fixed step per sample, so its pitch follows the rate.
AudioClip Beep(const char* name, double seconds, int rate = AudioClip::kDefaultSampleRate) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
    return AudioClip(name, std::move(s), rate);
}

class AudioDeviceTest : public ::testing::Test {
protected:
    // The last argument overwrites a value already in the environment, so a developer's own driver
    // setting cannot reach the tests.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioDeviceTest, SilentBackendRecordsOverlappingPlaysWithTheirOwnVolumes) {
    auto device = AudioDevice::OpenSilent();
    ASSERT_TRUE(device->IsSilent());
    AudioSource source(device.get());
    const AudioClip tap = Beep("tap", 0.1);
    const AudioClip twist = Beep("twist", 0.3);

    source.PlayOneShot(&tap, 0.2f);
    source.PlayOneShot(&tap, 0.5f);
    source.PlayOneShot(&twist, 1.0f);
    source.PlayOneShot(nullptr, 1.0f);  // a missing clip plays nothing

    ASSERT_EQ(device->Played().size(), 3u);
    EXPECT_EQ(device->Played()[0].clip, "tap");
    EXPECT_FLOAT_EQ(device->Played()[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(device->Played()[1].volume, 0.5f);
    EXPECT_EQ(device->Played()[2].clip, "twist");
    EXPECT_FLOAT_EQ(device->Played()[2].volume, 1.0f);
}

TEST_F(AudioDeviceTest, VolumesAreClampedAndScaledByTheSource) {
    auto device = AudioDevice::OpenSilent();
    AudioSource source(device.get());
    const AudioClip tap = Beep("t", 0.05);
    source.PlayOneShot(&tap, 1.7f);
    source.PlayOneShot(&tap, -0.3f);
    source.PlayOneShot(&tap, std::nanf(""));
    source.SetVolume(0.5f);
    source.PlayOneShot(&tap, 0.25f);
    // 1.7 is clamped to 1, while -0.3 and NaN both become 0. The last play is 0.25 times the
    // source volume of 0.5, which is 0.125.
    const float expected[] = {1.0f, 0.0f, 0.0f, 0.125f};
    ASSERT_EQ(device->Played().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(device->Played()[i].volume, expected[i]) << i;

    AudioSource detached;
    detached.PlayOneShot(&tap, 1.0f);  // no device: nothing, no crash
    EXPECT_EQ(device->PlayCount(), 4u);
}

TEST_F(AudioDeviceTest, WithNoCardEachNewEngineHearsOnlyItsOwnPlays) {
    const AudioClip tap = Beep("t", 0.01);
    for (int round = 0; round < 2; ++round) {
        Engine engine;
        EXPECT_TRUE(Audio::Device().IsSilent());
        // Fails in the second round if the device, or its count, outlived the first engine.
        EXPECT_EQ(Audio::Device().PlayCount(), 0u) << "round " << round;
        EXPECT_TRUE(Audio::Device().Played().empty());
        Audio::Device().PlayOneShot(tap, 0.5f);
        EXPECT_EQ(Audio::Device().PlayCount(), 1u);
    }
}

TEST_F(AudioDeviceTest, HistoryKeepsTheLatestPlays) {
    auto device = AudioDevice::OpenSilent();
    const AudioClip tap = Beep("t", 0.01);
    for (size_t i = 0; i < AudioDevice::kHistory + 10; ++i) device->PlayOneShot(tap, 1.0f);
    EXPECT_EQ(device->Played().size(), AudioDevice::kHistory);
    // The list is capped at kHistory entries, but the count goes on past it, so the two differ
    // once the cap is reached.
    EXPECT_EQ(device->PlayCount(), AudioDevice::kHistory + 10);
}

TEST_F(AudioDeviceTest, DummyDriverMeansTheSilentBackend) {
    LogCapture log;
    // Without allowDummyDriver, Open treats the dummy driver as no output and falls back to the
    // silent backend.
    auto device = AudioDevice::Open();
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(device->BackendName(), "silent");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "recorded, not played"));
}

// The real mixer, fed to SDL's dummy driver: no sound card needed. Clips are long
// enough that none finishes while the test runs.
TEST_F(AudioDeviceTest, MixerGivesEachOverlappingPlayItsOwnChannelAndVolume) {
    AudioDeviceOptions options;
    options.allowDummyDriver = true;
    // Five plays exceed the two starting channels, so the mixer has to grow; six is the ceiling
    // that the later plays run into.
    options.channels = 2;
    options.maxChannels = 6;
    auto device = AudioDevice::Open(options);
    if (device->IsSilent()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_EQ(device->BackendName(), "mixer");

    const AudioClip longClip = Beep("long", 20.0);
    const AudioClip otherRate = Beep("other", 20.0, 22050);
    const float volumes[] = {0.1f, 0.35f, 0.6f, 0.85f, 1.0f};
    // The third play uses a clip of another sample rate. Comparing floats with == is exact here
    // because v is a copy of the same literal.
    for (float v : volumes) device->PlayOneShot(v == 0.6f ? otherRate : longClip, v);

    std::set<int> channels;
    ASSERT_EQ(device->Played().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const PlayedSound& p = device->Played()[i];
        ASSERT_GE(p.channel, 0) << i;
        channels.insert(p.channel);
        EXPECT_FLOAT_EQ(device->ChannelVolume(p.channel), volumes[i]);
    }
    // A set drops duplicates, so five entries prove that no two plays shared a channel.
    EXPECT_EQ(channels.size(), 5u);
    EXPECT_GE(device->ChannelCount(), 5);
    EXPECT_EQ(device->PlayingCount(), 5);

    {
        LogCapture log;
        device->PlayOneShot(longClip, 0.5f);  // the sixth and last channel
        device->PlayOneShot(longClip, 0.5f);  // none left: dropped
        EXPECT_GE(device->Played()[5].channel, 0);
        // A dropped play is still recorded, with channel -1, so the history shows requests and not
        // just sounds that were heard.
        EXPECT_EQ(device->Played()[6].channel, -1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "busy"));
    }
    {
        LogCapture log;
        // The first device is still open, so this one falls back to the silent backend with a
        // single warning.
        auto second = AudioDevice::Open(options);  // one output per process
        EXPECT_TRUE(second->IsSilent());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }

    device->StopAll();
    EXPECT_EQ(device->PlayingCount(), 0);
    device->PlayOneShot(longClip, 0.3f);  // channels free again
    EXPECT_GE(device->Played().back().channel, 0);
}

}  // namespace
}  // namespace ke
