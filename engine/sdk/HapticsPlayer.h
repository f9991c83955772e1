#pragma once
// Stand-in for a phone's haptics player: plays one clip at a time, records every
// play (the desktop has nothing to buzz) and raises the playback-stopped event
// from Tick, on the main loop, never inside the call that caused the stop.
#include "engine/sdk/HapticClip.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace ke {

struct HapticPlay {
    std::string clip;
    double length = 0;
    float level = 1;  // output level at the time of the play
};

class HapticsPlayer {
public:
    static constexpr size_t kHistory = 256;

    // The clip Play() plays; the player keeps its own copy.
    void SetClip(const HapticClip& clip) { clip_ = clip; }
    const std::optional<HapticClip>& Clip() const { return clip_; }
    // Plays Clip(), replacing any clip still playing (which then counts as stopped).
    // Nothing happens while playback is off or when no clip is set.
    void Play();
    void Play(const HapticClip& clip);
    void Stop();
    bool IsPlaying() const { return playing_.has_value(); }

    // The global switch; turning it off stops what is playing.
    void SetPlaybackEnabled(bool on);
    bool PlaybackEnabled() const { return enabled_; }
    void SetOutputLevel(float level);  // clamped to 0..1
    float OutputLevel() const { return level_; }

    using StoppedListener = std::function<void(const HapticClip&)>;
    int AddPlaybackStoppedListener(StoppedListener listener);
    void RemovePlaybackStoppedListener(int id);

    // Advances playback; clips that ended, or were stopped since the last Tick,
    // raise the stopped event here.
    void Tick(double seconds);

    const std::deque<HapticPlay>& Played() const { return played_; }
    uint64_t PlayCount() const { return playCount_; }
    void ClearPlayed() { played_.clear(); }

private:
    void EndCurrent();

    std::optional<HapticClip> clip_;
    std::optional<HapticClip> playing_;
    double elapsed_ = 0;
    bool enabled_ = true;
    float level_ = 1;
    std::vector<HapticClip> stopped_;  // waiting for the next Tick
    std::vector<std::pair<int, StoppedListener>> listeners_;
    int nextListener_ = 1;
    std::deque<HapticPlay> played_;
    uint64_t playCount_ = 0;
};

}  // namespace ke
