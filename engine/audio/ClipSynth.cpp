/*
 * Builds sound clips by adding tones and filtered noise into one mono buffer of fixed length. Each
 * layer is summed onto what is already there, and whatever runs past the end is cut, so amplitudes
 * matter only relative to one another until Finish sets the final level. Noise and Sparkle draw
 * from one seeded generator, so the order of calls is part of the sound. Finish comes last,
 * because it moves the buffer into the clip.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace ke::synth {
namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
constexpr double kTau = 6.283185307179586;

// sin(2 pi t) for t in turns; a polynomial is plenty for sound and several
// times faster than std::sin, which keeps start-up short.
double SinTurns(double t) {
    double x = t - std::floor(t + 0.5);  // [-0.5, 0.5)
    // Folds the half turn onto the quarter either side of zero, where the polynomial is accurate:
    // 0.4 turns becomes 0.1, which has the same sine.
    if (x > 0.25)
        x = 0.5 - x;
    else if (x < -0.25)
        x = -0.5 - x;
    const double y = x * kTau;
    const double y2 = y * y;
    return y * (1 + y2 * (-1.0 / 6 + y2 * (1.0 / 120 + y2 * (-1.0 / 5040 + y2 * (1.0 / 362880 + y2 * (-1.0 / 39916800))))));
}

// Rounds peaks off much as tanh does, at a fraction of the cost.
float SoftClip(float x) {
    // The curve reaches exactly 1 at 3 (3 * 36 / 108) and would go on rising past it, hence the
    // clamp.
    x = std::clamp(x, -3.0f, 3.0f);
    const float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

// Attack (smooth step), then exponential decay, then a linear release into the
// end, stepped one sample at a time.
class Shape {
public:
    // The count is in samples and includes the release. The level falls to 1/e in decay seconds; a
    // decay of 0 holds it steady.
    Shape(size_t count, double attack, double decay, double release)
        : count_(count),
          attack_(static_cast<size_t>(attack * kRate)),
          release_(static_cast<size_t>(release * kRate)),
          fall_(decay > 0 ? std::exp(-1.0 / (decay * kRate)) : 1.0) {}

    double Next() {
        double e = level_;
        if (i_ < attack_) {
            const double x = static_cast<double>(i_) / attack_;
            e = x * x * (3 - 2 * x);
        } else {
            level_ *= fall_;
        }
        // Next may be called no more than count times, or this unsigned difference wraps round.
        const size_t left = count_ - i_;
        if (left < release_) e *= static_cast<double>(left) / release_;
        ++i_;
        return e;
    }
    // Decayed below hearing: the rest would add nothing.
    bool Done() const { return i_ >= attack_ && level_ < 1e-5; }

private:
    size_t count_, attack_, release_;
    double fall_;
    double level_ = 1;
    size_t i_ = 0;
};

// Topology-preserving state-variable filter: stable at any cutoff, even while sweeping.
class Svf {
public:
    // Changes only the coefficients and leaves the filter's state alone, so the cutoff can move in
    // mid-sound without a jump. The clamp keeps tan well short of its pole at half the sample
    // rate.
    void Tune(double cutoff, double q) {
        cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
        const double g = std::tan(kTau / 2 * cutoff / kRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float Run(float x, Pass pass) {
        // One update yields all three outputs: v1 is the band, v2 the low, and the high is what
        // remains of the input.
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (pass) {
            case Pass::Low: return static_cast<float>(v2);
            case Pass::Band: return static_cast<float>(v1);
            case Pass::High: return static_cast<float>(x - k_ * v1 - v2);
        }
        return 0;
    }

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace

const std::vector<Partial> kSine = {{1, 1, 1}};
const std::vector<Partial> kSoft = {{1, 1, 1}, {2, 0.28, 0.7}, {3, 0.1, 0.5}};
const std::vector<Partial> kWarm = {{1, 1, 1}, {3, 0.11, 0.8}, {5, 0.04, 0.6}};
const std::vector<Partial> kBell = {{1, 1, 1}, {2, 0.4, 0.55}, {3, 0.17, 0.35}, {4.16, 0.08, 0.25}};
const std::vector<Partial> kGlass = {{1, 1, 1}, {2.76, 0.45, 0.5}, {5.4, 0.2, 0.3}};

// Note 69 is 440 Hz and every 12 steps double it, so 81 gives 880.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Synth::Synth(double seconds, uint32_t seed) : buf_(static_cast<size_t>(std::ceil(seconds * kRate)), 0.0f), rng_(seed) {}

void Synth::Add(double start, const Tone& v) {
    const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    if (first >= buf_.size()) return;
    // The envelope and glide below use this shortened count, so a tone that meets the end of the
    // buffer still completes its release and reaches freqEnd.
    const size_t count = std::min(static_cast<size_t>(v.length * kRate), buf_.size() - first);
    // The base frequency per sample, only when it moves.
    std::vector<double> freq;
    if (v.freqEnd > 0 || v.vibratoCents > 0) {
        freq.resize(count);
        // A constant ratio per sample makes the glide even in pitch: from 440 to 880 Hz it passes
        // 622 halfway, not 660.
        const double glide = v.freqEnd > 0 ? std::pow(v.freqEnd / v.freq, 1.0 / std::max<size_t>(count, 1)) : 1.0;
        // A few cents of vibrato: 2^(c/1200) is 1 + c ln2 / 1200 to well within a cent.
        const double vibrato = v.vibratoCents * 0.69314718 / 1200;
        double f = v.freq;
        for (size_t i = 0; i < count; ++i) {
            freq[i] = f * (1 + vibrato * SinTurns(v.vibratoHz * static_cast<double>(i) / kRate));
            f *= glide;
        }
    }
    std::vector<double> out(count, 0.0);
    for (const Partial& p : *v.partials) {
        Shape shape(count, v.attack, v.decay > 0 ? v.decay * p.decayScale : 0, v.release);
        if (freq.empty()) {
            if (v.freq * p.ratio >= kRate * 0.45) continue;  // nothing folds back
            // Fixed pitch: the two-term recurrence of a sine, one multiply a sample.
            const double w = kTau * v.freq * p.ratio / kRate;
            const double c = 2 * std::cos(w);
            // The sine at sample 0 and at sample -1, from which the recurrence yields sin(w) next.
            // It holds only for a constant w, so moving pitches take the other branch.
            double y1 = 0, y2 = -std::sin(w);
            for (size_t i = 0; i < count && !shape.Done(); ++i) {
                out[i] += p.amp * shape.Next() * y1;
                const double y = c * y1 - y2;
                y2 = y1;
                y1 = y;
            }
        } else {
            double phase = 0;
            for (size_t i = 0; i < count && !shape.Done(); ++i) {
                const double pf = freq[i] * p.ratio;
                // Summing the phase keeps the wave continuous while the pitch moves; wrapping it
                // to one turn keeps its precision.
                phase += pf / kRate;
                phase -= std::floor(phase);
                // Taken before the pitch test, so the envelope moves on even while the partial is
                // too high to sound.
                const double e = shape.Next();
                if (pf < kRate * 0.45) out[i] += p.amp * e * SinTurns(phase);
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        double s = out[i] * v.amp;
        // The gain starts at 1 and dips to 1 - tremoloDepth: a depth of 0.4 swings it between 1
        // and 0.6.
        if (v.tremoloDepth > 0)
            s *= 1 - v.tremoloDepth * 0.5 * (1 - SinTurns(v.tremoloHz * static_cast<double>(i) / kRate + 0.25));
        buf_[first + i] += static_cast<float>(s);
    }
}

void Synth::Add(double start, const Noise& n) {
    const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
    if (first >= buf_.size()) return;
    const size_t full = static_cast<size_t>(n.length * kRate);
    const size_t count = std::min(full, buf_.size() - first);
    const double sweep = n.cutoffEnd > 0 ? std::pow(n.cutoffEnd / n.cutoff, 1.0 / std::max<size_t>(full, 1)) : 1.0;
    Svf filter;
    // Unlike a tone, noise keeps its full length here and in the sweep, so a burst that meets the
    // end of the buffer is cut in mid-envelope and left to the fade in Finish.
    Shape shape(full, n.attack, n.decay, n.release);
    double fc = n.cutoff;
    for (size_t i = 0; i < count; ++i) {
        // Retuning every eighth sample saves most of the tan calls. It must include sample 0,
        // since the filter starts with zero coefficients.
        if (i % 8 == 0) filter.Tune(fc, n.q);
        fc *= sweep;
        const float x = filter.Run(rng_.Range(-1.0f, 1.0f), n.pass);
        double e;
        // A swell replaces attack, decay and release with a rise and fall that peaks at that
        // fraction of the length. With 0.25, an eighth of the way in gives w = 0.5 and a gain of
        // 0.5. A swell of 1 never reaches the division by zero, as u stays below 1.
        if (n.swell > 0) {
            const double u = static_cast<double>(i) / full;
            const double w = u < n.swell ? u / n.swell : (1 - u) / (1 - n.swell);
            e = SinTurns(w / 4);
            e *= e;
        } else {
            e = shape.Next();
        }
        buf_[first + i] += static_cast<float>(x * e * n.amp);
    }
}

// Band-passed noise and a short tone start together, both scaled by freq and amp.
void Synth::Click(double start, double freq, double amp) {
    Add(start, Noise{Pass::Band, freq * 1.6, 0, 2.0, 0.01, amp * 0.7, 0.001, 0.002, 0.003});
    Add(start, Tone{freq, freq * 0.8, 0.03, amp * 0.6, 0.001, 0.006, 0.005});
}

void Synth::Ping(double start, double freq, double amp, double decay, const std::vector<Partial>& partials) {
    Tone t;
    t.freq = freq;
    // After six decays about 0.25% of the level is left for the release to take to zero. Decays
    // above a third of a second hit the 2 s cap.
    t.length = std::min(decay * 6, 2.0);
    t.amp = amp;
    t.attack = 0.002;
    t.decay = decay;
    t.release = 0.02;
    t.partials = &partials;
    Add(start, t);
}

// Scatters pings at random times, fading from full level at the start to 0.3 at the end. The two
// times must differ, as the fade divides by their gap.
void Synth::Sparkle(double from, double to, int count, double lowHz, double highHz, double amp) {
    for (int i = 0; i < count; ++i) {
        const double t = from + (to - from) * rng_.Value();
        const double fade = 1 - 0.7 * (t - from) / (to - from);
        // Spreads pitches evenly by ratio: between 1000 and 4000 Hz the middle draw gives 2000.
        const double f = lowHz * std::pow(highHz / lowHz, rng_.Value());
        Ping(t, f, amp * fade * rng_.Range(0.5f, 1.0f), rng_.Range(0.03f, 0.07f), kGlass);
    }
}

AudioClip Synth::Finish(std::string_view name, float peak, float drive, double maxRms) {
    double x1 = 0, y1 = 0;
    for (float& s : buf_) {
        // Removes any constant offset and drift below roughly 10 Hz, which would skew the peak
        // measured next.
        const double y = s - x1 + 0.9985 * y1;
        x1 = s;
        y1 = y;
        s = static_cast<float>(y);
    }
    float p = 0;
    for (float s : buf_) p = std::max(p, std::fabs(s));
    if (p > 0) {
        // Dividing by this puts the loudest sample exactly at peak for any drive; more drive lifts
        // the quieter ones. At drive 2 a sample at half the peak comes out at 0.79 of it.
        const float norm = SoftClip(drive);
        for (float& s : buf_) s = SoftClip(drive * s / p) / norm * peak;
    }
    // Held tones sound far louder than clicks of the same peak: cap the
    // loudest 50 ms so that no clip stands out from the rest.
    constexpr size_t kWindow = kRate / 20;
    // A running sum over 2205 samples. A shorter clip is still divided by the full window, so 441
    // samples at 0.5 count as 0.22, not 0.5.
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < buf_.size(); ++i) {
        sum += static_cast<double>(buf_[i]) * buf_[i];
        if (i >= kWindow) sum -= static_cast<double>(buf_[i - kWindow]) * buf_[i - kWindow];
        loudest = std::max(loudest, sum);
    }
    const double rms = std::sqrt(std::max(loudest, 0.0) / kWindow);
    // Only ever turns down, so a held sound may end below the requested peak.
    if (rms > maxRms)
        for (float& v : buf_) v = static_cast<float>(v * (maxRms / rms));
    // Trims the near-silent tail. If nothing was trimmed, the sound was still going at the end of
    // the buffer.
    size_t end = buf_.size();
    while (end > 0 && std::fabs(buf_[end - 1]) < 1e-4f) --end;
    const bool cutShort = end == buf_.size();
    // Keeps at least one sample, so even a silent result is not an empty clip.
    buf_.resize(std::max<size_t>(end, 1));
    // 66 samples, or 1.5 ms, rising from zero so the clip does not start with a click.
    const size_t fadeIn = std::min<size_t>(buf_.size(), kRate * 15 / 10000);
    for (size_t i = 0; i < fadeIn; ++i) buf_[i] *= static_cast<float>(i) / fadeIn;
    // A tail still ringing where the room ran out fades over longer.
    const size_t fadeOut = std::min<size_t>(buf_.size() / 6, cutShort ? kRate / 8 : kRate / 100);
    // Runs backwards from the last sample, which becomes zero.
    for (size_t i = 0; i < fadeOut; ++i) {
        const float x = static_cast<float>(i) / fadeOut;
        buf_[buf_.size() - 1 - i] *= x * x * (3 - 2 * x);
    }
    return AudioClip(std::string(name), std::move(buf_));
}

// Depends on the name's bytes alone, so a name gives the same seed in every run, which std::hash
// does not promise. The cast keeps bytes above 127 alike whether char is signed or not.
uint32_t SeedOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace ke::synth
