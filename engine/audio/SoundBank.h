#pragma once
// Clips by name. The default bank holds every built-in sound; a file
// <soundsDir>/<name>.wav, when present and readable, replaces the built-in one.
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ke {

class SoundBank {
public:
    SoundBank() = default;
    SoundBank(SoundBank&&) noexcept = default;
    SoundBank& operator=(SoundBank&&) noexcept = default;

    // An empty soundsDir (or one that does not exist) keeps every built-in sound.
    static SoundBank CreateDefault(const std::filesystem::path& soundsDir = {});
    // The names CreateDefault fills.
    static const std::vector<std::string_view>& DefaultClipNames();

    // Replaces the clip of the same name in place, so pointers from Find stay valid.
    const AudioClip* Add(AudioClip clip);
    const AudioClip* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t Size() const { return clips_.size(); }
    bool LoadedFromFile(std::string_view name) const;

    // Any WAV that SDL reads, mixed down to mono at 44.1 kHz; nullopt (and a
    // warning naming the file) when it cannot be read.
    static std::optional<AudioClip> LoadWav(const std::filesystem::path& path, std::string name);

private:
    struct Slot {
        std::unique_ptr<AudioClip> clip;
        bool fromFile = false;
    };
    std::map<std::string, Slot, std::less<>> clips_;
};

}  // namespace ke
