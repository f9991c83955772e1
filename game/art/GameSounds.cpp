// The game's sounds, made at start-up from the engine's synthesiser. Names
// are those of the sound fields the game plays them by.
#include "game/art/GameArt.h"

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SoundBank.h"

#include <cmath>
#include <string_view>

namespace kelvorn {
namespace {

using ke::AudioClip;
using namespace ke::synth;

// Two layers start together, a falling tone and a very short burst of noise. The tone is the
// longer at 0.08, which fits the 0.1 seconds kSounds gives this clip.
AudioClip ButtonTap(Synth& s, std::string_view n) {
    s.Add(0, Tone{1400, 850, 0.08, 0.8, 0.001, 0.016, 0.01});
    s.Add(0, Noise{Pass::Band, 3200, 0, 1.2, 0.006, 0.15, 0.0005, 0.0015});
    return s.Finish(n, 0.6f);
}

AudioClip ViewShown(Synth& s, std::string_view n) {
    Tone t{520, 880, 0.2, 0.7, 0.006, 0.06, 0.03};
    // The tone holds a pointer to its partials, so the table named here must still exist when Add
    // reads it. kSoft is a shared constant, not a local.
    t.partials = &kSoft;
    s.Add(0, t);
    s.Add(0, Noise{Pass::Band, 2000, 5000, 1.0, 0.14, 0.04, 0, 0, 0, 0.4});
    return s.Finish(n, 0.65f);
}

// Note counts in semitones, so 79 to 84 is a fourth, the same step as in CoinsCollected but lower.
AudioClip ToastOpen(Synth& s, std::string_view n) {
    s.Ping(0, Note(79), 0.6, 0.07, kSoft);
    s.Ping(0.07, Note(84), 0.6, 0.09, kSoft);
    return s.Finish(n, 0.55f);
}

// Rising ratchet: clicks that quicken and climb, over a lifting glide.
AudioClip Unscrew(Synth& s, std::string_view n) {
    double t = 0;
    // Each gap is 0.003 shorter than the last, from 0.056 down to 0.038, while the pitch climbs
    // from 900 to 1860. The gaps add up to 0.329, and t leaves the loop with that value.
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
    // The reverse of Unscrew's ratchet: the gaps widen from 0.045 to 0.061 as the pitch falls from
    // 1300 to 780, and t ends at 0.265.
    for (int i = 0; i < 5; ++i) {
        s.Click(t, 1300 - i * 130, 0.7 - 0.05 * i);
        t += 0.045 + 0.004 * i;
    }
    // Both halves of the thunk use the t left by the loop, one full gap after the last click at
    // 0.204, so changing the number of clicks moves the thunk with them.
    s.Add(t, Tone{220, 140, 0.12, 0.8, 0.002, 0.035, 0.03});
    s.Add(t, Noise{Pass::Low, 900, 0, 0.7, 0.05, 0.35, 0.001, 0.012});
    return s.Finish(n, 0.8f);
}

// Whoosh: band of noise sweeping up and back with a swell.
AudioClip ToolBoxOut(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 300, 1800, 2.0, 0.32, 0.9, 0, 0, 0, 0.8});
    // Starts at 0.3, just before the first sweep's 0.32 is over, and from the 1800 that sweep ends
    // on, so the two join as one rise and fall.
    s.Add(0.3, Noise{Pass::Band, 1800, 500, 2.0, 0.24, 0.9, 0, 0, 0, 0.05});
    s.Add(0, Tone{120, 80, 0.5, 0.12, 0.15, 0, 0.2});
    return s.Finish(n, 0.75f);
}

// Bright noise burst with tinkles falling after it.
AudioClip GlassBreak(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 4000, 0, 0.6, 0.35, 0.9, 0.001, 0.05});
    s.Add(0, Noise{Pass::Band, 1800, 0, 1.5, 0.05, 0.5, 0.0005, 0.012});
    for (int i = 0; i < 14; ++i) {
        // The power above 1 crowds the tinkles towards the start: a draw of 0.5 gives about 0.24,
        // where an even spread would give 0.31.
        const double t = 0.02 + 0.58 * std::pow(s.Rng().Value(), 1.4);
        const double f = s.Rng().Range(2500.0f, 6500.0f);
        // The factor 1 - t makes later tinkles quieter, down to 0.4 of the drawn level at the
        // latest start, 0.6.
        s.Ping(t, f, s.Rng().Range(0.12f, 0.3f) * (1 - t), s.Rng().Range(0.03f, 0.08f), kGlass);
    }
    return s.Finish(n, 0.8f);
}

AudioClip IceBreak(Synth& s, std::string_view n) {
    // The gaps between the cracks widen (0.016, 0.025, 0.029, 0.042) while each crack is 0.14
    // weaker than the one before, from 0.9 to 0.34. The loop bound must match the length of this
    // list.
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
    // Counted from the first note these are 0, 2, 4, 7, 9 and 12 semitones, a major pentatonic
    // scale, so notes picked at random can overlap without clashing.
    const int pent[] = {96, 98, 100, 103, 105, 108};
    for (int i = 0; i < 22; ++i) {
        const double t = 0.05 + 0.75 * s.Rng().Value();
        // The index must stay within 0 to 5, so this relies on the integer Range leaving out its
        // upper bound.
        const int note = pent[s.Rng().Range(0, 6)];
        // Before the random factor, the level fades in a straight line with the start time, from
        // 0.18 at t = 0.05 to 0.054 at t = 0.8.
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

// The pings climb a major triad, 0.05 apart, under a faint high hiss.
AudioClip CoinsAppear(Synth& s, std::string_view n) {
    const int notes[] = {91, 95, 98};
    for (int i = 0; i < 3; ++i) s.Ping(0.05 * i, Note(notes[i]), 0.6, 0.1);
    s.Add(0, Noise{Pass::High, 7000, 0, 0.7, 0.3, 0.04, 0, 0, 0, 0.3});
    return s.Finish(n, 0.7f);
}

AudioClip CoinsFly(Synth& s, std::string_view n) {
    s.Add(0, Noise{Pass::Band, 1500, 4000, 1.2, 0.2, 0.5, 0, 0, 0, 0.6});
    // Lands at 0.17, before the rush of air runs out at 0.2, on the note CoinsCollected ends on.
    s.Ping(0.17, Note(93), 0.5, 0.07);
    return s.Finish(n, 0.5f);
}

// Two equal beeps of 0.11 with 0.09 of silence between them. The second is over by 0.31, inside
// the 0.4 seconds kSounds gives.
AudioClip TimerWarning(Synth& s, std::string_view n) {
    for (double t : {0.0, 0.2}) {
        Tone beep{880, 0, 0.11, 0.7, 0.005, 0, 0.03};
        beep.partials = &kSoft;
        s.Add(t, beep);
    }
    return s.Finish(n, 0.6f);
}

// All three layers start at once: the noise gives a snap of 0.005, the high tone the tick and the
// low tone its body, which lasts longest at 0.1.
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
    // This layer ends last: it starts at 0.02 and lasts 1.1, so it is over at 1.12 of the 1.4
    // seconds kSounds gives.
    s.Add(0.02, Noise{Pass::Low, 160, 0, 0.7, 1.1, 0.45, 0.02, 0.45, 0.3});
    return s.Finish(n, 0.9f, 1.6f, 0.3);  // the one sound meant to be big
}

AudioClip ShutterToggle(Synth& s, std::string_view n) {
    s.Click(0, 800, 0.5);
    s.Add(0.005, Noise{Pass::Band, 2500, 1200, 2.0, 0.22, 0.35, 0, 0, 0, 0.4});
    // Falls just as the sliding noise runs out at 0.225, higher and louder than the first click,
    // so the shutter is heard to arrive.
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
    // The two pings are a fifth apart, and the second starts while the first still rings.
    s.Ping(0.09, Note(88), 0.7, 0.25);
    s.Ping(0.17, Note(95), 0.7, 0.3);
    return s.Finish(n, 0.75f);
}

AudioClip VictoryPopup(Synth& s, std::string_view n) {
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) s.Ping(0.11 * i, Note(run[i]), 0.6, 0.18, kSoft);
    // The same triad as the run, an octave higher (72 + 12 = 84) and struck together, after the
    // run's last ping at 0.22.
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

// The notes fall through a minor triad, 67, 63 and 60. Each starts 0.02 before the one ahead of it
// ends, so no gap is heard.
AudioClip DefeatPopup(Synth& s, std::string_view n) {
    Tone a{Note(67), 0, 0.24, 0.6, 0.006, 0.25, 0.04};
    a.partials = &kWarm;
    s.Add(0, a);
    // The copy keeps the length, level and partials, so only the pitch differs.
    Tone b = a;
    b.freq = Note(63);
    s.Add(0.22, b);
    // There are 1200 cents in an octave, so the last note sinks by half a semitone, about 2.8
    // percent in frequency.
    Tone c{Note(60), Note(60) * std::pow(2.0, -50 / 1200.0), 0.9, 0.6, 0.006, 0.6, 0.2};
    c.partials = &kWarm;
    c.vibratoHz = 4.5;
    c.vibratoCents = 8;
    s.Add(0.44, c);
    return s.Finish(n, 0.7f);
}

AudioClip GameWon(Synth& s, std::string_view n) {
    const int run[] = {79, 81, 83, 86, 91};
    // The last note alone rings on. The test for index 4 and the loop bound both follow the length
    // of run.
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
    // The first note ends at 0.32, which leaves a short breath of 0.03 before this one.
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
    // Falls where a fourth pass of the loop would have put it (0.07 * 3 = 0.21) and closes the
    // triad at the octave, louder and longer than the rest.
    s.Ping(0.21, Note(96), 0.7, 0.3);
    return s.Finish(n, 0.75f);
}

// Two steady notes step down a major third, the second 0.02 after the first has ended.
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

// The four notes of PurchaseSuccess with one more on top, played faster, at 0.05 apart instead of
// 0.07.
AudioClip RewardClaim(Synth& s, std::string_view n) {
    const int run[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) s.Ping(0.05 * i, Note(run[i]), 0.5, i == 4 ? 0.3 : 0.1);
    s.Add(0, Noise{Pass::High, 7000, 0, 0.7, 0.8, 0.05, 0, 0, 0, 0.35});
    s.Sparkle(0.25, 0.9, 10, 3000, 6000, 0.1);
    return s.Finish(n, 0.8f);
}

// Each glide rises by half its pitch, 600 to 900 and then 900 to 1350, so the second takes up
// where the first left off.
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
    // These two are six semitones apart, a tritone, which gives the unease. They enter at 0.35,
    // while the first note still has 0.2 to run, and share its tremolo so that all three throb at
    // one rate.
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
    // The first ping at 0.2 overlaps the end of the rising noise at 0.25, and the last one, index
    // 3, rings on.
    for (int i = 0; i < 4; ++i) s.Ping(0.2 + 0.06 * i, Note(run[i]), 0.55, i == 3 ? 0.35 : 0.12);
    s.Sparkle(0.4, 1.0, 10, 2800, 6000, 0.1);
    return s.Finish(n, 0.8f);
}

// One row of the sound table. The recipe is a plain function pointer, so a recipe keeps no state
// of its own and works only through the Synth and name it is handed.
struct Entry {
    std::string_view name;
    double seconds;  // room to render into; silence at the end is trimmed
    AudioClip (*recipe)(Synth&, std::string_view);
};

// When a recipe gets longer, check its seconds here: they must cover the latest start plus length
// among its layers. Names are matched as text, so keep their exact spelling and case.
constexpr Entry kSounds[] = {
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

}  // namespace

// A new sound needs only its recipe and a row in kSounds, since this loop takes in the whole
// table.
void RegisterGameSounds() {
    for (const Entry& e : kSounds) ke::SoundBank::AddRecipe(std::string(e.name), e.seconds, e.recipe);
}

}  // namespace kelvorn
