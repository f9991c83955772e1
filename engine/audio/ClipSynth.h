#pragma once
// A small synthesiser for short sound clips: envelopes of tones, glides and
// filtered noise mixed into one buffer, then cleaned up. A game describes its
// sounds as recipes over it and registers them with SoundBank::AddRecipe; the
// same recipe and seed always give the same samples.
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ke::synth {

// The frequency of a MIDI note number (69 is A at 440 Hz).
double Note(int midi);

struct Partial {
    double ratio = 1;
    double amp = 1;
    double decayScale = 1;  // upper partials die sooner, as on a struck bar
};

// Timbres as sets of partials.
extern const std::vector<Partial> kSine;
extern const std::vector<Partial> kSoft;
extern const std::vector<Partial> kWarm;  // triangle-like
extern const std::vector<Partial> kBell;
extern const std::vector<Partial> kGlass;

struct Tone {
    double freq = 440;
    double freqEnd = 0;  // 0: no glide
    double length = 0.2;
    double amp = 0.5;
    double attack = 0.004;
    double decay = 0;  // time constant in seconds; 0 holds until the release
    double release = 0.02;
    double vibratoHz = 0, vibratoCents = 0;
    double tremoloHz = 0, tremoloDepth = 0;
    const std::vector<Partial>* partials = &kSine;
};

enum class Pass { Low, Band, High };

struct Noise {
    Pass pass = Pass::Band;
    double cutoff = 1000;
    double cutoffEnd = 0;  // 0: fixed
    double q = 0.7;
    double length = 0.1;
    double amp = 0.5;
    double attack = 0.002;
    double decay = 0;
    double release = 0.01;
    double swell = 0;  // > 0: a smooth rise and fall peaking at this fraction of the length
};

class Synth {
public:
    // Room for `seconds` of sound; the seed drives every random choice.
    Synth(double seconds, uint32_t seed);

    Random& Rng() { return rng_; }

    void Add(double start, const Tone& v);
    void Add(double start, const Noise& n);
    // A small mechanical tick: a noise snap with a short pitched body.
    void Click(double start, double freq, double amp);
    void Ping(double start, double freq, double amp, double decay, const std::vector<Partial>& partials = kBell);
    // Random small pings between from and to, fading out towards the end.
    void Sparkle(double from, double to, int count, double lowHz, double highHz, double amp);

    // DC removed, peaks normalised and lightly rounded, silence trimmed, ends faded:
    // no clip starts or stops with a click.
    AudioClip Finish(std::string_view name, float peak, float drive = 1.0f, double maxRms = 0.2);

private:
    std::vector<float> buf_;
    Random rng_;
};

// The seed of a clip's random source, made from its name.
uint32_t SeedOf(std::string_view name);

}  // namespace ke::synth
