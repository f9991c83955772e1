#include "engine/audio/ClipSynth.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace ke {
namespace {

constexpr int kRate = AudioClip::kDefaultSampleRate;
constexpr double kTau = 6.283185307179586;

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Partial {
    double ratio = 1;
    double amp = 1;
    double decayScale = 1;  // upper partials die sooner, as on a struck bar
};

const std::vector<Partial> kSine = {{1, 1, 1}};
const std::vector<Partial> kSoft = {{1, 1, 1}, {2, 0.28, 0.7}, {3, 0.1, 0.5}};
const std::vector<Partial> kWarm = {{1, 1, 1}, {3, 0.11, 0.8}, {5, 0.04, 0.6}};  // triangle-like
const std::vector<Partial> kBell = {{1, 1, 1}, {2, 0.4, 0.55}, {3, 0.17, 0.35}, {4.16, 0.08, 0.25}};
const std::vector<Partial> kGlass = {{1, 1, 1}, {2.76, 0.45, 0.5}, {5.4, 0.2, 0.3}};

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

// sin(2 pi t) for t in turns; a polynomial is plenty for sound and several
// times faster than std::sin, which keeps start-up short.
double SinTurns(double t) {
    double x = t - std::floor(t + 0.5);  // [-0.5, 0.5)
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
    x = std::clamp(x, -3.0f, 3.0f);
    const float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

// Attack (smooth step), then exponential decay, then a linear release into the
// end, stepped one sample at a time.
class Shape {
public:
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
    void Tune(double cutoff, double q) {
        cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
        const double g = std::tan(kTau / 2 * cutoff / kRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    float Run(float x, Pass pass) {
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

class Synth {
public:
    Synth(double seconds, uint32_t seed) : buf_(static_cast<size_t>(std::ceil(seconds * kRate)), 0.0f), rng_(seed) {}

    Random& Rng() { return rng_; }

    void Add(double start, const Tone& v) {
        const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
        if (first >= buf_.size()) return;
        const size_t count = std::min(static_cast<size_t>(v.length * kRate), buf_.size() - first);
        // The base frequency per sample, only when it moves.
        std::vector<double> freq;
        if (v.freqEnd > 0 || v.vibratoCents > 0) {
            freq.resize(count);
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
                    phase += pf / kRate;
                    phase -= std::floor(phase);
                    const double e = shape.Next();
                    if (pf < kRate * 0.45) out[i] += p.amp * e * SinTurns(phase);
                }
            }
        }
        for (size_t i = 0; i < count; ++i) {
            double s = out[i] * v.amp;
            if (v.tremoloDepth > 0)
                s *= 1 - v.tremoloDepth * 0.5 * (1 - SinTurns(v.tremoloHz * static_cast<double>(i) / kRate + 0.25));
            buf_[first + i] += static_cast<float>(s);
        }
    }

    void Add(double start, const Noise& n) {
        const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
        if (first >= buf_.size()) return;
        const size_t full = static_cast<size_t>(n.length * kRate);
        const size_t count = std::min(full, buf_.size() - first);
        const double sweep = n.cutoffEnd > 0 ? std::pow(n.cutoffEnd / n.cutoff, 1.0 / std::max<size_t>(full, 1)) : 1.0;
        Svf filter;
        Shape shape(full, n.attack, n.decay, n.release);
        double fc = n.cutoff;
        for (size_t i = 0; i < count; ++i) {
            if (i % 8 == 0) filter.Tune(fc, n.q);
            fc *= sweep;
            const float x = filter.Run(rng_.Range(-1.0f, 1.0f), n.pass);
            double e;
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

    // A small mechanical tick: a noise snap with a short pitched body.
    void Click(double start, double freq, double amp) {
        Add(start, Noise{Pass::Band, freq * 1.6, 0, 2.0, 0.01, amp * 0.7, 0.001, 0.002, 0.003});
        Add(start, Tone{freq, freq * 0.8, 0.03, amp * 0.6, 0.001, 0.006, 0.005});
    }

    void Ping(double start, double freq, double amp, double decay, const std::vector<Partial>& partials = kBell) {
        Tone t;
        t.freq = freq;
        t.length = std::min(decay * 6, 2.0);
        t.amp = amp;
        t.attack = 0.002;
        t.decay = decay;
        t.release = 0.02;
        t.partials = &partials;
        Add(start, t);
    }

    // Random small pings between from and to, fading out towards the end.
    void Sparkle(double from, double to, int count, double lowHz, double highHz, double amp) {
        for (int i = 0; i < count; ++i) {
            const double t = from + (to - from) * rng_.Value();
            const double fade = 1 - 0.7 * (t - from) / (to - from);
            const double f = lowHz * std::pow(highHz / lowHz, rng_.Value());
            Ping(t, f, amp * fade * rng_.Range(0.5f, 1.0f), rng_.Range(0.03f, 0.07f), kGlass);
        }
    }

    // DC removed, peaks normalised and lightly rounded, silence trimmed, ends faded:
    // no clip starts or stops with a click.
    AudioClip Finish(std::string_view name, float peak, float drive = 1.0f, double maxRms = 0.2) {
        double x1 = 0, y1 = 0;
        for (float& s : buf_) {
            const double y = s - x1 + 0.9985 * y1;
            x1 = s;
            y1 = y;
            s = static_cast<float>(y);
        }
        float p = 0;
        for (float s : buf_) p = std::max(p, std::fabs(s));
        if (p > 0) {
            const float norm = SoftClip(drive);
            for (float& s : buf_) s = SoftClip(drive * s / p) / norm * peak;
        }
        // Held tones sound far louder than clicks of the same peak: cap the
        // loudest 50 ms so that no clip stands out from the rest.
        constexpr size_t kWindow = kRate / 20;
        double sum = 0, loudest = 0;
        for (size_t i = 0; i < buf_.size(); ++i) {
            sum += static_cast<double>(buf_[i]) * buf_[i];
            if (i >= kWindow) sum -= static_cast<double>(buf_[i - kWindow]) * buf_[i - kWindow];
            loudest = std::max(loudest, sum);
        }
        const double rms = std::sqrt(std::max(loudest, 0.0) / kWindow);
        if (rms > maxRms)
            for (float& v : buf_) v = static_cast<float>(v * (maxRms / rms));
        size_t end = buf_.size();
        while (end > 0 && std::fabs(buf_[end - 1]) < 1e-4f) --end;
        const bool cutShort = end == buf_.size();
        buf_.resize(std::max<size_t>(end, 1));
        const size_t fadeIn = std::min<size_t>(buf_.size(), kRate * 15 / 10000);
        for (size_t i = 0; i < fadeIn; ++i) buf_[i] *= static_cast<float>(i) / fadeIn;
        // A tail still ringing where the room ran out fades over longer.
        const size_t fadeOut = std::min<size_t>(buf_.size() / 6, cutShort ? kRate / 8 : kRate / 100);
        for (size_t i = 0; i < fadeOut; ++i) {
            const float x = static_cast<float>(i) / fadeOut;
            buf_[buf_.size() - 1 - i] *= x * x * (3 - 2 * x);
        }
        return AudioClip(std::string(name), std::move(buf_));
    }

private:
    std::vector<float> buf_;
    Random rng_;
};

uint32_t SeedOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

using Recipe = std::function<AudioClip(Synth&, std::string_view)>;

// ---- the recipes ----

AudioClip ButtonTap(Synth& s, std::string_view n) {
    s.Add(0, Tone{1400, 850, 0.08, 0.8, 0.001, 0.016, 0.01});
    s.Add(0, Noise{Pass::Band, 3200, 0, 1.2, 0.006, 0.15, 0.0005, 0.0015});
    return s.Finish(n, 0.6f);
}

AudioClip ViewShown(Synth& s, std::string_view n) {
    Tone t{520, 880, 0.2, 0.7, 0.006, 0.06, 0.03};
    t.partials = &kSoft;
    s.Add(0, t);
    s.Add(0, Noise{Pass::Band, 2000, 5000, 1.0, 0.14, 0.04, 0, 0, 0, 0.4});
    return s.Finish(n, 0.65f);
}

AudioClip ToastOpen(Synth& s, std::string_view n) {
    s.Ping(0, Note(79), 0.6, 0.07, kSoft);
    s.Ping(0.07, Note(84), 0.6, 0.09, kSoft);
    return s.Finish(n, 0.55f);
}

// Rising ratchet: clicks that quicken and climb, over a lifting glide.
AudioClip Unscrew(Synth& s, std::string_view n) {
    double t = 0;
    for (int i = 0; i < 7; ++i) {
        s.Click(t, 900 + i * 160, 0.55 + 0.05 * i);
        t += 0.056 - 0.003 * i;
    }
    Tone glide{300, 720, 0.36, 0.14, 0.05, 0, 0.08};
    glide.partials = &kWarm;
    s.Add(0, glide);
    s.Add(t, Tone{900, 1400, 0.06, 0.35, 0.002, 0.02, 0.02});  // the screw lifts free
    return s.Finish(n, 0.8f);
}

// Screw in: falling clicks that seat with a soft thunk.
AudioClip ScrewIn(Synth& s, std::string_view n) {
    double t = 0;
    for (int i = 0; i < 5; ++i) {
        s.Click(t, 1300 - i * 130, 0.7 - 0.05 * i);
        t += 0.045 + 0.004 * i;
    }
    s.Add(t, Tone{220, 140, 0.12, 0.8, 0.002, 0.035, 0.03});
    s.Add(t, Noise{Pass::Low, 900, 0, 0.7, 0.05, 0.35, 0.001, 0.012});
    return s.Finish(n, 0.8f);
}

// Whoosh: band of noise sweeping up and back with a swell.
AudioClip ToolBoxOut(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 300, 1800, 2.0, 0.32, 0.9, 0, 0, 0, 0.8});
    s.Add(0.3, Noise{Pass::Band, 1800, 500, 2.0, 0.24, 0.9, 0, 0, 0, 0.05});
    s.Add(0, Tone{120, 80, 0.5, 0.12, 0.15, 0, 0.2});
    return s.Finish(n, 0.75f);
}

// Bright noise burst with tinkles falling after it.
AudioClip GlassBreak(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 4000, 0, 0.6, 0.35, 0.9, 0.001, 0.05});
    s.Add(0, Noise{Pass::Band, 1800, 0, 1.5, 0.05, 0.5, 0.0005, 0.012});
    for (int i = 0; i < 14; ++i) {
        const double t = 0.02 + 0.58 * std::pow(s.Rng().Value(), 1.4);
        const double f = s.Rng().Range(2500.0f, 6500.0f);
        s.Ping(t, f, s.Rng().Range(0.12f, 0.3f) * (1 - t), s.Rng().Range(0.03f, 0.08f), kGlass);
    }
    return s.Finish(n, 0.8f);
}

AudioClip IceBreak(Synth& s, std::string_view n) {
    const double at[] = {0, 0.016, 0.041, 0.07, 0.112};
    for (int i = 0; i < 5; ++i)
        s.Add(at[i], Noise{Pass::High, 2200, 0, 0.9, 0.012, 0.9 - 0.14 * i, 0.0003, 0.003});
    s.Add(0, Noise{Pass::Low, 600, 0, 0.7, 0.2, 0.35, 0.001, 0.06});
    s.Ping(0.01, 1250, 0.22, 0.12, kGlass);
    s.Ping(0.06, 1870, 0.14, 0.09, kGlass);
    return s.Finish(n, 0.8f);
}

// Pop, then a sparkle of small high pings.
AudioClip ConfettiWin(Synth& s, std::string_view n) {
    s.Add(0, Tone{420, 90, 0.07, 0.9, 0.001, 0.025, 0.02});
    s.Add(0, Noise{Pass::Band, 1500, 0, 1.0, 0.02, 0.5, 0.0005, 0.005});
    const int pent[] = {96, 98, 100, 103, 105, 108};
    for (int i = 0; i < 22; ++i) {
        const double t = 0.05 + 0.75 * s.Rng().Value();
        const int note = pent[s.Rng().Range(0, 6)];
        s.Ping(t, Note(note), 0.18 * (1 - 0.7 * (t - 0.05) / 0.75) * s.Rng().Range(0.5f, 1.0f),
               s.Rng().Range(0.04f, 0.07f), kGlass);
    }
    s.Add(0.03, Noise{Pass::High, 6000, 0, 0.7, 0.7, 0.05, 0, 0, 0, 0.15});
    return s.Finish(n, 0.8f);
}

// Two bright pings a fourth apart.
AudioClip CoinsCollected(Synth& s, std::string_view n) {
    s.Ping(0, Note(88), 0.8, 0.15);
    s.Ping(0.075, Note(93), 0.9, 0.18);
    return s.Finish(n, 0.75f);
}

AudioClip CoinsAppear(Synth& s, std::string_view n) {
    const int notes[] = {91, 95, 98};
    for (int i = 0; i < 3; ++i) s.Ping(0.05 * i, Note(notes[i]), 0.6, 0.1);
    s.Add(0, Noise{Pass::High, 7000, 0, 0.7, 0.3, 0.04, 0, 0, 0, 0.3});
    return s.Finish(n, 0.7f);
}

AudioClip CoinsFly(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 1500, 4000, 1.2, 0.2, 0.5, 0, 0, 0, 0.6});
    s.Ping(0.17, Note(93), 0.5, 0.07);
    return s.Finish(n, 0.5f);
}

AudioClip TimerWarning(Synth& s, std::string_view n) {
    for (double t : {0.0, 0.2}) {
        Tone beep{880, 0, 0.11, 0.7, 0.005, 0, 0.03};
        beep.partials = &kSoft;
        s.Add(t, beep);
    }
    return s.Finish(n, 0.6f);
}

AudioClip BombTick(Synth& s, std::string_view n) {
    s.Add(0, Tone{1100, 0, 0.08, 0.7, 0.0008, 0.012, 0.01});
    s.Add(0, Tone{320, 0, 0.1, 0.35, 0.001, 0.02, 0.02});
    s.Add(0, Noise{Pass::Band, 3000, 0, 1.4, 0.005, 0.2, 0.0003, 0.0012});
    return s.Finish(n, 0.7f);
}

// Low boom: a falling sine under a darkening roar and a long rumble.
AudioClip BombBlast(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 1500, 0, 1.0, 0.02, 0.5, 0.0005, 0.006});
    s.Add(0, Tone{90, 35, 0.9, 0.9, 0.004, 0.35, 0.2});
    s.Add(0, Noise{Pass::Low, 3000, 180, 0.8, 0.9, 0.8, 0.002, 0.22, 0.2});
    s.Add(0.02, Noise{Pass::Low, 160, 0, 0.7, 1.1, 0.45, 0.02, 0.45, 0.3});
    return s.Finish(n, 0.9f, 1.6f, 0.3);  // the one sound meant to be big
}

AudioClip ShutterToggle(Synth& s, std::string_view n) {
    s.Click(0, 800, 0.5);
    s.Add(0.005, Noise{Pass::Band, 2500, 1200, 2.0, 0.22, 0.35, 0, 0, 0, 0.4});
    s.Click(0.22, 1100, 0.7);
    s.Add(0.22, Tone{180, 150, 0.09, 0.4, 0.001, 0.03, 0.02});
    return s.Finish(n, 0.7f);
}

// Snap, a whip of air, and a twang that sags.
AudioClip RopeBreak(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::High, 2000, 0, 0.8, 0.006, 0.9, 0.0003, 0.0015});
    s.Add(0, Noise{Pass::Band, 900, 0, 1.2, 0.04, 0.4, 0.0005, 0.01});
    s.Add(0.005, Noise{Pass::Band, 3000, 800, 1.1, 0.14, 0.25, 0, 0, 0, 0.25});
    Tone twang{330, 200, 0.4, 0.45, 0.003, 0.12, 0.05};
    twang.partials = &kSoft;
    twang.vibratoHz = 9;
    twang.vibratoCents = 15;
    s.Add(0.01, twang);
    return s.Finish(n, 0.8f);
}

AudioClip Unlocked(Synth& s, std::string_view n) {
    s.Click(0, 900, 0.5);
    s.Click(0.05, 1200, 0.6);
    s.Ping(0.09, Note(88), 0.7, 0.25);
    s.Ping(0.17, Note(95), 0.7, 0.3);
    return s.Finish(n, 0.75f);
}

AudioClip VictoryPopup(Synth& s, std::string_view n) {
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) s.Ping(0.11 * i, Note(run[i]), 0.6, 0.18, kSoft);
    for (int note : {84, 88, 91}) {
        Tone chord{Note(note), 0, 1.0, 0.4, 0.004, 0.4, 0.1};
        chord.partials = &kSoft;
        chord.vibratoHz = 5.5;
        chord.vibratoCents = 6;
        s.Add(0.36, chord);
    }
    s.Sparkle(0.4, 1.1, 10, 2500, 5000, 0.12);
    return s.Finish(n, 0.8f);
}

AudioClip DefeatPopup(Synth& s, std::string_view n) {
    Tone a{Note(67), 0, 0.24, 0.6, 0.006, 0.25, 0.04};
    a.partials = &kWarm;
    s.Add(0, a);
    Tone b = a;
    b.freq = Note(63);
    s.Add(0.22, b);
    Tone c{Note(60), Note(60) * std::pow(2.0, -50 / 1200.0), 0.9, 0.6, 0.006, 0.6, 0.2};
    c.partials = &kWarm;
    c.vibratoHz = 4.5;
    c.vibratoCents = 8;
    s.Add(0.44, c);
    return s.Finish(n, 0.7f);
}

AudioClip GameWon(Synth& s, std::string_view n) {
    const int run[] = {79, 81, 83, 86, 91};
    for (int i = 0; i < 5; ++i) s.Ping(0.06 * i, Note(run[i]), 0.55, i == 4 ? 0.35 : 0.12, kSoft);
    s.Sparkle(0.28, 0.9, 12, 2800, 6000, 0.1);
    return s.Finish(n, 0.8f);
}

// Two sagging notes, soft and round.
AudioClip GameLost(Synth& s, std::string_view n) {
    Tone a{Note(69), Note(68), 0.32, 0.6, 0.01, 0, 0.08};
    a.partials = &kWarm;
    s.Add(0, a);
    Tone b{Note(65), Note(64), 0.65, 0.6, 0.01, 0.5, 0.2};
    b.partials = &kWarm;
    b.vibratoHz = 5;
    b.vibratoCents = 12;
    s.Add(0.35, b);
    return s.Finish(n, 0.65f);
}

AudioClip Buy(Synth& s, std::string_view n) {
    s.Click(0, 700, 0.6);
    s.Ping(0.05, Note(96), 0.6, 0.12);
    s.Ping(0.09, Note(100), 0.7, 0.16);
    return s.Finish(n, 0.75f);
}

AudioClip PurchaseSuccess(Synth& s, std::string_view n) {
    const int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) s.Ping(0.07 * i, Note(notes[i]), 0.55, 0.14);
    s.Ping(0.21, Note(96), 0.7, 0.3);
    return s.Finish(n, 0.75f);
}

AudioClip PurchaseFailure(Synth& s, std::string_view n) {
    Tone a{Note(64), 0, 0.16, 0.6, 0.006, 0.12, 0.04};
    a.partials = &kSoft;
    s.Add(0, a);
    Tone b{Note(60), 0, 0.34, 0.6, 0.006, 0.2, 0.1};
    b.partials = &kSoft;
    s.Add(0.18, b);
    return s.Finish(n, 0.6f);
}

// A dull thud: the tap landed on something covered.
AudioClip Covered(Synth& s, std::string_view n) {
    s.Add(0, Tone{160, 90, 0.2, 0.9, 0.002, 0.05, 0.04});
    s.Add(0, Noise{Pass::Low, 500, 0, 0.7, 0.08, 0.5, 0.001, 0.03});
    return s.Finish(n, 0.75f);
}

AudioClip RewardClaim(Synth& s, std::string_view n) {
    const int run[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) s.Ping(0.05 * i, Note(run[i]), 0.5, i == 4 ? 0.3 : 0.1);
    s.Add(0, Noise{Pass::High, 7000, 0, 0.7, 0.8, 0.05, 0, 0, 0, 0.35});
    s.Sparkle(0.25, 0.9, 10, 3000, 6000, 0.1);
    return s.Finish(n, 0.8f);
}

AudioClip Continue(Synth& s, std::string_view n) {
    Tone a{600, 900, 0.1, 0.6, 0.004, 0.06, 0.02};
    a.partials = &kSoft;
    s.Add(0, a);
    Tone b{900, 1350, 0.2, 0.6, 0.004, 0.08, 0.05};
    b.partials = &kSoft;
    s.Add(0.12, b);
    return s.Finish(n, 0.7f);
}

// Low, uneasy and soft: a warning that this level is hard.
AudioClip HardLevel(Synth& s, std::string_view n) {
    s.Add(0, Tone{55, 50, 0.8, 0.5, 0.01, 0.3, 0.2});
    Tone a{Note(50), 0, 0.55, 0.5, 0.04, 0.4, 0.1};
    a.partials = &kWarm;
    a.tremoloHz = 6;
    a.tremoloDepth = 0.3;
    s.Add(0, a);
    for (int note : {45, 51}) {
        Tone b{Note(note), 0, 0.75, 0.4, 0.05, 0.45, 0.25};
        b.partials = &kWarm;
        b.tremoloHz = 6;
        b.tremoloDepth = 0.3;
        s.Add(0.35, b);
    }
    return s.Finish(n, 0.7f);
}

AudioClip GiftClaimed(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 800, 3000, 1.2, 0.25, 0.5, 0, 0, 0, 0.7});
    const int run[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i) s.Ping(0.2 + 0.06 * i, Note(run[i]), 0.55, i == 3 ? 0.35 : 0.12);
    s.Sparkle(0.4, 1.0, 10, 2800, 6000, 0.1);
    return s.Finish(n, 0.8f);
}

struct Entry {
    std::string_view name;
    double seconds;  // room to render into; silence at the end is trimmed
    Recipe recipe;
};

const std::vector<Entry>& Recipes() {
    static const std::vector<Entry> r = {
        {"sfx_unscrew", 0.6, Unscrew},
        {"sfx_toolBoxOut", 0.7, ToolBoxOut},
        {"sfx_gameWon", 1.4, GameWon},
        {"sfx_gameLost", 1.3, GameLost},
        {"sfx_buy", 0.9, Buy},
        {"sfx_purchaseSuccess", 1.3, PurchaseSuccess},
        {"sfx_purchasefailure", 0.7, PurchaseFailure},
        {"sfx_covered", 0.3, Covered},
        {"sfx_glassBreak", 0.9, GlassBreak},
        {"sfx_shutterToggle", 0.45, ShutterToggle},
        {"sfx_iceBreak", 0.7, IceBreak},
        {"sfx_confettiWin", 1.1, ConfettiWin},
        {"sfx_unlocked", 1.4, Unlocked},
        {"sfx_coinsCollected", 0.9, CoinsCollected},
        {"sfx_screw", 0.5, ScrewIn},
        {"sfx_bombTick", 0.15, BombTick},
        {"sfx_bombBlast", 1.4, BombBlast},
        {"sfx_ropeBreak", 0.6, RopeBreak},
        {"sfx_timer", 0.4, TimerWarning},
        {"sfx_victoryPopup", 1.6, VictoryPopup},
        {"sfx_defeatPopup", 1.5, DefeatPopup},
        {"sfx_rewardClaim", 1.3, RewardClaim},
        {"sfx_continue", 0.5, Continue},
        {"sfx_hardLevel", 1.2, HardLevel},
        {"sfx_viewShown", 0.25, ViewShown},
        {"sfx_coinsAppear", 0.6, CoinsAppear},
        {"sfx_coinsFly", 0.5, CoinsFly},
        {"sfx_giftClaimed", 1.4, GiftClaimed},
        {"sfx_buttonTap", 0.1, ButtonTap},
        {"sfx_toastOpen", 0.5, ToastOpen},
    };
    return r;
}

}  // namespace

const std::vector<std::string_view>& SynthesizedClipNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const Entry& e : Recipes()) v.push_back(e.name);
        return v;
    }();
    return names;
}

AudioClip SynthesizeClip(std::string_view name) {
    for (const Entry& e : Recipes()) {
        if (e.name != name) continue;
        Synth s(e.seconds, SeedOf(name));
        return e.recipe(s, name);
    }
    return AudioClip(std::string(name), {});
}

}  // namespace ke
