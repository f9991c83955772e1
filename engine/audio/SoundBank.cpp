/*
 * Keeps a process-wide book of recipes and builds banks of clips from it. CreateDefault renders
 * all recipes on several threads, adds the results to the bank on the calling thread, then lets
 * readable WAV files replace them. Both steps store through Add, which reuses an existing clip
 * object. The book has no lock, so recipes must be registered before a bank is built and not while
 * one is being built.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <thread>
#include <system_error>

namespace ke {

namespace {

struct Recipe {
    std::string name;
    double seconds = 0;
    ClipRecipe make;
};

// A deque keeps every name where it is, so the views in Names() stay valid.
struct RecipeBook {
    std::deque<Recipe> recipes;
    // Views into the names held by recipes, in the same order; an entry must not outlive or be
    // separated from its recipe.
    std::vector<std::string_view> names;
};

// Built on first use, so a recipe can be registered even while other globals are still being
// initialised.
RecipeBook& Book() {
    static RecipeBook book;
    return book;
}

}  // namespace

const std::vector<std::string_view>& SoundBank::DefaultClipNames() { return Book().names; }

void SoundBank::AddRecipe(std::string name, double seconds, ClipRecipe recipe) {
    RecipeBook& book = Book();
    for (Recipe& r : book.recipes)
        if (r.name == name) {
            // Only the length and function change. The name and its place in the order stay, so
            // names needs no new entry.
            r.seconds = seconds;
            r.make = std::move(recipe);
            return;
        }
    book.recipes.push_back({std::move(name), seconds, std::move(recipe)});
    // The view must come from the stored string, as the parameter has been moved from and ends
    // with this call.
    book.names.emplace_back(book.recipes.back().name);
}

// Called from several threads at once by CreateDefault. Each call has its own Synth and only reads
// the book, so a recipe function must not change shared state without its own locking.
AudioClip SoundBank::Synthesize(std::string_view name) {
    for (const Recipe& r : Book().recipes) {
        if (r.name != name || !r.make) continue;
        synth::Synth s(r.seconds, synth::SeedOf(name));
        return r.make(s, name);
    }
    return AudioClip(std::string(name), {});
}

SoundBank SoundBank::CreateDefault(const std::filesystem::path& soundsDir) {
    SoundBank bank;
    // Each clip is independent and seeded by its name, so building them side by
    // side gives the same samples and shortens start-up.
    const std::vector<std::string_view>& names = DefaultClipNames();
    // Sized up front so that no thread makes the vector grow; each one writes only to the elements
    // it claims.
    std::vector<AudioClip> built(names.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add gives each index to one thread. A thread that draws an index past the end
        // simply stops.
        for (size_t i; (i = next.fetch_add(1)) < names.size();) built[i] = Synthesize(names[i]);
    };
    // The calling thread works too: 4 hardware threads give 3 helpers, 16 give 7, and an unknown
    // count, reported as 0, gives none.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    // The helpers use locals of this function by reference, and built is complete only when all
    // have finished.
    for (std::thread& t : threads) t.join();
    for (AudioClip& clip : built) bank.Add(std::move(clip));
    std::error_code ec;
    if (soundsDir.empty() || !std::filesystem::is_directory(soundsDir, ec)) return bank;
    for (std::string_view name : DefaultClipNames()) {
        const std::filesystem::path file = soundsDir / (std::string(name) + ".wav");
        if (!std::filesystem::exists(file, ec)) continue;
        if (std::optional<AudioClip> clip = LoadWav(file, std::string(name))) {
            bank.Add(std::move(*clip));
            // Add clears the flag, so it is set afterwards.
            bank.clips_.find(name)->second.fromFile = true;
            Log::Debug("Sound {} from {}", name, file.string());
        }
    }
    return bank;
}

const AudioClip* SoundBank::Add(AudioClip clip) {
    auto it = clips_.find(clip.Name());
    if (it != clips_.end()) {
        *it->second.clip = std::move(clip);
        it->second.fromFile = false;
        return it->second.clip.get();
    }
    // Copied before the clip is moved into the slot, which would take its name along.
    std::string key = clip.Name();
    Slot slot{std::make_unique<AudioClip>(std::move(clip)), false};
    return clips_.emplace(std::move(key), std::move(slot)).first->second.clip.get();
}

const AudioClip* SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.clip.get();
}

// Sorted by name, as the map is, unlike DefaultClipNames, which keeps the order of registration.
std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> v;
    v.reserve(clips_.size());
    for (const auto& [name, slot] : clips_) v.push_back(name);
    return v;
}

bool SoundBank::LoadedFromFile(std::string_view name) const {
    auto it = clips_.find(name);
    return it != clips_.end() && it->second.fromFile;
}

std::optional<AudioClip> SoundBank::LoadWav(const std::filesystem::path& path, std::string name) {
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 rawLen = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &raw, &rawLen)) {
        Log::Warn("Sound file {} unreadable ({}); keeping the built-in sound", path.string(), SDL_GetError());
        return std::nullopt;
    }
    SDL_AudioCVT cvt;
    const int rate = AudioClip::kDefaultSampleRate;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, rate) < 0) {
        Log::Warn("Sound file {} has a format that cannot be converted ({})", path.string(), SDL_GetError());
        SDL_FreeWAV(raw);
        return std::nullopt;
    }
    // len_mult leaves room for in-place growth: one second of 16-bit stereo at 22050 Hz is 88200
    // bytes, but 176400 as mono floats at 44100 Hz.
    std::vector<Uint8> work(static_cast<size_t>(rawLen) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), raw, rawLen);
    // SDL's buffer is released as soon as it is copied, so the returns below have nothing to free.
    SDL_FreeWAV(raw);
    size_t bytes = rawLen;
    if (cvt.needed) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(rawLen);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Warn("Sound file {} could not be converted ({})", path.string(), SDL_GetError());
            return std::nullopt;
        }
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The division drops an incomplete float at the end, and copying the bytes avoids reading a
    // byte buffer through a float pointer.
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    if (samples.empty()) {
        Log::Warn("Sound file {} holds no samples; keeping the built-in sound", path.string());
        return std::nullopt;
    }
    return AudioClip(std::move(name), std::move(samples), rate);
}

}  // namespace ke
