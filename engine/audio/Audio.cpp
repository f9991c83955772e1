#include "engine/audio/Audio.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace ke {
namespace {

// One sound card per process: the app opens it once and it outlives engines.
AudioDevice* g_installed = nullptr;

// What an engine plays with no card installed: its plays are its own, so a
// new engine starts with an empty history.
struct SilentAudio final : EngineSystem {
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenSilent();
};

}  // namespace

void Audio::Install(AudioDevice* device) { g_installed = device; }

AudioDevice& Audio::Device() {
    if (g_installed) return *g_installed;
    return *Engine::Current().GetSystem<SilentAudio>().device;
}

SoundBank& Audio::Sounds() {
    // Clips are the same for every engine: made once, kept for the process.
    static SoundBank bank = SoundBank::CreateDefault(Resources::InstalledAssetsRoot() / "sounds");
    return bank;
}

void FieldIO<const AudioClip*>::Read(const Json& j, const AudioClip*& v, ReadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.Fail("expected a sound clip name, found " + detail::JsonKind(j));
        return;
    }
    v = Audio::Sounds().Find(j.get<std::string>());
    if (!v) ctx.Fail("no sound clip is named '" + j.get<std::string>() + "'");
}

}  // namespace ke
