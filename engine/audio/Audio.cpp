#include "engine/audio/Audio.h"

#include "engine/resources/Resources.h"

namespace ke {
namespace {
AudioDevice* g_installed = nullptr;
}

void Audio::Install(AudioDevice* device) { g_installed = device; }

AudioDevice& Audio::Device() {
    if (g_installed) return *g_installed;
    static std::unique_ptr<AudioDevice> silent = AudioDevice::OpenSilent();
    return *silent;
}

SoundBank& Audio::Sounds() {
    static SoundBank bank = SoundBank::CreateDefault(Resources::AssetsRoot() / "sounds");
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
