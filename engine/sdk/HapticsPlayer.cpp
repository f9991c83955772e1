#include "engine/sdk/HapticsPlayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace ke {

void HapticsPlayer::Play() {
    if (!enabled_) return;
    if (!clip_) {
        Log::Debug("Haptics: no clip to play");
        return;
    }
    EndCurrent();
    playing_ = clip_;
    elapsed_ = 0;
    played_.push_back({clip_->name, clip_->length, level_});
    if (played_.size() > kHistory) played_.pop_front();
    ++playCount_;
    Log::Debug("Haptics: {} ({:.2f} s) at level {:.2f}", clip_->name, clip_->length, level_);
}

void HapticsPlayer::Play(const HapticClip& clip) {
    SetClip(clip);
    Play();
}

void HapticsPlayer::Stop() { EndCurrent(); }

void HapticsPlayer::SetPlaybackEnabled(bool on) {
    enabled_ = on;
    if (!on) EndCurrent();
}

void HapticsPlayer::SetOutputLevel(float level) { level_ = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f); }

int HapticsPlayer::AddPlaybackStoppedListener(StoppedListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void HapticsPlayer::RemovePlaybackStoppedListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void HapticsPlayer::EndCurrent() {
    if (!playing_) return;
    stopped_.push_back(std::move(*playing_));
    playing_.reset();
}

void HapticsPlayer::Tick(double seconds) {
    if (playing_) {
        elapsed_ += std::max(0.0, seconds);
        // A little slack so that frame steps summing to the length end it on time.
        if (elapsed_ >= playing_->length - 1e-9) EndCurrent();
    }
    if (stopped_.empty()) return;
    std::vector<HapticClip> ended;
    ended.swap(stopped_);
    // Listeners may add or remove listeners, or play again, while they run.
    const auto listeners = listeners_;
    for (const HapticClip& clip : ended)
        for (const auto& [id, listener] : listeners)
            if (listener) listener(clip);
}

}  // namespace ke
