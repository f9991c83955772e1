#pragma once
// A sound held in memory: mono float samples in -1..1. Immutable once built, so
// a backend may cache its converted copy under the clip's id.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ke {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    double Length() const { return sampleRate_ > 0 ? static_cast<double>(samples_.size()) / sampleRate_ : 0.0; }
    bool Empty() const { return samples_.empty(); }
    float Peak() const;
    // Differs between clips with different content; copies share it.
    uint64_t Id() const { return id_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_ = kDefaultSampleRate;
    uint64_t id_ = 0;
};

// 16-bit PCM mono, for listening to the built-in sounds or replacing them.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& path);

}  // namespace ke
