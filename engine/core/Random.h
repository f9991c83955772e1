#pragma once
// Seedable pseudo-random source (xoshiro128**) with our own range mapping, so
// a seed gives the same numbers on every machine and library version.
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace ke {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 0x4B454C56u;

    explicit Random(uint32_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint32_t seed);

    // Saving and restoring the state replays the same sequence.
    using State = std::array<uint32_t, 4>;
    const State& GetState() const { return s_; }
    void SetState(const State& state);

    uint32_t NextUInt();

    // [min, max): max excluded; an empty or inverted range gives min.
    int Range(int min, int max);
    // [min, max], both ends included (an inverted range mirrors the same mapping).
    float Range(float min, float max);
    // [0, 1], both ends included.
    float Value();
    // A point with length at most 1, spread evenly over the disc.
    Vec2 InsideUnitCircle();

    // The source the game draws from: the current engine's, started from its
    // seed (EngineOptions), so every new engine draws the same numbers again.
    static Random& Shared();

private:
    State s_{};
};

}  // namespace ke
