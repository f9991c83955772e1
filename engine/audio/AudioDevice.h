#pragma once
// Plays one-shot clips. Each play gets its own mixing channel and volume, so
// overlapping plays of one clip keep their own loudness. With no sound card
// (CI, SDL_AUDIODRIVER=dummy, or a device that fails to open) a silent backend
// takes over; every play is recorded either way so tests can check what sounded.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace ke {

struct PlayedSound {
    std::string clip;
    float volume = 0;  // 0..1 as played
    int channel = -1;  // mixing channel; -1 when nothing reached a speaker
};

struct AudioDeviceOptions {
    bool silent = false;            // never touch the sound card
    bool allowDummyDriver = false;  // run the real mixer on SDL's dummy driver (tests of the mixer)
    int sampleRate = 44100;
    int channels = 32;      // mixing channels to start with
    int maxChannels = 256;  // overlapping plays beyond this are dropped with a warning
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;
    virtual bool IsSilent() const = 0;
    // The channel the clip plays on, or -1.
    virtual int Play(const AudioClip& clip, float volume) = 0;
    virtual void StopAll() = 0;
    virtual int PlayingCount() const = 0;
    virtual int ChannelCount() const = 0;
    // The volume the channel was last set to, 0..1; -1 for no such channel.
    virtual float ChannelVolume(int channel) const = 0;
};

class AudioDevice {
public:
    static constexpr size_t kHistory = 256;

    // The mixer when a sound card can be opened, otherwise the silent backend.
    static std::unique_ptr<AudioDevice> Open(const AudioDeviceOptions& options = {});
    static std::unique_ptr<AudioDevice> OpenSilent();

    explicit AudioDevice(std::unique_ptr<AudioBackend> backend);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Plays the clip once over whatever is playing; volume is clamped to 0..1.
    void PlayOneShot(const AudioClip& clip, float volume);
    void StopAll();

    bool IsSilent() const { return backend_->IsSilent(); }
    std::string_view BackendName() const { return backend_->Name(); }
    int PlayingCount() const { return backend_->PlayingCount(); }
    int ChannelCount() const { return backend_->ChannelCount(); }
    float ChannelVolume(int channel) const { return backend_->ChannelVolume(channel); }

    // The last kHistory plays, oldest first, and the count of all plays so far.
    const std::deque<PlayedSound>& Played() const { return played_; }
    uint64_t PlayCount() const { return playCount_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::deque<PlayedSound> played_;
    uint64_t playCount_ = 0;
};

}  // namespace ke
