/*
 * Plays clips through SDL_mixer. OpenMixerBackend brings up SDL audio and then the mixer, undoing
 * the earlier steps when a later one fails, and hands the format actually opened to the backend. A
 * play looks up the clip's converted samples by id, converting them on first use, then takes an
 * idle channel, sets its volume and starts it. The destructor closes both layers, after which
 * another backend can be opened.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace ke {
namespace {

bool g_open = false;  // SDL_mixer has one output per process

// An unset environment variable arrives as null and counts as no null driver, so opening carries
// on.
bool IsNullDriver(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0);
}

class MixerBackend final : public AudioBackend {
public:
    MixerBackend(int freq, Uint16 format, int channels, const AudioDeviceOptions& options)
        : freq_(freq), format_(format), outChannels_(channels), maxChannels_(std::max(1, options.maxChannels)) {
        // maxChannels_ is at least 1, which keeps the clamp's bounds in order: 0 channels asked
        // for with a maximum of 32 requests 1. The mixer's answer, not the request, sizes
        // volumes_.
        allocated_ = Mix_AllocateChannels(std::clamp(options.channels, 1, maxChannels_));
        volumes_.assign(static_cast<size_t>(allocated_), 1.0f);
        g_open = true;
    }

    ~MixerBackend() override {
        // Members are destroyed after this body, so playback has stopped before cache_ frees the
        // buffers the channels read from.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
    }

    std::string_view Name() const override { return "mixer"; }
    bool IsSilent() const override { return false; }

    // Returns the channel, or -1 when nothing was started. Converting comes first, so a clip that
    // cannot be converted neither takes a channel nor grows the pool. A volume of 0.5 becomes 64
    // of the mixer's 128.
    int Play(const AudioClip& clip, float volume) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        const int channel = FreeChannel();
        if (channel < 0) {
            Log::Warn("All {} sound channels busy; {} not played", allocated_, clip.Name());
            return -1;
        }
        // The volume goes on the channel before the clip starts, so no sample is
        // mixed at another play's volume; the chunk itself stays at full volume.
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        volumes_[static_cast<size_t>(channel)] = volume;
        if (Mix_PlayChannel(channel, chunk, 0) < 0) {
            Log::Warn("Sound {} failed to play: {}", clip.Name(), Mix_GetError());
            return -1;
        }
        return channel;
    }

    void StopAll() override { Mix_HaltChannel(-1); }
    int PlayingCount() const override { return Mix_Playing(-1); }
    int ChannelCount() const override { return allocated_; }

    float ChannelVolume(int channel) const override {
        if (channel < 0 || channel >= allocated_) return -1;
        return volumes_[static_cast<size_t>(channel)];
    }

private:
    // The chunk points into data, so the two are kept together and must live as long as a channel
    // may play them.
    struct Converted {
        std::vector<Uint8> data;
        Mix_Chunk chunk{};
    };

    // Only this thread starts channels; the mixer thread only finishes them, so a
    // channel found idle here stays idle until we start it.
    int FreeChannel() {
        for (int c = 0; c < allocated_; ++c)
            if (!Mix_Playing(c)) return c;
        // With every channel busy the pool doubles up to the maximum: 16 channels with a maximum
        // of 24 become 24, and channel 16, the first new one, is returned. If the mixer adds none,
        // first is not below allocated_ and the result is -1.
        if (allocated_ >= maxChannels_) return -1;
        const int first = allocated_;
        allocated_ = Mix_AllocateChannels(std::min(allocated_ * 2, maxChannels_));
        volumes_.resize(static_cast<size_t>(allocated_), 1.0f);
        return first < allocated_ ? first : -1;
    }

    // A failed conversion is not cached, so the next play of that clip tries again and warns
    // again.
    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        auto it = cache_.find(clip.Id());
        if (it != cache_.end()) return &it->second->chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.SampleRate(), format_, static_cast<Uint8>(outChannels_),
                              freq_) < 0) {
            Log::Warn("Sound {} cannot be converted for the output: {}", clip.Name(), SDL_GetError());
            return nullptr;
        }
        auto conv = std::make_unique<Converted>();
        const size_t inBytes = clip.Samples().size() * sizeof(float);
        // SDL converts in place, so the buffer needs len_mult times the input size for the widest
        // intermediate step, even when the result is smaller.
        conv->data.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(conv->data.data(), clip.Samples().data(), inBytes);
        size_t outBytes = inBytes;
        if (cvt.needed) {
            cvt.buf = conv->data.data();
            cvt.len = static_cast<int>(inBytes);
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::Warn("Sound {} cannot be converted for the output: {}", clip.Name(), SDL_GetError());
                return nullptr;
            }
            outBytes = static_cast<size_t>(cvt.len_cvt);
        }
        conv->data.resize(outBytes);
        conv->chunk.allocated = 0;  // the buffer is ours, not the mixer's
        // Taken only after the last resize, which could otherwise move the data. Moving the
        // unique_ptr into the cache leaves the buffer where it is.
        conv->chunk.abuf = conv->data.data();
        conv->chunk.alen = static_cast<Uint32>(outBytes);
        conv->chunk.volume = MIX_MAX_VOLUME;
        return &cache_.emplace(clip.Id(), std::move(conv)).first->second->chunk;
    }

    int freq_;
    Uint16 format_;
    int outChannels_;
    int maxChannels_;
    int allocated_ = 0;
    std::vector<float> volumes_;
    std::unordered_map<uint64_t, std::unique_ptr<Converted>> cache_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(const AudioDeviceOptions& options) {
    if (g_open) {
        Log::Warn("A sound device is already open; this one stays silent");
        return nullptr;
    }
    if (!options.allowDummyDriver && IsNullDriver(std::getenv("SDL_AUDIODRIVER"))) {
        Log::Info("No sound card in use (SDL_AUDIODRIVER={}); sounds are recorded, not played",
                  std::getenv("SDL_AUDIODRIVER"));
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No audio device ({}); sounds are recorded, not played", SDL_GetError());
        return nullptr;
    }
    // The environment check above catches only a driver asked for by name; SDL's own choice is
    // known once the subsystem is up.
    if (!options.allowDummyDriver && IsNullDriver(SDL_GetCurrentAudioDriver())) {
        Log::Info("No sound card in use (audio driver {}); sounds are recorded, not played",
                  SDL_GetCurrentAudioDriver());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Asks for 16-bit stereo in blocks of 1024 frames, about 23 ms at 44100 Hz; larger blocks
    // would delay the start of each sound.
    if (Mix_OpenAudio(options.sampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info("Audio device failed to open ({}); sounds are recorded, not played", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested, and ChunkFor must
    // convert to what the mixer really uses.
    if (!Mix_QuerySpec(&freq, &format, &channels)) {
        Log::Info("Audio device gave no format ({}); sounds are recorded, not played", Mix_GetError());
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Log::Info("Audio on {}: {} Hz, {} channels", SDL_GetCurrentAudioDriver(), freq, channels);
    return std::make_unique<MixerBackend>(freq, format, channels, options);
}

}  // namespace ke
