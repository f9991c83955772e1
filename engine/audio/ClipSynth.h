#pragma once
// The game's built-in sounds, made at start-up from short envelopes of tones,
// glides and filtered noise. Names are those of the sound fields the game plays
// them by. The same name always gives the same samples.
#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace ke {

const std::vector<std::string_view>& SynthesizedClipNames();
// An empty clip for a name without a recipe.
AudioClip SynthesizeClip(std::string_view name);

}  // namespace ke
