#pragma once
// A haptic clip as the stand-in knows it: a name and how long it buzzes.
// Haptic fields name clips the game registered at start-up.
#include <deque>
#include <string>
#include <string_view>

namespace ke {

struct HapticClip {
    std::string name;
    double length = 0;  // seconds
};

// The registered clips. Process-wide like the sound recipes: a clip only
// describes a buzz, the same for every engine, and fields keep pointers to it.
class HapticClips {
public:
    // Adds a clip; one of a known name takes the new length in place, so
    // pointers from Find stay valid.
    static const HapticClip* Add(HapticClip clip);
    // Null for an unknown name.
    static const HapticClip* Find(std::string_view name);
    // In the order they were added.
    static const std::deque<HapticClip>& All();
};

}  // namespace ke
