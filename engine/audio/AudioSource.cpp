/*
 * Holds a source's volume in 0..1, with NaN taken as 0, and scales each play by it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace ke {

void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !device_) return;
    device_->PlayOneShot(*clip, volume_ * volumeScale);
}

}  // namespace ke
