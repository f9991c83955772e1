#pragma once
// The sound output and the clip bank. The app installs its device; until then
// (tests, tools) the current engine's silent device records what would have
// played, so a new engine starts with no plays heard.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Registry.h"

namespace ke {

class Audio {
public:
    // The device stays owned by the caller; nullptr goes back to the engine's silent one.
    static void Install(AudioDevice* device);
    static AudioDevice& Device();
    // Every built-in clip plus WAV overrides from <assets>/sounds, made on first use.
    static SoundBank& Sounds();
};

// Clip fields in templates and configuration are clip names ("click").
template <>
struct FieldIO<const AudioClip*> {
    static void Read(const Json& j, const AudioClip*& v, ReadContext& ctx);
    static Json Write(const AudioClip* v, WriteContext&) { return v ? Json(v->Name()) : Json(); }
};

}  // namespace ke
