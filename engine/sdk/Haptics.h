#pragma once
// The current engine's haptics player, ticked once per frame so its
// playback-stopped event arrives on the main loop.
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/sdk/HapticClip.h"
#include "engine/sdk/HapticsPlayer.h"

namespace ke {

class HapticsSystem : public EngineSystem {
public:
    HapticsPlayer player;
    void OnEndFrame() override { player.Tick(Engine::Current().UnscaledDeltaTime()); }
};

struct Haptics {
    static HapticsPlayer& Player() { return Engine::Current().GetSystem<HapticsSystem>().player; }
};

// Haptic clip fields are clip names ("buzz").
template <>
struct FieldIO<const HapticClip*> {
    static void Read(const Json& j, const HapticClip*& v, ReadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Fail("expected a haptic clip name, found " + detail::JsonKind(j));
            return;
        }
        v = HapticClips::Find(j.get<std::string>());
        if (!v) ctx.Fail("no haptic clip is named '" + j.get<std::string>() + "'");
    }
    static Json Write(const HapticClip* v, WriteContext&) { return v ? Json(v->name) : Json(); }
};

}  // namespace ke
