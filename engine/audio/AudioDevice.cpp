/*
 * Opens the mixer backend, or a silent one when silence is asked for or no mixer opens, and keeps
 * a history of plays. PlayOneShot records each call with its clamped volume and channel, whichever
 * backend is behind it.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerBackend.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace ke {
namespace {

class SilentBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }
    int Play(const AudioClip&, float) override { return -1; }
    void StopAll() override {}
    int PlayingCount() const override { return 0; }
    int ChannelCount() const override { return 0; }
    float ChannelVolume(int) const override { return -1; }
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(const AudioDeviceOptions& options) {
    if (!options.silent)
        if (std::unique_ptr<AudioBackend> mixer = OpenMixerBackend(options))
            return std::make_unique<AudioDevice>(std::move(mixer));
    return OpenSilent();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::make_unique<AudioDevice>(std::make_unique<SilentBackend>());
}

// A null backend becomes a silent one, so the other methods can call backend_ unchecked.
AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {}

AudioDevice::~AudioDevice() = default;

void AudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    // NaN needs its own test: clamp's comparisons are false for it and would let it through.
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    int channel = -1;
    // A play at zero volume or of an empty clip skips the backend but is still recorded, with
    // channel -1.
    if (volume > 0 && !clip.Empty()) channel = backend_->Play(clip, volume);
    played_.push_back({clip.Name(), volume, channel});
    // The 257th play pushes out the first, while playCount_ goes on counting.
    if (played_.size() > kHistory) played_.pop_front();
    ++playCount_;
}

void AudioDevice::StopAll() { backend_->StopAll(); }

}  // namespace ke
