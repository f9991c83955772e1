#pragma once
// What a game object plays its sounds through: a device and a volume of its own.
#include "engine/audio/AudioDevice.h"

namespace ke {

class AudioSource {
public:
    explicit AudioSource(AudioDevice* device = nullptr) : device_(device) {}

    AudioDevice* Device() const { return device_; }
    void SetDevice(AudioDevice* device) { device_ = device; }
    float Volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1

    // Plays the clip once over anything already playing, at Volume() x volumeScale.
    // A missing clip or device plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

private:
    AudioDevice* device_ = nullptr;
    float volume_ = 1.0f;
};

}  // namespace ke
