#pragma once
// A haptic clip as the stand-in knows it: a name and how long it buzzes.
#include <string>
#include <string_view>
#include <vector>

namespace ke {

struct HapticClip {
    std::string name;
    double length = 0;  // seconds
};

// The clips the game plays, by the names of its haptic fields.
const std::vector<HapticClip>& DefaultHapticClips();
const HapticClip* FindHapticClip(std::string_view name);

}  // namespace ke
