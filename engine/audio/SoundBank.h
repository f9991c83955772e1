#pragma once
// Clips by name. The default bank holds every built-in sound, made from the
// recipes registered with AddRecipe; a file <soundsDir>/<name>.wav, when
// present and readable, replaces the built-in one.
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ke {

namespace synth {
class Synth;
}

// Renders one built-in sound into the synthesiser it is given (ClipSynth.h),
// seeded by the clip's name, and returns the finished clip of that name.
using ClipRecipe = std::function<AudioClip(synth::Synth&, std::string_view name)>;

class SoundBank {
public:
    SoundBank() = default;
    SoundBank(SoundBank&&) noexcept = default;
    SoundBank& operator=(SoundBank&&) noexcept = default;

    // An empty soundsDir (or one that does not exist) keeps every built-in sound.
    static SoundBank CreateDefault(const std::filesystem::path& soundsDir = {});
    // The names CreateDefault fills, in the order their recipes were added.
    static const std::vector<std::string_view>& DefaultClipNames();

    // Registers the recipe of a built-in sound, with `seconds` of room to
    // render into (silence at the end is trimmed); a recipe of a known name
    // replaces the old one. The game adds its recipes at start-up, before the
    // first bank is made. Recipes are process-wide: they only describe how a
    // clip is made, and make the same clip for every engine.
    static void AddRecipe(std::string name, double seconds, ClipRecipe recipe);
    // The built-in sound of that name; an empty clip for a name without a recipe.
    static AudioClip Synthesize(std::string_view name);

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
