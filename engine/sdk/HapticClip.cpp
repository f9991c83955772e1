#include "engine/sdk/HapticClip.h"

namespace ke {
namespace {

std::deque<HapticClip>& Clips() {
    static std::deque<HapticClip> clips;
    return clips;
}

}  // namespace

const HapticClip* HapticClips::Add(HapticClip clip) {
    for (HapticClip& c : Clips())
        if (c.name == clip.name) {
            c.length = clip.length;
            return &c;
        }
    return &Clips().emplace_back(std::move(clip));
}

const HapticClip* HapticClips::Find(std::string_view name) {
    for (const HapticClip& c : Clips())
        if (c.name == name) return &c;
    return nullptr;
}

const std::deque<HapticClip>& HapticClips::All() { return Clips(); }

}  // namespace ke
