/*
 * Numbers clips, finds their loudest sample and writes them out as WAV files. WriteWav lays down
 * the header and then the samples through Put16 and Put32, which send the low byte first, as WAV
 * needs, whatever the machine's own byte order. A failed open or write is logged and returned as
 * false.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>

namespace ke {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    // Ids are unique in the process, so a device never mistakes one engine's clip for another's.
    static std::atomic<uint64_t> next{1};
    // The count starts at 1, so id 0 is left to default-constructed clips.
    id_ = next.fetch_add(1);
}

float AudioClip::Peak() const {
    float p = 0;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

namespace {

void Put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

void Put32(std::ofstream& f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xffff));
    Put16(f, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const AudioClip& clip, const std::filesystem::path& path) {
    std::ofstream f(path, std::ios::binary);
    if (!f) {
        Log::Error("Cannot write {}", path.string());
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
    f.write("RIFF", 4);
    // The bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header, then the samples. Three samples take 6 bytes and give 42.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(clip.SampleRate()));
    Put32(f, static_cast<uint32_t>(clip.SampleRate()) * 2);
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    for (float s : clip.Samples()) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32768 instead would push a sample of 1 past the top of int16_t.
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    if (!f) {
        Log::Error("Cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace ke
